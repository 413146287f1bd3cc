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

TEST(Real48, OutOfRangeUnderflowsToZeroAndSaturates) {
    EXPECT_EQ(RoundReal48(std::ldexp(1.0, -129)), 0.0);
    EXPECT_EQ(RoundReal48(1e300), Real48Max());
    EXPECT_EQ(RoundReal48(-INFINITY), -Real48Max());
    EXPECT_TRUE(std::isnan(RoundReal48(NAN)));
}

} // namespace
} // namespace korvane
