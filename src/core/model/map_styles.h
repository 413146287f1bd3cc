#pragma once

#include <cstdint>
#include <string>

namespace korvane {

// Colours are 0x00BBGGRR values throughout Korvane.
using TColor = std::uint32_t;

constexpr TColor RgbColor(unsigned red, unsigned green, unsigned blue) {
    return (red & 0xFFU) | ((green & 0xFFU) << 8U) | ((blue & 0xFFU) << 16U);
}

// Label font style bits, as the waypoint style table stores them.
enum FontStyleBits : std::uint8_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };

// One entry of the line style table: how the tracks of an object are drawn.
struct TrackStyle {
    TColor color = 0;
    int width = 10; // tenths of a point, 1..100
};

// One entry of the waypoint style table: how the waypoints of an object are drawn.
struct WaypointStyle {
    int symbol = 1;
    std::string fontName = "ARIAL";
    std::uint8_t fontStyle = 0; // FontStyleBits
    int fontSize = 8;
    TColor color = 0;
};

} // namespace korvane

namespace korvane {

// The system's 20-entry default palette. Entries 0-7 and 12-19 are the 16 standard colours
// that styles fall back to; 8-11 are the four extra system colours.
TColor SystemPaletteColor(int index);

// Where new objects take their styles from: the style tables of the settings file.
class StyleSource {
public:
    virtual ~StyleSource() = default;
    virtual TrackStyle ReadTrackStyle(int styleNumber) const = 0;       // 0..15
    virtual WaypointStyle ReadWaypointStyle(int styleNumber) const = 0; // 0..9
};

} // namespace korvane
