/*
 * Tests the NMEA parsing helpers on sentence text without the leading '$' and line end: the
 * checksum check, the conversion of ddmm.mmm fields to degrees, and HandleNmeaSentence.
 * HandleNmeaSentence writes values and flag bits into a LiveNmea and returns whether the sentence
 * was counted. The same LiveNmea is passed from sentence to sentence within a cycle, which is how
 * a kind already delivered keeps a later one of that kind, or a rival altitude source, out.
 */
#include "core/gps/nmea_sentence.h"

#include <string>

#include <gtest/gtest.h>

namespace korvane {
namespace {

constexpr const char* kRmc = "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";

// The two hex digits after '*' must be upper case, end the text, and equal the exclusive or of
// every character before the '*'.
TEST(NmeaChecksum, UpperCaseHexOfTheExclusiveOr) {
    struct Case {
        const char* sentence;
        bool ok;
    };
    const Case cases[] = {
        {kRmc, true},
        {"GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a", false},
        {"GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B", false},
        {"PGRMZ,125,f,3*1D", true},
        {"PGRMZ,125,f,3*1d", false},
        {"PGRME,,M,,M,,M*00", true},
        {"GPGSV,3,3,11,25,20,108,00,27,08,281,00,28,17,339,39,,,,*7", false}, // cut checksum
        {"PGRMZ,125,f,3", false},
        {"PGRMZ,125,f,3*1", false},
        {"PGRMZ,125,f,3*1D ", false},
        {"*00", true}, // nothing before the "*" sums to 0
        {"", false},
        {"*0", false},
        {"A*4G", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NmeaChecksumOk(c.sentence), c.ok) << c.sentence;
    }
}

TEST(NmeaDegrees, WholeHundredsAreDegreesTheRestMinutes) {
    struct Case {
        const char* text;
        double degrees;
    };
    // Example: 4807.038 is 48 degrees plus 7.038 / 60 = 0.1173; empty text or a non-digit gives 0.
    const Case cases[] = {
        {"4807.038", 48.1173},
        {"01131.000", 11.516666666666667},
        {"3348.452", 33.80753333333333},
        {"11821.143", 118.35238333333334},
        {"0000.000", 0.0},
        {"59.99", 0.9998333333333334},
        {"", 0.0},
        {"48O7.038", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NmeaDegrees(c.text), c.degrees, 1e-12) << c.text;
    }
}

// The values and flags one sentence leaves in fresh live values.
struct Handled {
    bool counted;
    LiveNmea live;
};

// Takes `live` by value, so each call starts from the given state and the caller's copy is not
// touched.
Handled HandleOne(const std::string& sentence, LiveNmea live = {}) {
    const bool counted = HandleNmeaSentence(sentence, live);
    return {counted, live};
}

TEST(NmeaSentences, RmcGivesPositionSpeedAndCourse) {
    const Handled rmc = HandleOne(kRmc);
    EXPECT_TRUE(rmc.counted);
    EXPECT_NEAR(rmc.live.LiveLat, 48.1173, 1e-12);
    EXPECT_NEAR(rmc.live.LiveLon, 11.516666666666667, 1e-12);
    // 022.4 knots is 22.4 × 1852 / 3600 = 11.5236 m/s.
    EXPECT_NEAR(rmc.live.LiveSpeed, 11.52355555555556, 1e-12);
    EXPECT_DOUBLE_EQ(rmc.live.LiveCourse, 84.4);
    EXPECT_EQ(rmc.live.LiveFlags, kLiveLatitude | kLiveLongitude | kLiveSpeed | kLiveCourse);

    const Handled south = HandleOne("GPRMC,225308,A,4527.458,S,16709.165,E,000.0,094.5,060601,024.1,E*6D");
    EXPECT_NEAR(south.live.LiveLat, -45.4576333333333, 1e-12);
    EXPECT_NEAR(south.live.LiveLon, 167.15275, 1e-12);
    const Handled west = HandleOne("GPRMC,142216,A,3348.452,N,11821.143,W,000.0,353.6,081002,013.8,E*66");
    EXPECT_NEAR(west.live.LiveLon, -118.35238333333334, 1e-12);
    EXPECT_DOUBLE_EQ(west.live.LiveSpeed, 0.0);
    // 0x000F is the four RMC flags together; a speed of zero is still flagged.
    EXPECT_EQ(west.live.LiveFlags, 0x000F);
}

TEST(NmeaSentences, EmptyOrBadFieldsStoreZeroAndLeaveTheirFlagClear) {
    LiveNmea before;
    before.LiveLat = 50.0;
    before.LiveSpeed = 3.0;
    before.LiveAlt = 200.0;
    // A receiver without a fix: the values become 0, nothing is flagged, yet the sentence counts.
    const Handled noFix = HandleOne("GPRMC,,V,,,,,,,260810,1.0,E,N*34", before);
    EXPECT_TRUE(noFix.counted);
    EXPECT_EQ(noFix.live.LiveFlags, 0);
    EXPECT_EQ(noFix.live.LiveLat, 0.0);
    EXPECT_EQ(noFix.live.LiveSpeed, 0.0);

    const Handled gga = HandleOne("GPGGA,,,,,,0,00,,,M,,M,,*66", before);
    // Even with no fix, one GGA field reads as a value and sets kLiveSatellites, while the
    // altitude stays 0 and unflagged.
    EXPECT_EQ(gga.live.LiveFlags, kLiveSatellites);
    EXPECT_EQ(gga.live.LiveAlt, 0.0);
    const Handled rmz = HandleOne("PGRMZ,,f,1*29", before);
    EXPECT_EQ(rmz.live.LiveFlags, 0);
    const Handled rme = HandleOne("PGRME,,M,,M,,M*00", before);
    EXPECT_EQ(rme.live.LiveFlags, 0);
    // The status is not looked at: a position without a fix is a position.
    const Handled invalid = HandleOne("GPRMC,1,V,4807.038,N,01131.000,E,x,,230394,003.1,W*00");
    // The bad speed x and the empty course leave only latitude and longitude flagged.
    EXPECT_EQ(invalid.live.LiveFlags, kLiveLatitude | kLiveLongitude);
}

TEST(NmeaSentences, AltitudesInFeetBecomeMetres) {
    struct Case {
        const char* sentence;
        double metres;
        std::uint16_t flags;
    };
    // 1500 feet is 1500 × 0.3048 = 457.2 m. The 0x0010 bit is the altitude flag, and it needs a
    // unit; a value without a unit is taken as metres. GPGGA adds 0x0060 from its other fields.
    const Case cases[] = {
        {"GPGGA,1,2,N,3,E,1,05,1.8,1500,F,0,M,,*00", 457.2, 0x0070},
        {"GPGGA,1,2,N,3,E,1,05,1.8,1500,M,0,M,,*00", 1500.0, 0x0070},
        {"GPGGA,1,2,N,3,E,1,05,1.8,1500,,0,M,,*00", 1500.0, 0x0060}, // no unit: not flagged
        {"GPGGA,142216,3348.452,N,11821.143,W,1,05,1.8,38.4,M,-32.4,M,,*4B", 38.4, 0x0070},
        {"PGRMZ,1500,f,3*00", 457.2, 0x0010},
        {"PGRMZ,1500,F,3*00", 457.2, 0x0010},
        {"PGRMZ,1500,feet,3*00", 457.2, 0x0010},
        {"PGRMZ,1500,m,3*00", 1500.0, 0x0010},
        {"PGRMZ,1500,,3*00", 1500.0, 0x0000},
    };
    for (const Case& c : cases) {
        const Handled handled = HandleOne(c.sentence);
        EXPECT_TRUE(handled.counted) << c.sentence;
        EXPECT_NEAR(handled.live.LiveAlt, c.metres, 1e-9) << c.sentence;
        EXPECT_EQ(handled.live.LiveFlags, c.flags) << c.sentence;
    }
}

TEST(NmeaSentences, GgaFixQualityAndWhatItLeavesForLaterCycles) {
    LiveNmea live;
    live.GgaHold = 2;
    live.LiveFlags = kLiveLatitude;
    ASSERT_TRUE(
        HandleNmeaSentence("GPGGA,093802,5213.1439,N,02100.6511,E,2,10,0.9,137.2,M,36.2,M,,*43", live));
    // Quality 2 adds kLiveDgpsFix 0x0400 to the GGA flags 0x0070, and the flag already set stays.
    // The GGA flags are kept in LastGgaFlags, with GgaHold reset to 0.
    EXPECT_EQ(live.LiveFlags, kLiveLatitude | 0x0470);
    EXPECT_EQ(live.GgaHold, 0);
    EXPECT_EQ(live.LastGgaFlags, 0x0470);

    // The quality is read as a number, so 2.0 and 02 count as DGPS, but a leading space or an
    // empty field does not.
    for (const char* quality : {"1", "2.0", "02", " 2", ""}) {
        LiveNmea other;
        const std::string sentence = std::string("GPGGA,1,2,N,3,E,") + quality + ",05,1.8,38,M,0,M,,*00";
        HandleNmeaSentence(sentence, other);
        const bool dgps = std::string(quality) == "2.0" || std::string(quality) == "02";
        EXPECT_EQ((other.LiveFlags & kLiveDgpsFix) != 0, dgps) << quality;
    }
}

TEST(NmeaSentences, ErrorEstimateDatumAndRoute) {
    const Handled rme = HandleOne("PGRME,15.0,M,28.7,M,34.6,M*00");
    EXPECT_EQ(rme.live.LiveEpe, 15.0);
    EXPECT_EQ(rme.live.LiveFlags, kLiveErrorEstimate);
    // The error estimate in feet is converted too: 100 × 0.3048 = 30.48 m.
    EXPECT_NEAR(HandleOne("PGRME,100,F,28.7,M,34.6,M*00").live.LiveEpe, 30.48, 1e-12);

    EXPECT_EQ(HandleOne("PGRMM,WGS 84*06").live.LiveFlags, kLiveMapDatum);
    // A datum this short is counted but not flagged.
    const Handled shortDatum = HandleOne("PGRMM,W*00");
    EXPECT_TRUE(shortDatum.counted);
    EXPECT_EQ(shortDatum.live.LiveFlags, 0);

    EXPECT_EQ(HandleOne("GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20").live.LiveFlags,
              kLiveRouteOrigin);
    const Handled inactive = HandleOne("GPRMB,A,,,,,,,,,,,,V*71");
    EXPECT_TRUE(inactive.counted);
    EXPECT_EQ(inactive.live.LiveFlags, 0);
}

TEST(NmeaSentences, OnlyTheFirstOfEachKindDeliversAndOtherKindsAreNotCounted) {
    LiveNmea live;
    ASSERT_TRUE(HandleNmeaSentence(kRmc, live));
    // A second GPRMC in the same LiveNmea is not counted and leaves the first position in place.
    EXPECT_FALSE(
        HandleNmeaSentence("GPRMC,142216,A,3348.452,N,11821.143,W,000.0,353.6,081002,013.8,E*66", live));
    EXPECT_NEAR(live.LiveLat, 48.1173, 1e-12);

    // A PGRMZ altitude keeps a later GPGGA out of the same cycle, and the other way round.
    LiveNmea rmzFirst;
    ASSERT_TRUE(HandleNmeaSentence("PGRMZ,125,f,3*1D", rmzFirst));
    EXPECT_FALSE(HandleNmeaSentence("GPGGA,1,2,N,3,E,2,05,1.8,38,M,0,M,,*00", rmzFirst));
    EXPECT_EQ(rmzFirst.LiveFlags, kLiveAltitude);
    LiveNmea ggaFirst;
    ASSERT_TRUE(HandleNmeaSentence("GPGGA,1,2,N,3,E,1,05,1.8,38,M,0,M,,*00", ggaFirst));
    EXPECT_FALSE(HandleNmeaSentence("PGRMZ,125,f,3*1D", ggaFirst));
    EXPECT_EQ(ggaFirst.LiveAlt, 38.0);

    // Sentences of other kinds or talkers, a cut name and empty text are not counted and set no
    // flags.
    for (const char* other :
         {"GPGSA,A,3,03,,11,14,,,25,31,,,,,3.3,1.8,2.8*32", "GPGLL,3348.452,N,11821.142,W,142214,A*3B",
          "GNRMC,1,A,4807.038,N,01131.000,E,1,1,230394,,*00", "PGRMF,1*00", "GPRM", ""}) {
        LiveNmea untouched;
        EXPECT_FALSE(HandleNmeaSentence(other, untouched)) << other;
        EXPECT_EQ(untouched.LiveFlags, 0) << other;
    }
}

} // namespace
} // namespace korvane
