#pragma once

#include <string_view>

namespace korvane {

// What the position panel shows when the mouse stands beyond the valid longitudes and latitudes.
inline constexpr std::string_view kOutOfRangeText = "ungültiger Bereich";

} // namespace korvane
