/*
 * Maps the map tool and window state to the cursor over the map, and the named cursors to their
 * resource names. CursorForTool lets the crosshair win over every tool; otherwise each tool has
 * its own cursor, and marking has the arrow.
 */
#include "core/shell/map_cursor.h"

#include <array>

namespace korvane {

std::string_view CursorName(MapCursor cursor) {
    static constexpr std::array<std::string_view, kNamedCursorCount + 1> kNames = {
        "", "ZoomOut", "ZoomBereich", "BereichDrucken", "Setzen1", "Setzen2", "ZoomMin", "Zeichnen", "Mess1"};
    const int number = static_cast<int>(cursor);
    // Arrow (0) and Hidden (-1) fall outside 1 to kNamedCursorCount and get the empty name. Slot 0
    // only pads the table, so a cursor's number indexes it directly.
    return number >= 1 && number <= kNamedCursorCount ? kNames[static_cast<std::size_t>(number)] : "";
}

MapCursor CursorForTool(ToolModeNumber tool, int scaleState, bool showCrosshair, bool realTimeRunning) {
    if (showCrosshair && !realTimeRunning) {
        return MapCursor::Hidden;
    }
    switch (tool) {
    case kToolSetPoints:
        return MapCursor::Zeichnen;
    case kToolZoomArea:
        return MapCursor::ZoomBereich;
    case kToolZoomIn:
        return MapCursor::ZoomOut;
    case kToolZoomOut:
        return MapCursor::ZoomMin;
    case kToolScaling:
        // The second reference point gets its own cursor once the first is set.
        return scaleState == 0 ? MapCursor::Setzen1 : MapCursor::Setzen2;
    case kToolPrintArea:
        return MapCursor::BereichDrucken;
    case kToolMeasuring:
        return MapCursor::Mess1;
    case kToolMarking:
        break;
    }
    return MapCursor::Arrow;
}

} // namespace korvane
