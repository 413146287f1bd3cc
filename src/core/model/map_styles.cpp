/*
 * Looks up a colour in the system's fixed 20-entry default palette by index, giving 0 for any
 * index outside 0..19.
 */
#include "core/model/map_styles.h"

#include <array>

namespace korvane {

TColor SystemPaletteColor(int index) {
    // Entries are built with RgbColor, so each is a 0x00BBGGRR value; for example entry 9,
    // RgbColor(166, 202, 240), is 0xF0CAA6.
    static constexpr std::array<TColor, 20> kPalette = {
        RgbColor(0, 0, 0),       RgbColor(128, 0, 0),     RgbColor(0, 128, 0),     RgbColor(128, 128, 0),
        RgbColor(0, 0, 128),     RgbColor(128, 0, 128),   RgbColor(0, 128, 128),   RgbColor(192, 192, 192),
        RgbColor(192, 220, 192), RgbColor(166, 202, 240), RgbColor(255, 251, 240), RgbColor(160, 160, 164),
        RgbColor(128, 128, 128), RgbColor(255, 0, 0),     RgbColor(0, 255, 0),     RgbColor(255, 255, 0),
        RgbColor(0, 0, 255),     RgbColor(255, 0, 255),   RgbColor(0, 255, 255),   RgbColor(255, 255, 255),
    };
    // Negative and too-large indexes both give 0, the same value as entry 0.
    return index >= 0 && index < static_cast<int>(kPalette.size()) ? kPalette[static_cast<std::size_t>(index)]
                                                                   : 0;
}

} // namespace korvane
