/*
 * Checks three things: the table of coordinate systems found by number, CoordinateFormat holding a
 * chosen system and sign mode, and the position limits. Numbers 0 to 8 have entries. From 3 on
 * there is no value text, and the grid systems return a fixed text for any pair. CheckPosition may
 * change its arguments, moving ±90 and ±180 in to the stored limits, while InsidePositionLimits
 * only answers.
 */
#include "core/geodesy/coord_system.h"
#include "core/geodesy/coordinate_format.h"
#include "core/geodesy/position_limits.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/base/real48.h"

namespace korvane {
namespace {

TEST(CoordSystem, NamesAndTextsOfEveryNumber) {
    struct Row {
        int number;
        const char* statusName;
        const char* dialogCaption;
        const char* pairText; // for longitude 9.1701, latitude 47.6543 in letter mode
        bool hasValueText;
    };
    // A pair text takes longitude first but shows latitude first. Numbers 6, 7 and 8 share one
    // fixed pair text. Number 5 shows other degree values than number 0 for the same position.
    const Row rows[] = {
        {0, "DEG", "Deg", "N 47.654300°  E 009.170100° ", true},
        {1, "DM", "DM", "N 47°39.258' E 009°10.206' ", true},
        {2, "DMS", "DMS", "N 47°39'15.47\"  E 009°10'12.36\"", true},
        {3, "UTM", "UTM", "UTM nicht vorhanden", false},
        {4, "GK", "Gauß-Krüger", "Gauss Krüger nicht vorhanden", false},
        {5, "Gon", "User", "N 52.949222°  E 007.591469° ", false},
        {6, "SUI", "Suisse", "SUI nicht vorhanden", false},
        {7, "BNG", "British", "SUI nicht vorhanden", false},
        {8, "ITM", "Irish", "SUI nicht vorhanden", false},
    };
    for (const auto& row : rows) {
        const CoordSystemInfo* info = FindCoordSystem(row.number);
        ASSERT_NE(info, nullptr) << row.number;
        EXPECT_EQ(info->statusName, row.statusName);
        EXPECT_EQ(info->dialogCaption, row.dialogCaption);
        // RoundReal48 passes the values as the 6-byte real holds them, just below 47.6543. That is
        // why the pair's seconds are cut to 15.47.
        EXPECT_EQ(info->pairText(RoundReal48(9.1701), RoundReal48(47.6543), HemisphereChars{}), row.pairText);
        EXPECT_EQ(info->valueText != nullptr, row.hasValueText) << row.number;
    }
    EXPECT_EQ(FindCoordSystem(9), nullptr);
    EXPECT_EQ(FindCoordSystem(-1), nullptr);
}

TEST(CoordinateFormat, HoldsSystemAndSignMode) {
    CoordinateFormat format;
    EXPECT_EQ(format.coordSystem(), TCoordSystem::kDeg);
    EXPECT_TRUE(format.letterMode());
    EXPECT_EQ(format.statusName(), "DEG");

    // Number 2 is DMS, and false picks sign characters, so west and south both show as '-'.
    format = CoordinateFormat(2, false);
    EXPECT_EQ(format.coordSystem(), TCoordSystem::kDms);
    EXPECT_FALSE(format.letterMode());
    EXPECT_EQ(format.hemisphereChars(), (HemisphereChars{'+', '-', '-', '+'}));
    EXPECT_EQ(format.statusName(), "DMS");
    EXPECT_EQ(format.PairText(-9.5, -47.5), "- 47°30'00.00\"  - 009°30'00.00\"");
    EXPECT_EQ(format.ValueText(-9.5, false), "- 009° 30' 00.00\"");

    // An unknown number leaves the system as it was, while the constructor falls back to kDeg for
    // 42.
    format.SelectCoordSystem(9); // unknown: unchanged
    EXPECT_EQ(format.coordSystem(), TCoordSystem::kDms);
    format.SelectCoordSystem(3);
    EXPECT_EQ(format.statusName(), "UTM");
    EXPECT_EQ(format.PairText(9.5, 47.5), "UTM nicht vorhanden");
    EXPECT_EQ(format.ValueText(9.5, false), "");
    format.SetSignMode(true);
    format.SelectCoordSystem(0);
    // With letters, a value of 0 shows as south.
    EXPECT_EQ(format.ValueText(0.0, true), "S 000.000000°");
    EXPECT_EQ(CoordinateFormat(42, true).coordSystem(), TCoordSystem::kDeg);
}

TEST(PositionLimits, LimitsAreTheStoredValues) {
    // The limits are the 6-byte real roundings of 89.99999 and 179.99999, so they are compared
    // exactly.
    EXPECT_EQ(kLatitudeLimit, RoundReal48(89.99999));
    EXPECT_EQ(kLongitudeLimit, RoundReal48(179.99999));
}

TEST(PositionLimits, CheckPositionNudgesPolesAndTheDateLine) {
    struct Case {
        double longitude, latitude;
        bool ok;
        double longitudeAfter, latitudeAfter;
    };
    // (-180, 90) is accepted and moved to (-kLongitudeLimit, kLatitudeLimit). Anything past ±90 or
    // ±180, even by 1e-7, is refused and left unchanged. 89.999995 lies above the stored limit but
    // is accepted unchanged. NaN is refused.
    const Case cases[] = {
        {-180, 90, true, -kLongitudeLimit, kLatitudeLimit},
        {180, -90, true, kLongitudeLimit, -kLatitudeLimit},
        {9.17, 47.65, true, 9.17, 47.65},
        {0, 0, true, 0, 0},
        {0, 90.000001, false, 0, 90.000001},
        {180.5, 0, false, 180.5, 0},
        {-180.0000001, 0, false, -180.0000001, 0},
        {0, 89.999995, true, 0, 89.999995},
        {0, std::numeric_limits<double>::quiet_NaN(), false, 0, 0},
    };
    for (const auto& c : cases) {
        double longitude = c.longitude;
        double latitude = c.latitude;
        EXPECT_EQ(CheckPosition(longitude, latitude), c.ok) << c.longitude << " " << c.latitude;
        EXPECT_EQ(longitude, c.longitudeAfter);
        // NaN never compares equal, so the latitude is not compared for that case.
        if (!std::isnan(c.latitude)) {
            EXPECT_EQ(latitude, c.latitudeAfter);
        }
    }
}

TEST(PositionLimits, InsideLimitsIsStrict) {
    // The test is strict: the limit values themselves and -180 fail.
    EXPECT_TRUE(InsidePositionLimits(179.99998, 89.99998));
    EXPECT_FALSE(InsidePositionLimits(0, 89.999995)); // CheckPosition accepts this one
    EXPECT_FALSE(InsidePositionLimits(kLongitudeLimit, 0));
    EXPECT_FALSE(InsidePositionLimits(0, -kLatitudeLimit));
    EXPECT_FALSE(InsidePositionLimits(-180, 0));
}

} // namespace
} // namespace korvane
