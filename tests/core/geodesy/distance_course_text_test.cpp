/*
 * Checks the tables of distance and speed units and DistanceCourseText. DistanceCourseText turns
 * two positions and a running total in metres into a distance, a course and a total text, in a
 * chosen unit on a given datum. Each unit row holds a factor, a suffix and a menu command number.
 * The factors are 6-byte real roundings of the exact ratios, so results are compared exactly.
 */
#include "core/geodesy/distance_course_text.h"
#include "core/geodesy/units.h"

#include <gtest/gtest.h>

#include "core/base/real48.h"

namespace korvane {
namespace {

TEST(Units, FactorsAreTheStoredValues) {
    struct Row {
        DistanceUnit unit;
        double exact;
        const char* suffix;
        int menuCommand;
    };
    // Each factor is units per metre: a foot is 0.3048 m, so the factor is 1/0.3048, about 3.28.
    const Row distances[] = {
        {DistanceUnit::kFoot, 1 / 0.3048, " ft", 414},
        {DistanceUnit::kStatuteMile, 1 / 1609.344, " mi", 415},
        {DistanceUnit::kNauticalMile, 1 / 1852.0, " nm", 413},
        {DistanceUnit::kMetre, 1, " m", 411},
        {DistanceUnit::kKilometre, 0.001, " km", 412},
    };
    for (const auto& row : distances) {
        const DistanceUnitInfo& info = FindDistanceUnit(row.unit);
        EXPECT_EQ(info.factor, RoundReal48(row.exact)) << row.suffix;
        EXPECT_EQ(info.suffix, row.suffix);
        EXPECT_EQ(info.menuCommand, row.menuCommand);
    }
    // The stored kilometre factor lies slightly below 0.001.
    EXPECT_EQ(FindDistanceUnit(DistanceUnit::kKilometre).factor, 0.0009999999999994458);

    struct SpeedRow {
        SpeedUnit unit;
        double exact;
        const char* suffix;
        int menuCommand;
    };
    // Speed factors convert metres per second: 1 m/s is 3.6 km/h, or 3600/1852 knots.
    const SpeedRow speeds[] = {
        {SpeedUnit::kMetresPerSecond, 1, " m/s", 421},
        {SpeedUnit::kKilometresPerHour, 3.6, " km/h", 422},
        {SpeedUnit::kKnots, 3600 / 1852.0, " kn", 423},
        {SpeedUnit::kMilesPerHour, 3600 / 1609.344, " mph", 424},
    };
    for (const auto& row : speeds) {
        const SpeedUnitInfo& info = FindSpeedUnit(row.unit);
        EXPECT_EQ(info.factor, RoundReal48(row.exact)) << row.suffix;
        EXPECT_EQ(info.suffix, row.suffix);
        EXPECT_EQ(info.menuCommand, row.menuCommand);
    }
    // A damaged settings value never picks a wrong factor.
    EXPECT_EQ(FindDistanceUnit(static_cast<DistanceUnit>(7)).suffix, " m");
    EXPECT_EQ(FindSpeedUnit(static_cast<SpeedUnit>(4)).suffix, " m/s");
}

TEST(DistanceCourseText, TotalsInEveryUnit) {
    struct Case {
        double metres;
        DistanceUnit unit;
        const char* text;
    };
    // Metres and feet show whole numbers, and the other units show two decimals. For example, 5 m
    // times the factor just below 0.001 is just under 0.005 km, so it shows as "0.00" and not
    // "0.01".
    const Case cases[] = {
        {1852, DistanceUnit::kNauticalMile, "1.00 nm"},
        {1500, DistanceUnit::kMetre, "1500 m"},
        {1500, DistanceUnit::kKilometre, "1.50 km"},
        {1609.344, DistanceUnit::kStatuteMile, "1.00 mi"},
        {1, DistanceUnit::kFoot, "3 ft"},
        {0.5, DistanceUnit::kMetre, "1 m"}, // an exact half rounds away from zero
        {2.5, DistanceUnit::kMetre, "3 m"},
        {5, DistanceUnit::kKilometre, "0.00 km"}, // the stored factor is just below 0.001
        {0, DistanceUnit::kKilometre, "0.00 km"},
        {1234567.8, DistanceUnit::kMetre, "1234568 m"},
    };
    const TDatumRecord wgs84 = Wgs84DatumRecord();
    for (const auto& c : cases) {
        // Both positions are the same, so only the total is checked, and it follows the metres
        // passed in.
        EXPECT_EQ(DistanceCourseText(47, 9, 47, 9, c.metres, c.unit, wgs84).total, c.text) << c.metres;
    }
}

TEST(DistanceCourseText, LegTexts) {
    struct Case {
        double lat1, lon1, lat2, lon2;
        DistanceUnit unit;
        const char* distance;
        const char* course;
    };
    // On WGS 84, one degree of latitude at the equator gives 110574 m, and one degree of longitude
    // gives 60.11 nm. The course shows three digits with a degree sign, and equal points give
    // "000°".
    const Case cases[] = {
        {47.6543, 9.1701, 47.6543, 9.1701, DistanceUnit::kMetre, "0 m", "000°"},
        {0, 0, 1, 0, DistanceUnit::kMetre, "110574 m", "000°"},
        {0, 0, -1, 0, DistanceUnit::kKilometre, "110.57 km", "180°"},
        {0, 0, 0, 1, DistanceUnit::kNauticalMile, "60.11 nm", "090°"},
        {0, 1, 0, 0, DistanceUnit::kStatuteMile, "69.17 mi", "270°"},
        {47, 9, 48, 10, DistanceUnit::kFoot, "440562 ft", "034°"},
        {0, 0, 10, -0.00524, DistanceUnit::kMetre, "1105855 m", "000°"}, // 359.97° shows as north
        {0, 0, 10, -0.01, DistanceUnit::kMetre, "1105855 m", "360°"},    // 359.94° rounds up
    };
    const TDatumRecord wgs84 = Wgs84DatumRecord();
    for (const auto& c : cases) {
        const DistanceCourseTexts texts =
            DistanceCourseText(c.lat1, c.lon1, c.lat2, c.lon2, 0, c.unit, wgs84);
        EXPECT_EQ(texts.distance, c.distance) << c.lat2 << " " << c.lon2;
        EXPECT_EQ(texts.course, c.course) << c.lat2 << " " << c.lon2;
    }
}

} // namespace
} // namespace korvane
