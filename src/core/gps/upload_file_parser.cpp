#include "core/gps/upload_file_parser.h"

#include <algorithm>
#include <cstdint>

#include "core/base/text_slice.h"
#include "core/base/trim_blanks.h"
#include "core/base/whole_number.h"
#include "core/files/pcx5_layout.h"
#include "core/files/text_line_reader.h"
#include "core/geodesy/file_coordinates.h"
#include "core/geodesy/file_date_time.h"
#include "core/gps/garmin_records.h"

namespace korvane {

namespace {

// A transfer counts its records in 16 bits.
constexpr std::size_t kMostRecords = 65535;
constexpr int kCenturyYears = 100;

// 1-based columns of the header names; 0 where the header has no such column.
struct Columns {
    std::size_t lat = 0;
    std::size_t lon = 0;
    std::size_t date = 0;
    std::size_t time = 0;
    std::size_t ident = 0;
    std::size_t description = 0;
    std::size_t symbol = 0;
};

std::size_t ColumnOf(std::string_view header, std::string_view name) {
    const std::size_t at = header.find(name);
    return at == std::string_view::npos ? 0 : at + 1;
}

Columns ColumnsOfHeader(std::string_view header) {
    return {ColumnOf(header, "LATITUDE"),       ColumnOf(header, "LONGITUDE"),
            ColumnOf(header, "DATE"),           ColumnOf(header, "TIME"),
            ColumnOf(header, "IDNT"),           ColumnOf(header, "DESCRIPTION"),
            ColumnOf(header, kPcx5SymbolColumn)};
}

// `length` characters from a 1-based column; nothing from a column the header did not have.
std::string_view Field(std::string_view line, std::size_t column, std::size_t length) {
    return column == 0 ? std::string_view() : TextSlice(line, column - 1, length);
}

// The form a "U" line declares; the last of the three names found wins. Nothing for any
// other form.
std::optional<FileCoordForm> FormOfUnitLine(std::string_view line) {
    std::optional<FileCoordForm> form;
    if (line.find("LAT LON DEG") != std::string_view::npos) {
        form = FileCoordForm::kDeg;
    }
    if (line.find("LAT LON DM") != std::string_view::npos) {
        form = FileCoordForm::kDm;
    }
    if (line.find("LAT LON DMS") != std::string_view::npos) {
        form = FileCoordForm::kDms;
    }
    return form;
}

TDateTime CenturyAfter(TDateTime dateTime) {
    CivilDateTime civil = DecodeDateTime(dateTime);
    civil.year += kCenturyYears;
    return EncodeDateTime(civil).value_or(dateTime + 36524.0);
}

template <std::size_t N> void CopyPadded(std::array<char, N>& target, std::string_view text) {
    target.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), N), target.begin());
}

class UploadParser {
public:
    explicit UploadParser(TransferKind kind) : kind_(kind) {}

    // False when the line makes the whole file unusable.
    bool HeaderLine(std::string_view next) {
        if (kind_ == TransferKind::Route) {
            --routeState_;
        }
        if (next.empty()) {
            return true;
        }
        switch (next.front()) {
        case kPcx5TrackLine:
        case kPcx5WaypointLine:
            columns_ = ColumnsOfHeader(header_);
            break;
        case kPcx5CoordSystemLine:
            if (const std::optional<FileCoordForm> form = FormOfUnitLine(next)) {
                form_ = *form;
            } else {
                return false;
            }
            break;
        default:
            // The datum line among them: positions are sent as the file has them.
            break;
        }
        return true;
    }

    void DataLine(std::string_view line) {
        if (line.empty()) {
            newSegment_ = true;
            return;
        }
        switch (line.front()) {
        case kPcx5TrackLine:
            if (kind_ == TransferKind::Track) {
                TrackPointRecord record{LatToSemicircles(Lat(line)), LonToSemicircles(Lon(line)), Time(line),
                                        newSegment_};
                newSegment_ = false;
                packets_.push_back(EncodeTrackPoint(record));
            }
            break;
        case kPcx5WaypointLine:
            if (kind_ == TransferKind::Waypoint) {
                packets_.push_back(EncodeWaypoint(kPidWaypoint, Waypoint(line)));
            } else if (kind_ == TransferKind::Route && routeState_ == 1) {
                packets_.push_back(EncodeWaypoint(kPidRouteWaypoint, Waypoint(line)));
            }
            break;
        case kPcx5RouteLine:
            if (kind_ == TransferKind::Route) {
                const std::optional<std::uint8_t> number =
                    ParseWholeNumber<std::uint8_t>(TrimBlanks(TextSlice(line, 3, 3)));
                packets_.push_back(EncodeRouteHeader(number.value_or(0)));
                routeState_ = 2;
            }
            break;
        default:
            break;
        }
    }

    void SetHeader(std::string_view header) { header_.assign(header); }
    std::vector<GarminPacket>& Packets() { return packets_; }

private:
    double Lat(std::string_view line) const {
        const std::size_t length = columns_.lon > columns_.lat ? columns_.lon - columns_.lat : 0;
        return ParseFileLat(Field(line, columns_.lat, length), form_);
    }
    double Lon(std::string_view line) const {
        return ParseFileLon(Field(line, columns_.lon, columns_.date), form_);
    }
    std::uint32_t Time(std::string_view line) const {
        TDateTime time =
            ParseFileDateTime(Field(line, columns_.date, 9), Field(line, columns_.time, 8)).value_or(0.0);
        if (time < static_cast<TDateTime>(DaysFromCivil(1990, 1, 1))) {
            time = CenturyAfter(time);
        }
        return ReceiverSecondsFromDateTime(time);
    }
    WaypointRecord Waypoint(std::string_view line) const {
        WaypointRecord record;
        CopyPadded(record.ident, Field(line, columns_.ident, record.ident.size()));
        record.lat = LatToSemicircles(Lat(line));
        record.lon = LonToSemicircles(Lon(line));
        record.time = Time(line);
        CopyPadded(record.comment, Field(line, columns_.description, record.comment.size()));
        std::string_view symbol = Field(line, columns_.symbol, std::string_view::npos);
        symbol.remove_prefix(std::min(symbol.find_first_not_of(' '), symbol.size()));
        record.symbol = ParseWholeNumber<std::uint8_t>(symbol.substr(0, symbol.find(' '))).value_or(0);
        return record;
    }

    TransferKind kind_;
    std::string header_;
    Columns columns_;
    FileCoordForm form_ = FileCoordForm::kDeg;
    int routeState_ = 0;
    bool newSegment_ = true;
    std::vector<GarminPacket> packets_;
};

} // namespace

std::optional<std::vector<GarminPacket>> ParseUploadFile(const std::string& path, TransferKind kind) {
    TextLineReader reader;
    if (reader.Open(path) != 0) {
        return std::nullopt;
    }
    UploadParser parser(kind);
    std::string_view line;
    bool haveLine = reader.NextLine(line);
    while (haveLine) {
        if (line.empty() || line.front() != kPcx5HeaderLine) {
            parser.DataLine(line);
            haveLine = reader.NextLine(line);
            continue;
        }
        // A header line is read together with the line after it, which tells what it heads;
        // that line is then taken as any other.
        parser.SetHeader(line);
        haveLine = reader.NextLine(line);
        if (!parser.HeaderLine(haveLine ? line : std::string_view())) {
            return std::nullopt;
        }
    }
    if (reader.Error() != 0 || parser.Packets().size() > kMostRecords) {
        return std::nullopt;
    }
    return std::move(parser.Packets());
}

} // namespace korvane
