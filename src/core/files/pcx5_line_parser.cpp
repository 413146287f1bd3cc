#include "core/files/pcx5_line_parser.h"

#include <algorithm>
#include <limits>

#include "core/base/real_text.h"
#include "core/base/rounding.h"
#include "core/base/text_slice.h"
#include "core/base/trim_blanks.h"
#include "core/base/whole_number.h"
#include "core/geodesy/file_date_time.h"

namespace korvane {

namespace {

constexpr std::size_t kIdentColumns = 6;
constexpr std::size_t kDescriptionColumns = 40;
constexpr std::size_t kRouteNameLength = 20;

// Walks a line from the front; every call takes what it returns off the line.
class FieldCursor {
public:
    explicit FieldCursor(std::string_view line) : rest_(line) {}

    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    // The next blank-delimited field, leading blanks skipped; empty at the end of the line.
    std::string_view Field() {
        SkipBlanks();
        return Take(rest_.find(' '));
    }

    // The next `count` characters as they stand (fewer at the end of the line).
    std::string_view Take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

// `length` characters from a column counted from 1; nothing from a column the header did not
// name.
std::string_view ColumnField(std::string_view line, std::size_t column, std::size_t length) {
    return column == 0 ? std::string_view() : TextSlice(line, column - 1, length);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Latitude, longitude, date and time fields, common to both point lines. False when a
// position field is missing.
bool ReadPositionAndDate(FieldCursor& cursor, FileCoordForm form, TGpsPoint& point) {
    const std::string_view latitude = cursor.Field();
    const std::string_view longitude = cursor.Field();
    if (latitude.empty() || longitude.empty()) {
        return false;
    }
    point.Lat = FileLatToStore(latitude, form);
    point.Lon = FileLonToStore(longitude, form);
    const std::string_view date = cursor.Field();
    const std::string_view time = cursor.Field();
    point.DateTime = ParseFileDateTime(date, time).value_or(0.0);
    return true;
}

} // namespace

DeclaredCoordForm CoordFormOfLine(std::string_view line, DeclaredCoordForm current) {
    if (line.find("LAT LON DMS") != std::string_view::npos) {
        return FileCoordForm::kDms;
    }
    if (line.find("LAT LON DM") != std::string_view::npos) {
        return FileCoordForm::kDm;
    }
    if (line.find("LAT LON DEG") != std::string_view::npos) {
        return FileCoordForm::kDeg;
    }
    if (line.find("UTM UPS") != std::string_view::npos) {
        return std::nullopt;
    }
    return current;
}

std::optional<TGpsPoint> ParseTrackLine(std::string_view line, FileCoordForm form) {
    FieldCursor cursor(line);
    cursor.Field(); // "T"
    TGpsPoint point;
    point.Kind = kTrackPointKind;
    if (!ReadPositionAndDate(cursor, form, point)) {
        return std::nullopt;
    }
    // The altitude is the rest of the line; should a blank follow it, what comes after that
    // blank is taken instead, so a trailing blank gives 0.
    cursor.SkipBlanks();
    std::string_view altitude = cursor.Rest();
    if (const std::size_t blank = altitude.find(' '); blank != std::string_view::npos) {
        altitude.remove_prefix(blank + 1);
    }
    point.Alt = ParseAltitude(altitude);
    return point;
}

std::optional<TGpsPoint> ParseWaypointLine(std::string_view line, FileCoordForm form) {
    FieldCursor cursor(line);
    cursor.Take(line.find(' ')); // "W"
    cursor.Take(2);
    TGpsPoint point;
    point.Kind = kWaypointKind;
    // The identifier column holds 6 characters, trailing blanks included. Our own writer puts a
    // longer identifier in full, so characters that run on without a blank belong to it too;
    // they would otherwise be taken for the latitude.
    const std::string_view column = cursor.Take(kIdentColumns);
    const std::string_view runOn = cursor.Take(cursor.Rest().find(' '));
    point.Ident = std::string_view(column.data(), column.size() + runOn.size());
    if (!ReadPositionAndDate(cursor, form, point)) {
        return std::nullopt;
    }
    point.Alt = ParseAltitude(cursor.Field());
    cursor.Take(1);
    point.Comment = cursor.Take(kDescriptionColumns);
    point.Proximity = ParseProximity(cursor.Field());
    return point;
}

std::string_view RouteNameOfLine(std::string_view line) {
    // "R  00  NAME": the route number has two digits, or more once a file has 100 routes.
    std::size_t digitsEnd = 3;
    while (digitsEnd < line.size() && IsDigit(line[digitsEnd])) {
        ++digitsEnd;
    }
    if (TextSlice(line, 1, 2) == "  " && digitsEnd - 3 >= 2) {
        return TextSlice(line, digitsEnd + 2, kRouteNameLength);
    }
    return TrimBlanks(TextSlice(line, 1));
}

std::optional<int> RouteNumberOfLine(std::string_view line) {
    return ParseWholeNumber<int>(TrimBlanks(TextSlice(line, 3, 3)));
}

Pcx5Columns ColumnsOfHeader(std::string_view header) {
    const auto columnOf = [header](std::string_view name) {
        const std::size_t at = header.find(name);
        return at == std::string_view::npos ? 0 : at + 1;
    };
    return {columnOf("LATITUDE"), columnOf("LONGITUDE"),   columnOf("DATE"),  columnOf("TIME"),
            columnOf("IDNT"),     columnOf("DESCRIPTION"), columnOf("SYMBOL")};
}

TGpsPoint ParsePointColumns(std::string_view line, const Pcx5Columns& columns, FileCoordForm form) {
    const std::size_t latitudeLength = columns.lon > columns.lat ? columns.lon - columns.lat : 0;
    TGpsPoint point;
    point.Lat = ParseFileLat(ColumnField(line, columns.lat, latitudeLength), form);
    point.Lon = ParseFileLon(ColumnField(line, columns.lon, columns.date), form);
    point.DateTime = ParseFileDateTime(ColumnField(line, columns.date, 9), ColumnField(line, columns.time, 8))
                         .value_or(0.0);
    point.Ident = ColumnField(line, columns.ident, kIdentColumns);
    point.Comment = ColumnField(line, columns.description, kDescriptionColumns);
    return point;
}

std::optional<std::uint8_t> SymbolOfColumns(std::string_view line, const Pcx5Columns& columns) {
    std::string_view symbol = ColumnField(line, columns.symbol, std::string_view::npos);
    symbol.remove_prefix(std::min(symbol.find_first_not_of(' '), symbol.size()));
    return ParseWholeNumber<std::uint8_t>(symbol.substr(0, symbol.find(' ')));
}

std::int16_t ParseAltitude(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return 0;
    }
    // Values beyond the 16-bit range are kept at its ends, however many digits they have.
    std::int64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            return 0;
        }
        value = std::min<std::int64_t>(value * 10 + (c - '0'), std::numeric_limits<std::int32_t>::max());
    }
    return ClampToInt16(negative ? -value : value);
}

double ParseProximity(std::string_view text) {
    return ParseRealText(text).value_or(0.0);
}

} // namespace korvane
