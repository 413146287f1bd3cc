#pragma once

#include <string>
#include <string_view>

#include "core/geodesy/datum_record.h"
#include "core/geodesy/file_coordinates.h"
#include "core/model/gps_point.h"

namespace korvane {

// The lines a PCX5 writer makes of the datum, the coordinate form and the points. Each one is
// appended to `line` without its line end, and without allocating once `line` has room.

// "M  G WGS 84               103 +0.000000e+00 ..." : the name padded to 20, the index in 3
// columns, then Da, Df, Dx, Dy and Dz, each signed, in the form 0.000000e+00 and followed by
// a blank.
void AppendDatumLine(std::string& line, const TDatumRecord& datum);

// "U  LAT LON DEG", "U  LAT LON DM" or "U  LAT LON DMS".
std::string_view CoordSystemLine(FileCoordForm form);

// "T  N47.1234567 E008.1234567 25-DEC-96 14:03:07   412"
void AppendTrackLine(std::string& line, const TGpsPoint& point, FileCoordForm form);

// "W  001    N47.1234567 E008.1234567 25-DEC-96 14:03:07   412 <description in 40> 1.50000e+02"
// An identifier longer than 6 characters is written in full.
void AppendWaypointLine(std::string& line, const TGpsPoint& point, FileCoordForm form);

// "R  00  NAME": the route number in at least two digits.
void AppendRouteLine(std::string& line, int routeNumber, std::string_view routeName);

} // namespace korvane
