#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/base/date_time.h"
#include "core/gps/garmin_packet.h"

namespace korvane {

// Positions travel as semicircles: 2^31 of them make 180 degrees. Sending truncates toward
// zero, after clamping the poles and the date line to the largest value that is not them.
std::int32_t LatToSemicircles(double latitude);
std::int32_t LonToSemicircles(double longitude);
// Receiving: a value just beyond a pole or the date line (up to 0.00001 degrees) is moved
// back to 89.99999 or 179.99999; one further beyond is no position, and its record is not
// taken.
std::optional<double> LatFromSemicircles(std::int32_t semicircles);
std::optional<double> LonFromSemicircles(std::int32_t semicircles);

// Times travel as seconds since 31 December 1989 00:00, in 32 bits.
TDateTime DateTimeFromReceiverSeconds(std::uint32_t seconds);
// Truncated to the whole second (toward zero, counted from 1990); the 32 bits of whatever comes
// out, so a date before the receiver's epoch wraps.
std::uint32_t ReceiverSecondsFromDateTime(TDateTime dateTime);

// A track point, packet 34: latitude, longitude, time, and whether it begins a new track.
struct TrackPointRecord {
    std::int32_t lat = 0;
    std::int32_t lon = 0;
    std::uint32_t time = 0;
    bool newTrack = false;
};

// A waypoint, packet 35, or a waypoint of a route, packet 30. Texts are fixed width, blank
// padded by the sender, and kept as they come.
struct WaypointRecord {
    std::array<char, 6> ident{};
    std::int32_t lat = 0;
    std::int32_t lon = 0;
    std::uint32_t time = 0;
    std::array<char, 40> comment{};
    std::uint8_t symbol = 0;
    // Receivers whose records end before the symbol (58 bytes) have none.
    bool hasSymbol = false;

    std::string_view Ident() const { return {ident.data(), ident.size()}; }
    std::string_view Comment() const { return {comment.data(), comment.size()}; }
};

// Record layouts: little-endian numbers at fixed offsets.
inline constexpr std::uint8_t kTrackPointRecordSize = 13;
inline constexpr std::uint8_t kWaypointRecordSize = 60;
inline constexpr std::uint8_t kRouteHeaderRecordSize = 21;
// A waypoint record of at least this size carries a symbol.
inline constexpr std::uint8_t kWaypointSymbolSize = 59;

// Bytes a short packet does not have read as 0, as in the zero-filled packet buffer.
TrackPointRecord DecodeTrackPoint(const GarminPacket& packet);
WaypointRecord DecodeWaypoint(const GarminPacket& packet);
// The route number of a route header.
std::uint8_t DecodeRouteNumber(const GarminPacket& packet);

GarminPacket EncodeTrackPoint(const TrackPointRecord& record);
// `id` is 35 for a waypoint, 30 for a waypoint of a route. The display option is sent as 0.
GarminPacket EncodeWaypoint(std::uint8_t id, const WaypointRecord& record);
// The comment of a route header is sent as 20 blanks.
GarminPacket EncodeRouteHeader(std::uint8_t routeNumber);

} // namespace korvane
