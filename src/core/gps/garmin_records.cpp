/*
 * Converts between the receiver's units and the program's: positions in semicircles against
 * degrees, times in receiver seconds against day counts, and records against packet bytes at fixed
 * little-endian offsets. Decoding reads the zero-filled packet buffer whatever the packet's size.
 * Encoding fills a fresh packet and sets its size to the record layout.
 */
#include "core/gps/garmin_records.h"

#include <algorithm>
#include <cmath>

#include "core/base/rounding.h"

namespace korvane {

namespace {

constexpr double kSemicirclesPerDegree = 2147483648.0 / 180.0;
// One below 90 and 180 degrees in semicircles, which are 2^30 and 2^31; 2^31 itself is beyond
// int32.
constexpr std::int32_t kLargestLatitude = 1073741823;
constexpr std::int32_t kLargestLongitude = 2147483647;
// How far beyond a pole or the date line a received value may lie, and where it is put.
constexpr double kReceivedOvershoot = 0.00001;
constexpr double kSecondsPerDay = 86400.0;

// 1 January 1990 as a day count.
TDateTime January1990() {
    return static_cast<TDateTime>(DaysFromCivil(1990, 1, 1));
}

std::int32_t ToSemicircles(double degrees, double limit, std::int32_t largest) {
    // Clamping first keeps the product inside int32, since 180 degrees would be 2^31. Example: 45
    // degrees gives 536870912, and -10.5 gives -125269879 after truncation.
    if (degrees >= limit) {
        return largest;
    }
    if (degrees <= -limit) {
        return -largest;
    }
    return static_cast<std::int32_t>(TruncateTowardZero(degrees * kSemicirclesPerDegree));
}

std::optional<double> FromSemicircles(std::int32_t semicircles, double limit) {
    const double degrees = semicircles / kSemicirclesPerDegree;
    // 0.00001 degrees is about 119 semicircles. A latitude of 2^30 (exactly 90) becomes 89.99999,
    // and 2^30 + 120 or more gives nullopt. The most negative int32 is exactly -180 and becomes
    // -179.99999.
    if (degrees > limit + kReceivedOvershoot || degrees < -limit - kReceivedOvershoot) {
        return std::nullopt;
    }
    if (degrees >= limit) {
        return limit - kReceivedOvershoot;
    }
    if (degrees <= -limit) {
        return -limit + kReceivedOvershoot;
    }
    return degrees;
}

void PutUint32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint32_t GetUint32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

} // namespace

std::int32_t LatToSemicircles(double latitude) {
    return ToSemicircles(latitude, 90.0, kLargestLatitude);
}

std::int32_t LonToSemicircles(double longitude) {
    return ToSemicircles(longitude, 180.0, kLargestLongitude);
}

std::optional<double> LatFromSemicircles(std::int32_t semicircles) {
    return FromSemicircles(semicircles, 90.0);
}

std::optional<double> LonFromSemicircles(std::int32_t semicircles) {
    return FromSemicircles(semicircles, 180.0);
}

TDateTime DateTimeFromReceiverSeconds(std::uint32_t seconds) {
    // The receiver counts from one day before 1990, so 86400 seconds is 1 January 1990 00:00 and 0
    // is 31 December 1989.
    return (static_cast<double>(seconds) - kSecondsPerDay) / kSecondsPerDay + January1990();
}

std::uint32_t ReceiverSecondsFromDateTime(TDateTime dateTime) {
    // A day count cannot hold most whole seconds exactly: 14:03:07 is a hair below or above.
    // Counted in whole milliseconds first, the truncation drops only a real part of a second.
    const std::int64_t milliseconds = RoundHalfEven((dateTime - January1990()) * kSecondsPerDay * 1000.0);
    // Integer division truncates toward zero, so before 1990 a part second is also dropped toward
    // 1990. The day added back turns the count into receiver seconds. Example: 1 January 1990
    // 14:03:07 is 50587000 ms, which is 50587 s, plus 86400 gives 136987.
    const std::int64_t seconds = milliseconds / 1000 + static_cast<std::int64_t>(kSecondsPerDay);
    return static_cast<std::uint32_t>(seconds);
}

TrackPointRecord DecodeTrackPoint(const GarminPacket& packet) {
    const std::uint8_t* data = packet.data.data();
    // Offsets 0, 4 and 8 hold latitude, longitude and time. Byte 12 begins a new track only when
    // it is exactly 1.
    return {static_cast<std::int32_t>(GetUint32(data)), static_cast<std::int32_t>(GetUint32(data + 4)),
            GetUint32(data + 8), data[12] == 1};
}

WaypointRecord DecodeWaypoint(const GarminPacket& packet) {
    const std::uint8_t* data = packet.data.data();
    WaypointRecord record;
    std::copy_n(data, record.ident.size(), record.ident.begin());
    record.lat = static_cast<std::int32_t>(GetUint32(data + 6));
    record.lon = static_cast<std::int32_t>(GetUint32(data + 10));
    record.time = GetUint32(data + 14);
    std::copy_n(data + 18, record.comment.size(), record.comment.begin());
    record.symbol = data[58];
    // Only the size tells whether byte 58 was sent; a shorter record still yields symbol 0 from
    // the zero-filled buffer.
    record.hasSymbol = packet.size >= kWaypointSymbolSize;
    return record;
}

std::uint8_t DecodeRouteNumber(const GarminPacket& packet) {
    return packet.data[0];
}

GarminPacket EncodeTrackPoint(const TrackPointRecord& record) {
    GarminPacket packet;
    packet.id = kPidTrackPoint;
    packet.size = kTrackPointRecordSize;
    PutUint32(packet.data.data(), static_cast<std::uint32_t>(record.lat));
    PutUint32(packet.data.data() + 4, static_cast<std::uint32_t>(record.lon));
    PutUint32(packet.data.data() + 8, record.time);
    packet.data[12] = record.newTrack ? 1 : 0;
    return packet;
}

GarminPacket EncodeWaypoint(std::uint8_t id, const WaypointRecord& record) {
    GarminPacket packet;
    packet.id = id;
    packet.size = kWaypointRecordSize;
    std::copy(record.ident.begin(), record.ident.end(), packet.data.begin());
    PutUint32(packet.data.data() + 6, static_cast<std::uint32_t>(record.lat));
    PutUint32(packet.data.data() + 10, static_cast<std::uint32_t>(record.lon));
    PutUint32(packet.data.data() + 14, record.time);
    std::copy(record.comment.begin(), record.comment.end(), packet.data.begin() + 18);
    packet.data[58] = record.symbol;
    packet.data[59] = 0;
    return packet;
}

GarminPacket EncodeRouteHeader(std::uint8_t routeNumber) {
    GarminPacket packet;
    packet.id = kPidRouteHeader;
    packet.size = kRouteHeaderRecordSize;
    packet.data[0] = routeNumber;
    std::fill_n(packet.data.begin() + 1, 20, static_cast<std::uint8_t>(' '));
    return packet;
}

} // namespace korvane
