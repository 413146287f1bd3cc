#pragma once

#include <string_view>

namespace korvane {

// The fixed lines of a PCX5 point file, as every file written begins:
//
//     (empty)
//     H  SOFTWARE NAME & VERSION
//     I  PCX5 2.05
//     (empty)
//     H  R DATUM                IDX DA            DF            DX            DY            DZ
//     M  G WGS 84               103 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00
//     (empty)
//     H  COORDINATE SYSTEM
//     U  LAT LON DEG
//
// and the column headers of the data sections. The runs of blanks, and the blank that ends
// the datum header, belong to the texts.
inline constexpr std::string_view kPcx5SoftwareLine = "H  SOFTWARE NAME & VERSION";
inline constexpr std::string_view kPcx5VersionLine = "I  PCX5 2.05";
inline constexpr std::string_view kPcx5DatumHeader =
    "H  R DATUM                IDX DA            DF            DX            DY            DZ ";
inline constexpr std::string_view kPcx5CoordSystemHeader = "H  COORDINATE SYSTEM";
inline constexpr std::string_view kPcx5TrackHeader =
    "H  LATITUDE    LONGITUDE    DATE      TIME     ALT   ;track";
inline constexpr std::string_view kPcx5WaypointHeader =
    "H  IDNT   LATITUDE    LONGITUDE    DATE      TIME     ALT   DESCRIPTION                              "
    "PROXIMITY ;waypts";

// The first characters of the lines the readers look at.
inline constexpr char kPcx5HeaderLine = 'H';
inline constexpr char kPcx5DatumLine = 'M';
inline constexpr char kPcx5CoordSystemLine = 'U';
inline constexpr char kPcx5TrackLine = 'T';
inline constexpr char kPcx5WaypointLine = 'W';
inline constexpr char kPcx5RouteLine = 'R';

// A waypoint header naming this column marks a file with symbols (written by receivers'
// download programs); the symbols are not kept.
inline constexpr std::string_view kPcx5SymbolColumn = "SYMBOL";

} // namespace korvane
