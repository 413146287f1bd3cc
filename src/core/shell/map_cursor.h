#pragma once

#include <string_view>

#include "core/view/tool_mode.h"

namespace korvane {

// The cursors over the map. The named ones are our own, drawn by the UI and known by these
// numbers; the others are the toolkit's standard cursors.
enum class MapCursor {
    Arrow = 0, // the standard arrow
    ZoomOut = 1,
    ZoomBereich = 2,
    BereichDrucken = 3,
    Setzen1 = 4,
    Setzen2 = 5,
    ZoomMin = 6,
    Zeichnen = 7,
    Mess1 = 8,
    Hidden = -1, // no cursor: the crosshair takes its place
};
constexpr int kNamedCursorCount = 8;

// The name of a named cursor (1-8), the name under which the resources know it.
std::string_view CursorName(MapCursor cursor);

// The map's cursor for the tool. While the crosshair is on and no real-time plot runs, the
// pointer is hidden whatever the tool. (The toolkit's separate drag cursor has no use here:
// the map never starts a drag-and-drop.)
MapCursor CursorForTool(ToolModeNumber tool, int scaleState, bool showCrosshair, bool realTimeRunning);

} // namespace korvane
