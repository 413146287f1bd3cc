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
// make it negative, anything else positive), then the degree digits, then the rest as the form
// says. The degree digits end where the decimal point leaves room for the minutes (DM) or
// minutes and seconds (DMS), so unpadded fields of other programs read right ("N117.41800" is
// 1°17.418' in DM); a field without a point has 2 (latitude) or 3 (longitude) degree digits.
// A part that does not read counts as 0, so these never fail; the range check of the position
// decides about the point.
double ParseFileLat(std::string_view token, FileCoordForm form);
double ParseFileLon(std::string_view token, FileCoordForm form);

// The value a point file reader keeps for a field: ParseFileLat/Lon rounded to the 6-byte real
// of the records, moved where needed so that the field is written back exactly as it stands.
// The DM and DMS texts are made from whole thousandths of a second cut toward zero, so a DMS
// field read back may round to just below its thousandth, and a DM field (whose minutes are
// finer than a thousandth) may lie in the thousandth next to the one it was written from.
// Such a field is kept as the value nearest to the one read that gives the same text again,
// less than two thousandths of a second away; so a file of our own comes out of every save as
// it went in. A field that no value gives back (another program's layout) keeps its value.
double FileLatToStore(std::string_view token, FileCoordForm form);
double FileLonToStore(std::string_view token, FileCoordForm form);

} // namespace korvane
