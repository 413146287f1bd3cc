/*
 * Builds the fixed-column lines of PCX5 files by appending to a caller's string. AppendTrackLine
 * and AppendWaypointLine share AppendPointFields. That helper writes signed degrees when the
 * layout asks for them, and otherwise the texts of the file's coordinate form.
 */
#include "core/files/pcx5_line_builder.h"

#include <cmath>

#include "core/base/number_format.h"
#include "core/geodesy/file_date_time.h"

namespace korvane {

namespace {

constexpr std::size_t kDatumNameColumns = 20;
constexpr int kDatumIndexColumns = 3;
// Identifiers are padded to this width but never cut, so a longer one pushes the rest of the line
// right.
constexpr std::size_t kIdentColumns = 6;
constexpr std::size_t kDescriptionColumns = 40;
constexpr int kAltitudeColumns = 5;

// Only pads: a text longer than `columns` is appended whole.
void AppendPadded(std::string& line, std::string_view text, std::size_t columns) {
    line += text;
    if (text.size() < columns) {
        line.append(columns - text.size(), ' ');
    }
}

// "+" for zero and above, "-" below, then the degrees with 7 decimals and at least
// `integerDigits` whole digits.
void AppendSignedDegrees(std::string& line, double degrees, int integerDigits) {
    // -0.0 is not below zero, so it gets "+".
    line += degrees < 0 ? '-' : '+';
    AppendFixed(line, std::fabs(degrees), 7, integerDigits);
}

// Position, date and time and altitude, as both point lines carry them.
void AppendPointFields(std::string& line, const TGpsPoint& point, FileCoordForm form,
                       const Pcx5Layout& layout) {
    // Signed positions ignore `form` and are always degrees, e.g. "+47.1234567 -008.1234567".
    if (layout.signedPositions) {
        AppendSignedDegrees(line, point.Lat, 2);
        line += ' ';
        AppendSignedDegrees(line, point.Lon, 3);
    } else {
        AppendFileLatText(line, point.Lat, form);
        line += ' ';
        AppendFileLonText(line, point.Lon, form);
    }
    line += ' ';
    AppendFileDateTimeText(line, point.DateTime);
    line += ' ';
    // -9999, the missing altitude, fills all five columns.
    AppendIntegerRightAligned(line, point.Alt, kAltitudeColumns);
}

} // namespace

void AppendDatumLine(std::string& line, const TDatumRecord& datum, const Pcx5Layout& layout) {
    line += "M  G ";
    AppendPadded(line, datum.Name, kDatumNameColumns);
    line += ' ';
    AppendIntegerRightAligned(line, datum.Index, kDatumIndexColumns);
    line += ' ';
    // Only values of zero and above get an explicit "+"; negative ones take their sign from the
    // formatting.
    for (const double value : {datum.Da, datum.Df, datum.Dx, datum.Dy, datum.Dz}) {
        if (value >= 0) {
            line += '+';
        }
        line += FormatPattern(value, "0.000000e+00");
        line += ' ';
    }
    // Drops the blank left after Dz.
    if (!layout.blankAfterDatum) {
        line.pop_back();
    }
}

std::string_view CoordSystemLine(FileCoordForm form) {
    switch (form) {
    case FileCoordForm::kDm:
        return "U  LAT LON DM";
    case FileCoordForm::kDms:
        return "U  LAT LON DMS";
    // DEG also covers any form value none of the cases names.
    case FileCoordForm::kDeg:
        break;
    }
    return "U  LAT LON DEG";
}

void AppendTrackLine(std::string& line, const TGpsPoint& point, FileCoordForm form,
                     const Pcx5Layout& layout) {
    line += "T  ";
    AppendPointFields(line, point, form, layout);
}

void AppendWaypointLine(std::string& line, const TGpsPoint& point, FileCoordForm form,
                        const Pcx5Layout& layout, std::optional<std::uint8_t> symbol) {
    line += "W  ";
    AppendPadded(line, point.Ident, kIdentColumns);
    line += ' ';
    AppendPointFields(line, point, form, layout);
    line += ' ';
    // The description is cut to 40 and padded to 40, so the proximity starts at the same column
    // whenever the identifier fits in six.
    AppendPadded(line, point.Comment.view().substr(0, kDescriptionColumns), kDescriptionColumns);
    line += ' ';
    line += FormatPattern(point.Proximity, "0.00000e+00");
    if (symbol) {
        line += "   ";
        AppendInteger(line, *symbol);
    }
}

void AppendRouteLine(std::string& line, int routeNumber, std::string_view routeName,
                     const Pcx5Layout& layout) {
    line += "R  ";
    // At least two digits: route 3 gives "03", while route 100 widens the field to three.
    AppendInteger(line, routeNumber, 2);
    if (layout.routeNames) {
        line += "  ";
        line += routeName;
    }
}

} // namespace korvane
