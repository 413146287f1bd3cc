#pragma once

#include <cstdint>

namespace korvane {

// The map tool (the main window's ToolMode): what a mouse press on the map does. The numbers
// are the tool modes the other tools and their menus refer to.
enum class MapTool : std::uint8_t {
    tmMarkieren = 0,
    tmPunktSetzen = 1,
    tmZoomBereich = 2,
    tmVergroessern = 3,
    tmVerkleinern = 4,
    tmSkalieren = 5,
    tmBereichDrucken = 6,
    tmMessen = 7,
};

} // namespace korvane
