#pragma once

namespace korvane {

// The largest latitude and longitude a point may have, as the 6-byte reals of the point
// records hold 89.99999 and 179.99999.
inline constexpr double kLatitudeLimit = 89.99999000004027;
inline constexpr double kLongitudeLimit = 179.99998999992386;

// The range test of every read or entered position. A pole or the 180° meridian given
// exactly is first moved in to the limit, and the caller keeps the moved values; then the
// position passes when -180 < longitude < 180 and -90 < latitude < 90.
bool CheckPosition(double& longitude, double& latitude);

// The stricter test of the measure tool: strictly inside the limits themselves.
bool InsidePositionLimits(double longitude, double latitude);

} // namespace korvane
