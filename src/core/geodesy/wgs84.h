#pragma once

namespace korvane {

// The WGS 84 ellipsoid that every position of Korvane refers to, and the angle factors that
// distance and course computations use. Extended precision, as the distance model computes.
inline constexpr long double kWgs84SemiMajorAxis = 6378137.0L;
inline constexpr long double kWgs84Flattening = 0.003352810664747481L; // 1 / 298.257223563
inline constexpr long double kDegreesToRadians = 0.017453292519943295L;
inline constexpr long double kRadiansToDegrees = 57.29577951308232L;

} // namespace korvane
