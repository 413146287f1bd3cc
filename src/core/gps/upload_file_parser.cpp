/*
 * Turns a PCX5 file into upload packets by acting as the line sink of the PCX5 reader. Each
 * callback decides from the transfer kind whether its line becomes a packet. Track points carry a
 * new-segment flag that is set after an empty line. Route waypoints are taken only while the route
 * state is 1. The reader's end state and the packet count decide whether any packets are returned.
 */
#include "core/gps/upload_file_parser.h"

#include <algorithm>
#include <cstdint>

#include "core/base/progress.h"
#include "core/files/pcx5_line_parser.h"
#include "core/files/pcx5_reader.h"
#include "core/gps/garmin_records.h"

namespace korvane {

namespace {

// A transfer counts its records in 16 bits.
constexpr std::size_t kMostRecords = 65535;
constexpr int kCenturyYears = 100;

// Moves the date forward by a century of calendar years; when the encoder rejects the result, it
// adds a fixed day count instead.
TDateTime CenturyAfter(TDateTime dateTime) {
    CivilDateTime civil = DecodeDateTime(dateTime);
    civil.year += kCenturyYears;
    return EncodeDateTime(civil).value_or(dateTime + 36524.0);
}

// Fills with spaces first, so a short text is padded and a long one is cut to N bytes; no
// terminator is written.
template <std::size_t N> void CopyPadded(std::array<char, N>& target, std::string_view text) {
    target.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), N), target.begin());
}

// The records of one file, as the PCX5 reader hands over its lines.
class UploadParser final : public Pcx5LineSink {
public:
    explicit UploadParser(TransferKind kind) : kind_(kind) {}

    // An empty line marks the next track point as the start of a new segment.
    bool EmptyLine() override {
        newSegment_ = true;
        return true;
    }

    // In a route upload every header line counts the route state down: the waypoints of a
    // route are those after the one header that follows its route line.
    bool HeaderLine(std::string_view) override {
        if (kind_ == TransferKind::Route) {
            --routeState_;
        }
        return true;
    }

    // Positions are sent as the file has them, whatever its datum.
    bool DatumLine(std::string_view) override { return true; }

    bool RouteLine(std::string_view line) override {
        if (kind_ == TransferKind::Route) {
            // A route number that cannot be read, or lies outside 0 to 255, is sent as 0.
            const std::optional<int> number = RouteNumberOfLine(line);
            packets_.push_back(EncodeRouteHeader(
                number && *number >= 0 && *number <= UINT8_MAX ? static_cast<std::uint8_t>(*number) : 0));
            // The first header line after this takes the state to 1 and opens the route's
            // waypoints; a second header takes it to 0 and closes them.
            routeState_ = 2;
        }
        return true;
    }

    bool TrackLine(const std::optional<TGpsPoint>& point) override {
        if (kind_ == TransferKind::Track && point) {
            const TrackPointRecord record{LatToSemicircles(point->Lat), LonToSemicircles(point->Lon),
                                          Time(*point), newSegment_};
            // Only the first point of the file, or the first one after an empty line, carries the
            // segment flag.
            newSegment_ = false;
            packets_.push_back(EncodeTrackPoint(record));
        }
        return true;
    }

    bool WaypointLine(const std::optional<TGpsPoint>& point, std::optional<std::uint8_t> symbol) override {
        if (!point) {
            return true;
        }
        if (kind_ == TransferKind::Waypoint) {
            packets_.push_back(EncodeWaypoint(kPidWaypoint, Waypoint(*point, symbol)));
        } else if (kind_ == TransferKind::Route && routeState_ == 1) {
            packets_.push_back(EncodeWaypoint(kPidRouteWaypoint, Waypoint(*point, symbol)));
        }
        return true;
    }

    std::vector<GarminPacket>& Packets() { return packets_; }

private:
    // A date before 1990 means one a century later (05-JAN-01 is 2001).
    static std::uint32_t Time(const TGpsPoint& point) {
        TDateTime time = point.DateTime;
        if (time < static_cast<TDateTime>(DaysFromCivil(1990, 1, 1))) {
            time = CenturyAfter(time);
        }
        return ReceiverSecondsFromDateTime(time);
    }

    static WaypointRecord Waypoint(const TGpsPoint& point, std::optional<std::uint8_t> symbol) {
        WaypointRecord record;
        CopyPadded(record.ident, point.Ident);
        record.lat = LatToSemicircles(point.Lat);
        record.lon = LonToSemicircles(point.Lon);
        record.time = Time(point);
        CopyPadded(record.comment, point.Comment);
        // A line without a symbol sends symbol 0.
        record.symbol = symbol.value_or(0);
        return record;
    }

    TransferKind kind_;
    int routeState_ = 0;
    bool newSegment_ = true;
    std::vector<GarminPacket> packets_;
};

} // namespace

std::optional<std::vector<GarminPacket>> ParseUploadFile(const std::string& path, TransferKind kind) {
    UploadParser parser(kind);
    NullProgress progress;
    // Any end other than complete, or more than 65535 packets (route headers included), gives
    // nothing.
    if (ReadPcx5Lines(path, Pcx5Fields::kHeaderColumns, parser, progress).end != Pcx5ReadEnd::kComplete ||
        parser.Packets().size() > kMostRecords) {
        return std::nullopt;
    }
    // The parser is discarded right after, so its vector is moved out rather than copied.
    return std::move(parser.Packets());
}

} // namespace korvane
