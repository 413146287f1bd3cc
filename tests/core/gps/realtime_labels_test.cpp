/*
 * Tests how the four live values of the realtime window, track, speed, altitude and error
 * estimate, are turned into label texts. Sentences fill a LiveNmea through HandleNmeaSentence, or
 * a test sets its fields and LiveFlags directly. UpdateRealtimeLabels then writes each label's
 * text in the chosen units, together with a black flag that is set only when that value arrived in
 * the latest cycle. A label whose value did not arrive keeps its old text.
 */
#include "core/gps/realtime_labels.h"

#include <gtest/gtest.h>

#include "core/gps/nmea_sentence.h"

namespace korvane {
namespace {

// The sentence carries no leading '$' or line end, so HandleNmeaSentence takes the bare body with
// its checksum. Its speed is 022.4 knots and its track 084.4 degrees.
LiveNmea FromRmc() {
    LiveNmea live;
    HandleNmeaSentence("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", live);
    return live;
}

TEST(RealtimeLabels, SpeedInEachUnit) {
    const LiveNmea live = FromRmc();
    struct Case {
        SpeedUnit unit;
        const char* text;
    };
    // 22.4 kn is 41.48 km/h, giving "41 km/h". It is 11.52 m/s, giving "12 m/s", and 25.78 mph,
    // giving "26 mph". In knots it shows as "22 kn". Each value is rounded to a whole number.
    const Case cases[] = {
        {SpeedUnit::kMetresPerSecond, "12 m/s"},
        {SpeedUnit::kKilometresPerHour, "41 km/h"},
        {SpeedUnit::kKnots, "22 kn"},
        {SpeedUnit::kMilesPerHour, "26 mph"},
    };
    for (const Case& c : cases) {
        RealtimeLabels labels;
        UpdateRealtimeLabels(labels, live, {.speed = c.unit});
        EXPECT_EQ(labels.speed, (RealtimeLabel{c.text, true})) << c.text;
        // An RMC sentence sets track and speed but neither altitude nor error estimate, so those
        // two labels stay not black.
        EXPECT_EQ(labels.track, (RealtimeLabel{"84°", true}));
        EXPECT_FALSE(labels.altitude.black);
        EXPECT_FALSE(labels.epe.black);
    }
}

TEST(RealtimeLabels, AltitudeInMetresOrFeet) {
    LiveNmea live;
    live.LiveAlt = 457.2;
    live.LiveFlags = kLiveAltitude;
    struct Case {
        DistanceUnit unit;
        const char* text;
    };
    // The altitude unit follows the distance unit. Metre and kilometre show metres, and the three
    // others show feet. 457.2 m divided by 0.3048 is exactly 1500 feet.
    const Case cases[] = {
        {DistanceUnit::kMetre, "457 m"},
        {DistanceUnit::kKilometre, "457 m"},
        {DistanceUnit::kFoot, "1500 feet"},
        {DistanceUnit::kStatuteMile, "1500 feet"},
        {DistanceUnit::kNauticalMile, "1500 feet"},
    };
    for (const Case& c : cases) {
        RealtimeLabels labels;
        UpdateRealtimeLabels(labels, live, {.distance = c.unit});
        EXPECT_EQ(labels.altitude, (RealtimeLabel{c.text, true})) << c.text;
    }
}

// With selective availability switched on, 100 m is added to the error estimate, so 15 shows as
// ±115. That addition stops for good once DgpsSeen is set, whatever the option says.
TEST(RealtimeLabels, ErrorEstimateWithSaUntilADifferentialFix) {
    LiveNmea live;
    live.LiveEpe = 15.0;
    live.LiveFlags = kLiveDilution | kLiveErrorEstimate;
    RealtimeLabels labels;
    UpdateRealtimeLabels(labels, live, {.addSelectiveAvailabilityError = true});
    EXPECT_EQ(labels.epe, (RealtimeLabel{"±115 m", true}));
    UpdateRealtimeLabels(labels, live, {.addSelectiveAvailabilityError = false});
    EXPECT_EQ(labels.epe.text, "±15 m");
    live.DgpsSeen = true;
    UpdateRealtimeLabels(labels, live, {.addSelectiveAvailabilityError = true});
    EXPECT_EQ(labels.epe.text, "±15 m");
    // The estimate shows with the GPGGA dilution, not with the PGRME that carries it.
    live.LiveFlags = kLiveErrorEstimate;
    UpdateRealtimeLabels(labels, live, {.addSelectiveAvailabilityError = true});
    EXPECT_EQ(labels.epe, (RealtimeLabel{"±15 m", false}));
    // An estimate of 0 leaves no digit with the "###" format, so the text keeps only the sign and
    // the unit.
    live.LiveEpe = 0.0;
    live.LiveFlags = kLiveDilution;
    UpdateRealtimeLabels(labels, live, {});
    EXPECT_EQ(labels.epe.text, "± m"); // "###" writes no digit for 0
}

// A cycle with LiveFlags 0 brings no new values. The labels keep the texts of the earlier cycle
// and only lose their black flag. The silent speed of 0 is therefore never shown.
TEST(RealtimeLabels, AValueThatDidNotComeKeepsItsTextInWhite) {
    RealtimeLabels labels;
    UpdateRealtimeLabels(labels, FromRmc(), {.speed = SpeedUnit::kKilometresPerHour});
    LiveNmea silent = FromRmc();
    silent.LiveFlags = 0;
    silent.LiveSpeed = 0.0;
    UpdateRealtimeLabels(labels, silent, {.speed = SpeedUnit::kKilometresPerHour});
    EXPECT_EQ(labels.speed, (RealtimeLabel{"41 km/h", false}));
    EXPECT_EQ(labels.track, (RealtimeLabel{"84°", false}));
}

} // namespace
} // namespace korvane
