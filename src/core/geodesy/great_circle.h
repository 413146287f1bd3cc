#pragma once

#include <array>
#include <cstdint>

namespace korvane {

// One point of a great-circle polyline, in degrees (6-byte reals).
struct GreatCirclePoint {
    double latitude = 0;
    double longitude = 0;
    std::uint8_t penUp = 0; // 1: move to the point, 0: draw a line to it

    friend bool operator==(const GreatCirclePoint&, const GreatCirclePoint&) = default;
};

inline constexpr int kGreatCirclePoints = 32;
using GreatCirclePolyline = std::array<GreatCirclePoint, kGreatCirclePoints>;

// The great circle from the start to the end position as 32 points, for drawing on small-scale
// maps. It uses the WGS 84 rectified latitudes whatever the current datum. Where the path
// crosses the 180° meridian the line runs on to the first point beyond it, the pen moves to
// the point before shifted by 360°, and the line continues from there; this happens once.
GreatCirclePolyline GreatCirclePath(double startLatitude, double startLongitude, double endLatitude,
                                    double endLongitude);

} // namespace korvane
