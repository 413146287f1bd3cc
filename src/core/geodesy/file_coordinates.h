#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// The forms of the position fields of a point file, as its "U" line declares them. The
// numbers are those of the coordinate systems Deg, DM and DMS, so a writer can pass the
// current coordinate system directly.
enum class FileCoordForm : std::uint8_t { kDeg = 0, kDm = 1, kDms = 2 };

// One position field of a point file: hemisphere letter and zero-padded number, no blanks.
//   Deg  N47.6543000   E009.1701000   degrees with 7 decimals
//   DM   N4739.25798   E00910.20600   whole degrees, minutes with 5 decimals
//   DMS  N473915.479   E0091012.360   whole degrees, whole minutes, seconds with 3 decimals
// 0 is written as "S" and "W". Minutes of 59.999995 or more are written as "60.00000".
std::string FileLatText(double latitude, FileCoordForm form);
std::string FileLonText(double longitude, FileCoordForm form);
// The same, appended to a line being built.
void AppendFileLatText(std::string& line, double latitude, FileCoordForm form);
void AppendFileLonText(std::string& line, double longitude, FileCoordForm form);

// Reads a position field by character positions: the hemisphere character ("-", "S" or "W"
// make it negative, anything else positive), then 2 (latitude) or 3 (longitude) degree digits,
// then the rest as the form says. A part that does not read counts as 0, so these never fail;
// the range check of the position decides about the point.
double ParseFileLat(std::string_view token, FileCoordForm form);
double ParseFileLon(std::string_view token, FileCoordForm form);

} // namespace korvane
