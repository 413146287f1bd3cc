#pragma once

#include <cstddef>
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

// The route number of an "R" line: characters 4 to 6, blanks around it left out; nothing when
// they hold no whole number.
std::optional<int> RouteNumberOfLine(std::string_view line);

// The columns (counted from 1) at which a header line names the fields of the point lines
// below it, 0 for a field it does not name. Files of other programs put their fields at
// columns of their own, which their header lines tell.
struct Pcx5Columns {
    std::size_t lat = 0;
    std::size_t lon = 0;
    std::size_t date = 0;
    std::size_t time = 0;
    std::size_t ident = 0;
    std::size_t description = 0;
    std::size_t symbol = 0;
};

// Where the header names "LATITUDE", "LONGITUDE", "DATE", "TIME", "IDNT", "DESCRIPTION" and
// "SYMBOL".
Pcx5Columns ColumnsOfHeader(std::string_view header);

// A point line cut at the columns of its header: LATITUDE from its column up to the LONGITUDE
// column, LONGITUDE from its column as many characters as the DATE column's number, DATE 9,
// TIME 8, IDNT 6 and DESCRIPTION 40 characters; a field the header does not name is empty.
// Position, date and time, Ident and Comment are filled in; the positions as they stand (not
// made fit for saving again, see FileLatToStore), an empty or unreadable field as 0 and a date
// that does not convert as day 0. Never fails.
TGpsPoint ParsePointColumns(std::string_view line, const Pcx5Columns& columns, FileCoordForm form);

// The SYMBOL field of a point line: the first word from its column on, as a whole number
// 0-255; nothing when the header names no such column or the word is no such number.
std::optional<std::uint8_t> SymbolOfColumns(std::string_view line, const Pcx5Columns& columns);

// The altitude text of a point line as a whole number with optional sign, clamped to the
// 16-bit range; 0 when it is anything else.
std::int16_t ParseAltitude(std::string_view text);

// The proximity text of a waypoint line as a decimal real ("1.50000e+02"); 0 when it is
// anything else.
double ParseProximity(std::string_view text);

} // namespace korvane
