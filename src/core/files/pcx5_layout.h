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

// The track header of a downloaded file has four blanks before ";track"; its waypoint header
// names a SYMBOL column when the receiver sends symbols.
inline constexpr std::string_view kPcx5DownloadTrackHeader =
    "H  LATITUDE    LONGITUDE    DATE      TIME     ALT    ;track";
inline constexpr std::string_view kPcx5SymbolWaypointHeader =
    "H  IDNT   LATITUDE    LONGITUDE    DATE      TIME     ALT   DESCRIPTION                              "
    "PROXIMITY     SYMBOL ;waypts";

// The two layouts in which Korvane writes PCX5 files.
struct Pcx5Layout {
    // "+47.1234567" and "-008.1234567" (degrees only) in place of "N47.1234567".
    bool signedPositions;
    // The datum header and the datum line end with a blank.
    bool blankAfterDatum;
    std::string_view trackHeader;
    // "R  00  NAME" rather than the route number alone.
    bool routeNames;
};

// Files saved from the program.
inline constexpr Pcx5Layout kPcx5SavedLayout{false, true, kPcx5TrackHeader, true};
// Files downloaded from a receiver, as receivers' download programs write them: always WGS 84
// in degrees, positions with a sign, the receiver's texts and (where it sends them) symbols.
inline constexpr Pcx5Layout kPcx5DownloadLayout{true, false, kPcx5DownloadTrackHeader, false};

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
