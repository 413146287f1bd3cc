#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/geodesy/file_coordinates.h"
#include "core/model/gps_point.h"

namespace korvane {

// What the "U" line last read declares about the positions of the data lines after it:
// readable in one of the three forms, or not readable (no "U" line yet, or the UTM form).
using DeclaredCoordForm = std::optional<FileCoordForm>;

// The form a "U" line declares, found anywhere in the line in this order: "LAT LON DMS",
// "LAT LON DM", "LAT LON DEG", "UTM UPS" (not readable). A line with none of them leaves
// `current` as it was.
DeclaredCoordForm CoordFormOfLine(std::string_view line, DeclaredCoordForm current);

// A track point line, "T  N47.1234567 E008.1234567 25-DEC-96 14:03:07   412": blank-separated
// latitude, longitude, date and time, then the rest of the line as altitude. Kind, position,
// altitude and date are filled in; a date that does not convert leaves DateTime 0. Nothing
// when the line lacks the latitude or longitude field.
std::optional<TGpsPoint> ParseTrackLine(std::string_view line, FileCoordForm form);

// A waypoint line: "W  ", the identifier in 6 columns, then latitude, longitude, date, time
// and altitude as blank-separated fields, one blank, the description in 40 columns and the
// proximity. Kind, Ident, position, altitude, date, Comment and Proximity are filled in.
// Nothing when the line lacks the latitude or longitude field.
std::optional<TGpsPoint> ParseWaypointLine(std::string_view line, FileCoordForm form);

// The route name of an "R" line, "R  00  NAME": the text after the route number and two
// blanks, at most 20 characters, as it stands. A line without the route number there
// ("R  NAME", as other programs write it) gives its whole text after the "R", blanks trimmed.
std::string_view RouteNameOfLine(std::string_view line);

// The altitude text of a point line as a whole number with optional sign, clamped to the
// 16-bit range; 0 when it is anything else.
std::int16_t ParseAltitude(std::string_view text);

// The proximity text of a waypoint line as a decimal real ("1.50000e+02"); 0 when it is
// anything else.
double ParseProximity(std::string_view text);

} // namespace korvane
