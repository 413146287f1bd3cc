#include "core/geodesy/degree_parts.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/base/real48.h"

namespace korvane {
namespace {

TEST(DegreeParts, SplitWithTheStoredRemainders) {
    struct Case {
        double value;
        DegreeParts parts;
    };
    const Case cases[] = {
        {RoundReal48(47.6543), {47, 39, 15, 479}}, // the record's value, just below 47.6543
        {47.6543, {47, 39, 15, 480}},
        {RoundReal48(9.1701), {9, 10, 12, 360}},
        {-9.5, {-9, -30, 0, 0}},
        {RoundReal48(-47.6543), {-47, -39, -15, -479}},
        {0.0, {0, 0, 0, 0}},
        {-0.0, {0, 0, 0, 0}},
        {12.999999, {12, 59, 59, 996}},
        {47.99999888888889, {47, 59, 59, 995}},
        // Doubles just below a whole minute: the stored remainder rounds up to it.
        {47.98333333333333, {47, 59, 0, 0}},
        {-47.98333333333333, {-47, -59, 0, 0}},
        {47.49999999999999, {47, 30, 0, 0}},
        {0.9999999999999999, {0, 60, 0, 0}},
        // A stored value just below a whole degree keeps its digits.
        {48 - 0x1p-34, {47, 59, 59, 999}},
        {47.98333333327513, {47, 58, 59, 999}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitDegrees(c.value), c.parts) << std::hexfloat << c.value;
    }
}

TEST(DegreeParts, SplitSurvivesWildValues) {
    EXPECT_EQ(SplitDegrees(1e300).degrees, 32767);
    EXPECT_EQ(SplitDegrees(-1e300).degrees, -32768);
    EXPECT_EQ(SplitDegrees(std::numeric_limits<double>::quiet_NaN()), DegreeParts{});
}

TEST(DegreeParts, JoinTakesMagnitudesAndTheSignOfTheDegrees) {
    EXPECT_DOUBLE_EQ(JoinDegrees(47, 30, 0), 47.5);
    EXPECT_DOUBLE_EQ(JoinDegrees(-9, 30, 36), -9.51);
    EXPECT_DOUBLE_EQ(JoinDegrees(-9, -30, -36), -9.51);
    EXPECT_DOUBLE_EQ(JoinDegrees(0, -30, 0), 0.5); // the sign sits on the degrees only
    EXPECT_EQ(JoinDegrees(0, 0, 0), 0.0);
}

} // namespace
} // namespace korvane
