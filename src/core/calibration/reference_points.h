#pragma once

#include <cstdint>

namespace korvane {

// The two reference points of a map scaling: their geographic positions (degrees, 6-byte reals)
// as the main window keeps them in its map box (west, north, east, south)…
struct ReferencePositions {
    double lon1 = 0.0;
    double lat1 = 0.0;
    double lon2 = 0.0;
    double lat2 = 0.0;

    friend bool operator==(const ReferencePositions&, const ReferencePositions&) = default;
};

// …and where the user clicked them, in window pixels at the current zoom.
struct ReferenceClicks {
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
};

} // namespace korvane
