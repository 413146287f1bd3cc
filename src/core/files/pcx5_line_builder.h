#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/pcx5_layout.h"
#include "core/geodesy/datum_record.h"
#include "core/geodesy/file_coordinates.h"
#include "core/model/gps_point.h"

namespace korvane {

// The lines a PCX5 writer makes of the datum, the coordinate form and the points, in a layout
// (Pcx5Layout). Each one is appended to `line` without its line end, and without allocating once
// `line` has room.

// "M  G WGS 84               103 +0.000000e+00 ..." : the name padded to 20, the index in 3
// columns, then Da, Df, Dx, Dy and Dz, each signed, in the form 0.000000e+00 and followed by
// a blank (but the last one in a layout without a blank after the datum).
void AppendDatumLine(std::string& line, const TDatumRecord& datum, const Pcx5Layout& layout);

// "U  LAT LON DEG", "U  LAT LON DM" or "U  LAT LON DMS".
std::string_view CoordSystemLine(FileCoordForm form);

// "T  N47.1234567 E008.1234567 25-DEC-96 14:03:07   412"; with signed positions (always in
// degrees) "T  +47.1234567 +008.1234567 25-DEC-96 14:03:07 -9999".
void AppendTrackLine(std::string& line, const TGpsPoint& point, FileCoordForm form, const Pcx5Layout& layout);

// "W  001    N47.1234567 E008.1234567 25-DEC-96 14:03:07   412 <description in 40> 1.50000e+02"
// An identifier longer than 6 characters is written in full. A symbol follows after three
// blanks, as receivers send them ("   18").
void AppendWaypointLine(std::string& line, const TGpsPoint& point, FileCoordForm form,
                        const Pcx5Layout& layout, std::optional<std::uint8_t> symbol = std::nullopt);

// "R  00  NAME", or "R  00" in a layout without route names: the route number in at least two
// digits.
void AppendRouteLine(std::string& line, int routeNumber, std::string_view routeName,
                     const Pcx5Layout& layout);

} // namespace korvane
