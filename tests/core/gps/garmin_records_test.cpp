/*
 * Checks the record conversions used on the link: degrees to and from 32-bit semicircles, receiver
 * seconds to and from day-count date-times, and the little-endian byte layouts of track points,
 * waypoints and route headers. Conversions outward clamp at the poles and the date line.
 * Conversions inward move values just past a pole back, or refuse them.
 */
#include <gtest/gtest.h>

#include "core/geodesy/file_date_time.h"
#include "core/gps/garmin_records.h"

namespace korvane {
namespace {

// One degree is 2^31/180 semicircles, about 11930464.7, truncated to 11930464. At 90 degrees the
// value is 2^30: latitude stops one below it, while longitude keeps it. At 180 the value would be
// 2^31, outside int32, so longitude stops at 2147483647, and 200 clamps the same way.
TEST(GarminRecords, PositionsAreSentTruncatedAndClampedAtThePolesAndTheDateLine) {
    struct Case {
        double degrees;
        std::int32_t lat;
        std::int32_t lon;
    };
    const Case cases[] = {
        {0.0, 0, 0},
        {1.0, 11930464, 11930464},
        {-1.0, -11930464, -11930464},
        {47.1234567, 562204737, 562204737},
        {89.9999999, 1073741822, 1073741822},
        {90.0, 1073741823, 1073741824},
        {-90.0, -1073741823, -1073741824},
        {95.0, 1073741823, 1133394147},
        {180.0, 1073741823, 2147483647},
        {-180.0, -1073741823, -2147483647},
        {200.0, 1073741823, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LatToSemicircles(c.degrees), c.lat) << c.degrees;
        EXPECT_EQ(LonToSemicircles(c.degrees), c.lon) << c.degrees;
    }
}

TEST(GarminRecords, ReceivedPositionsBeyondAPoleAreMovedBackOrRefused) {
    // Degrees to semicircles, truncated toward zero, to stand for values the receiver sent.
    const auto semicircles = [](double degrees) {
        return static_cast<std::int32_t>(degrees * (2147483648.0 / 180.0));
    };
    EXPECT_NEAR(*LatFromSemicircles(semicircles(47.1234567)), 47.1234567, 1e-7);
    // A latitude slightly past a pole, such as 90.000005, is moved back to 89.99999, and so is 90
    // itself. Values further out, such as 90.00002 or 95, come back as nullopt.
    EXPECT_EQ(LatFromSemicircles(semicircles(90.000005)), 89.99999);
    EXPECT_EQ(LatFromSemicircles(semicircles(-90.000005)), -89.99999);
    EXPECT_EQ(LatFromSemicircles(semicircles(90.0)), 89.99999);
    EXPECT_NEAR(*LatFromSemicircles(semicircles(89.999995)), 89.999995, 1e-7);
    EXPECT_EQ(LatFromSemicircles(semicircles(90.00002)), std::nullopt);
    EXPECT_EQ(LatFromSemicircles(semicircles(95.0)), std::nullopt);
    EXPECT_EQ(LatFromSemicircles(semicircles(-95.0)), std::nullopt);
    // 2^31 semicircles would be 180 degrees; the smallest value is -180 exactly.
    EXPECT_EQ(LonFromSemicircles(INT32_MIN), -179.99999);
    // INT32_MAX is one short of 2^31, so it reads as just under 180 and never reaches it.
    EXPECT_NEAR(*LonFromSemicircles(INT32_MAX), 180.0, 1e-7);
    EXPECT_LT(*LonFromSemicircles(INT32_MAX), 180.0);
}

TEST(GarminRecords, TimesCountSecondsFromTheLastDayOf1989) {
    const TDateTime newYear1990 = static_cast<TDateTime>(DaysFromCivil(1990, 1, 1));
    // Second 0 is midnight at the start of 31 December 1989, and 86400 is one day later. 129600 is
    // 1.5 days: 86400 to New Year plus 43200 for the half day.
    EXPECT_EQ(DateTimeFromReceiverSeconds(0), static_cast<TDateTime>(DaysFromCivil(1989, 12, 31)));
    EXPECT_EQ(DateTimeFromReceiverSeconds(86400), newYear1990);
    EXPECT_EQ(ReceiverSecondsFromDateTime(newYear1990 + 0.5), 129600u);
    EXPECT_EQ(ReceiverSecondsFromDateTime(DateTimeFromReceiverSeconds(0)), 0u);
    // Beyond 2^31 seconds (2058) the 32 bits are kept as they are; the receiver reads them back.
    const TDateTime in2060 = static_cast<TDateTime>(DaysFromCivil(2060, 1, 1));
    const std::uint32_t seconds = ReceiverSecondsFromDateTime(in2060);
    EXPECT_GT(seconds, 2147483647u);
    EXPECT_DOUBLE_EQ(DateTimeFromReceiverSeconds(seconds), in2060);
    // A whole second stays whole, though a day count cannot hold it exactly.
    for (int second = 0; second < 60; ++second) {
        // Each whole second is encoded, converted to receiver seconds and back, then printed. The
        // text must show that exact second, not one below it.
        const TDateTime time = *EncodeDateTime({1996, 12, 25, 14, 3, second, 0});
        EXPECT_EQ(FileDateTimeText(DateTimeFromReceiverSeconds(ReceiverSecondsFromDateTime(time))),
                  "25-DEC-96 14:03:" + std::string(second < 10 ? "0" : "") + std::to_string(second));
    }
    // Before the receiver's epoch the seconds wrap.
    EXPECT_EQ(ReceiverSecondsFromDateTime(static_cast<TDateTime>(DaysFromCivil(1989, 12, 30))),
              static_cast<std::uint32_t>(-86400));
}

// A track point is 13 bytes: latitude, longitude and time as little-endian 32-bit values, then one
// byte for newTrack. For example, 11930464 is 0x00B60B60, which is written 60 0B B6 00.
TEST(GarminRecords, LayoutsAreLittleEndianAtTheirOffsets) {
    const GarminPacket track = EncodeTrackPoint({11930464, -11930464, 0x01020304, true});
    EXPECT_EQ(track.id, kPidTrackPoint);
    ASSERT_EQ(track.size, 13);
    const std::vector<std::uint8_t> trackBytes(track.Data().begin(), track.Data().end());
    EXPECT_EQ(trackBytes, (std::vector<std::uint8_t>{0x60, 0x0B, 0xB6, 0x00, 0xA0, 0xF4, 0x49, 0xFF, 0x04,
                                                     0x03, 0x02, 0x01, 0x01}));
    const TrackPointRecord back = DecodeTrackPoint(track);
    EXPECT_EQ(back.lat, 11930464);
    EXPECT_EQ(back.lon, -11930464);
    EXPECT_EQ(back.time, 0x01020304u);
    EXPECT_TRUE(back.newTrack);

    WaypointRecord waypoint;
    waypoint.ident = {'H', 'O', 'M', 'E', ' ', ' '};
    waypoint.lat = 1;
    waypoint.lon = -1;
    waypoint.time = 86400;
    waypoint.comment.fill(' ');
    waypoint.comment[0] = 'X';
    waypoint.symbol = 18;
    const GarminPacket packet = EncodeWaypoint(kPidRouteWaypoint, waypoint);
    EXPECT_EQ(packet.id, kPidRouteWaypoint);
    ASSERT_EQ(packet.size, 60);
    // The waypoint offsets as checked here: ident at 0, latitude at 6, longitude at 10, time at
    // 14, a 40-byte comment from 18 to 58, and the symbol as a 16-bit value at 58.
    EXPECT_EQ(packet.data[0], 'H');
    EXPECT_EQ(packet.data[6], 1);
    EXPECT_EQ(packet.data[10], 0xFF);
    EXPECT_EQ(packet.data[16], 0x01); // 86400 = 0x15180
    EXPECT_EQ(packet.data[18], 'X');
    EXPECT_EQ(packet.data[58], 18);
    EXPECT_EQ(packet.data[59], 0);
    const WaypointRecord decoded = DecodeWaypoint(packet);
    EXPECT_EQ(decoded.Ident(), "HOME  ");
    EXPECT_EQ(decoded.time, 86400u);
    EXPECT_TRUE(decoded.hasSymbol);
    EXPECT_EQ(decoded.symbol, 18);

    // A receiver whose waypoints end before the symbol.
    GarminPacket short58 = packet;
    // Cut to 58 bytes, the record ends before the symbol, so decoding reports that it has none.
    short58.size = 58;
    EXPECT_FALSE(DecodeWaypoint(short58).hasSymbol);

    // A route header is the route number in its first byte followed by 20 spaces, 21 bytes in all.
    const GarminPacket header = EncodeRouteHeader(12);
    EXPECT_EQ(header.id, kPidRouteHeader);
    EXPECT_EQ(header.size, 21);
    EXPECT_EQ(DecodeRouteNumber(header), 12);
    EXPECT_EQ(std::string(header.Data().begin() + 1, header.Data().end()), std::string(20, ' '));
}

} // namespace
} // namespace korvane
