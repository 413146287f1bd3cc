#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/map_styles.h"

namespace korvane {

// The value forms of the style tables in the settings file (sections LINESTYLES and
// WAYPOINTSTYLES, one key per style number).

// "red green blue width×10". Characters other than digits and blanks are skipped. Nothing when
// one of the four numbers is missing or unreadable. The width is the fourth number divided by
// 10, and 0 or above 100 becomes 100; a colour part above 255 counts as 255.
std::optional<TrackStyle> ParseLineStyleValue(std::string_view value);
// Style 0-7 takes palette entry n, 8-15 entry n + 4 (the 16 standard colours), width 10.
TrackStyle FallbackLineStyle(int styleNumber);
std::string FormatLineStyleValue(const TrackStyle& style);

// "symbol font,styles,size,colour," — e.g. "3 ARIAL,BoldItalic,8,255,". The fields end at the
// first blank after the symbol, so a font name with blanks keeps only its first word; each
// field keeps at most 10 characters. The style bits come from the words BOLD, ITALIC,
// UNDERLINE and STRIKEOUT anywhere in those fields, in any case. A symbol that is not a number
// gives 1, a size that is not a number from 1 to 30 gives 10, a colour that is not a 32-bit
// number gives 0.
WaypointStyle ParseWaypointStyleValue(std::string_view value);
std::string FormatWaypointStyleValue(const WaypointStyle& style);

} // namespace korvane
