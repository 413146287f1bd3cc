#include "core/shell/map_cursor.h"

#include <array>

namespace korvane {

std::string_view CursorName(MapCursor cursor) {
    static constexpr std::array<std::string_view, kNamedCursorCount + 1> kNames = {
        "", "ZoomOut", "ZoomBereich", "BereichDrucken", "Setzen1", "Setzen2", "ZoomMin", "Zeichnen", "Mess1"};
    const int number = static_cast<int>(cursor);
    return number >= 1 && number <= kNamedCursorCount ? kNames[static_cast<std::size_t>(number)] : "";
}

MapCursor CursorForTool(MapTool tool, int scaleState, bool showCrosshair, bool realTimeRunning) {
    if (showCrosshair && !realTimeRunning) {
        return MapCursor::Hidden;
    }
    switch (tool) {
    case MapTool::tmPunktSetzen:
        return MapCursor::Zeichnen;
    case MapTool::tmZoomBereich:
        return MapCursor::ZoomBereich;
    case MapTool::tmVergroessern:
        return MapCursor::ZoomOut;
    case MapTool::tmVerkleinern:
        return MapCursor::ZoomMin;
    case MapTool::tmSkalieren:
        // The second reference point gets its own cursor once the first is set.
        return scaleState == 0 ? MapCursor::Setzen1 : MapCursor::Setzen2;
    case MapTool::tmBereichDrucken:
        return MapCursor::BereichDrucken;
    case MapTool::tmMessen:
        return MapCursor::Mess1;
    case MapTool::tmMarkieren:
        break;
    }
    return MapCursor::Arrow;
}

} // namespace korvane
