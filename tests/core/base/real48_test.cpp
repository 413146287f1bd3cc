#include "core/base/real48.h"

#include <cmath>

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Real48, RoundsToFortySignificantBits) {
    struct Case {
        double in;
        double out;
    };
    const Case cases[] = {
        {0.0, 0.0},
        {1.0, 1.0},
        {-9.5, -9.5},
        {0.1, 0.10000000000002274},
        {47.6543, 47.65429999999469},
        {-47.6543, -47.65429999999469},
        {9.1701, 9.170100000003004},
        {1.0 / 3.0, 0.3333333333334849},
        {std::ldexp(1.0, 126), std::ldexp(1.0, 126)},
        {std::ldexp(1.0, -128), std::ldexp(1.0, -128)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundReal48(c.in), c.out) << c.in;
    }
}

TEST(Real48, HalfwayRoundsAwayFromZeroAndCarriesIntoTheExponent) {
    const double half = std::ldexp(1.0, -40); // half a unit in the last place of 1.0
    EXPECT_EQ(RoundReal48(1.0 + half), 1.0 + 2 * half);
    EXPECT_EQ(RoundReal48(-(1.0 + half)), -(1.0 + 2 * half));
    EXPECT_EQ(RoundReal48(2.0 - half / 2), 2.0);
}

TEST(Real48, ExtendedValuesRoundOnceFromAllTheirBits) {
    // Just above a halfway point of the 6-byte real, but so little that a double cannot hold
    // the excess: going through double would round down to the halfway point and then to even.
    const long double halfway = 1.0L + std::ldexp(1.0L, -40);
    const long double justAbove = halfway + std::ldexp(1.0L, -60);
    EXPECT_EQ(RoundReal48FromExtended(justAbove), 1.0 + std::ldexp(1.0, -39));
    EXPECT_EQ(RoundReal48FromExtended(1.0L + std::ldexp(1.0L, -41)), 1.0);
    EXPECT_EQ(RoundReal48FromExtended(-47.6543L), RoundReal48(-47.6543));
    EXPECT_EQ(RoundReal48FromExtended(1e4000L), Real48Max());
    EXPECT_TRUE(std::isnan(RoundReal48FromExtended(NAN)));
}

TEST(Real48, OutOfRangeUnderflowsToZeroAndSaturates) {
    EXPECT_EQ(RoundReal48(std::ldexp(1.0, -129)), 0.0);
    EXPECT_EQ(RoundReal48(1e300), Real48Max());
    EXPECT_EQ(RoundReal48(-INFINITY), -Real48Max());
    EXPECT_TRUE(std::isnan(RoundReal48(NAN)));
}

} // namespace
} // namespace korvane
