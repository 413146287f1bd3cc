/*
 * Checks the German texts of track figures: numbers with dot grouping and a decimal comma,
 * lengths, altitudes, speeds, durations and date-times in the chosen units, and the two-column
 * figure table built from the whole track and its marked part.
 */
#include "core/analysis/figure_texts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/date_time.h"

namespace korvane {
namespace {

TEST(FigureTexts, GermanNumbersInTheUsersUnits) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Worked cases: -12.5 at no places rounds away from zero to -13. 1000 m are 3280.8 ft, shown
    // as 3.281. With kilometres chosen, altitudes stay in metres. 1.2 m/s times 3.6 is 4.32 km/h,
    // and 10 m/s are 19.44 kn. 3725.4 s are 1 h 2 min 5.4 s. 360059.6 s round up to a whole
    // minute, and the hours run past 24.
    const Case cases[] = {
        {GermanNumber(1234567.891, 2), "1.234.567,89"},
        {GermanNumber(0.04, 1), "0,0"},
        {GermanNumber(-12.5, 0), "-13"},
        {LengthText(12345.6, DistanceUnit::kKilometre), "12,35 km"},
        {LengthText(12345.6, DistanceUnit::kMetre), "12.346 m"},
        {LengthText(1609.344, DistanceUnit::kStatuteMile), "1,00 mi"},
        {LengthText(1852, DistanceUnit::kNauticalMile), "1,00 nm"},
        {LengthText(1000, DistanceUnit::kFoot), "3.281 ft"},
        {ElevationText(1481, DistanceUnit::kKilometre), "1.481 m"},
        {ElevationText(1481, DistanceUnit::kFoot), "4.859 ft"},
        {ElevationText(-3, DistanceUnit::kMetre), "-3 m"},
        {SpeedText(1.2, SpeedUnit::kKilometresPerHour), "4,3 km/h"},
        {SpeedText(1.2, SpeedUnit::kMetresPerSecond), "1,2 m/s"},
        {SpeedText(10, SpeedUnit::kKnots), "19,4 kn"},
        {DurationText(0), "0:00:00"},
        {DurationText(3725.4), "1:02:05"},
        {DurationText(100 * 3600 + 59.6), "100:01:00"},
        {DateTimeText(SecondsOfDateTime(*EncodeDateTime({1998, 6, 14, 9, 12, 0}))), "14.06.1998 09:12:00"},
        {DateTimeText(SecondsOfDateTime(*EncodeDateTime({1899, 12, 29, 6, 0, 0}))), "29.12.1899 06:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(FigureTexts, TheTableShowsBothColumnsAndADashWithoutData) {
    TrackFigures whole;
    whole.points = 3;
    whole.segments = 1;
    whole.length = 2500;
    whole.duration = 3600;
    whole.movingTime = 1800;
    // 2500 m in 3600 s are 0.694 m/s, shown as 2,5 km/h. Moving speed doubles that to 5,0 km/h,
    // and 2 m/s become 7,2 km/h.
    whole.averageSpeed = 2500.0 / 3600;
    whole.movingSpeed = 2500.0 / 1800;
    whole.maxSpeed = 2;
    // The marked part copies every figure of the whole and differs only in points and length.
    TrackFigures marked = whole;
    marked.points = 2;
    marked.length = 1000;
    const std::vector<FigureRow> rows =
        FigureTable(whole, marked, {DistanceUnit::kKilometre, SpeedUnit::kKilometresPerHour});
    // Ascent, descent and the extreme altitudes are never set, so each column shows a dash.
    const std::vector<std::vector<std::string>> expected = {
        {"Punkte", "3", "2"},
        {"Segmente", "1", "1"},
        {"Länge", "2,50 km", "1,00 km"},
        {"Dauer", "1:00:00", "1:00:00"},
        {"In Bewegung", "0:30:00", "0:30:00"},
        {"Durchschnitt", "2,5 km/h", "2,5 km/h"},
        {"Durchschnitt in Bewegung", "5,0 km/h", "5,0 km/h"},
        {"Höchstgeschwindigkeit", "7,2 km/h", "7,2 km/h"},
        {"Anstieg", "–", "–"},
        {"Abstieg", "–", "–"},
        {"Tiefster Punkt", "–", "–"},
        {"Höchster Punkt", "–", "–"},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].caption, expected[i][0]);
        EXPECT_EQ(rows[i].whole, expected[i][1]) << expected[i][0];
        EXPECT_EQ(rows[i].marked, expected[i][2]) << expected[i][0];
    }
    // Without a marked part, the marked column holds an empty text rather than a dash.
    EXPECT_EQ(FigureTable(whole, std::nullopt, {})[2].marked, "");
}

} // namespace
} // namespace korvane
