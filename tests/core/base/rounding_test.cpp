/*
 * Checks conversion of doubles to 64-bit and 16-bit integers: half-even rounding, truncation
 * toward zero, and saturation of values that do not fit.
 */
#include "core/base/rounding.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Rounding, HalfEvenAndTruncation) {
    struct Case {
        double in;
        std::int64_t rounded;
        std::int64_t truncated;
    };
    // Halves go to the even neighbour on both sides of zero: 1.5 and 2.5 both give 2, and 123456.5
    // gives 123456. Truncation only drops the fraction, so -9.7 gives -9.
    const Case cases[] = {
        {0.5, 0, 0},    {1.5, 2, 1},     {2.5, 2, 2},
        {-0.5, 0, 0},   {-1.5, -2, -1},  {-2.5, -2, -2},
        {2.4999, 2, 2}, {-9.7, -10, -9}, {123456.5, 123456, 123456},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.in), c.rounded) << c.in;
        EXPECT_EQ(TruncateTowardZero(c.in), c.truncated) << c.in;
    }
}

TEST(Rounding, WildValuesSaturate) {
    EXPECT_EQ(RoundHalfEven(NAN), 0);
    EXPECT_EQ(RoundHalfEven(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TruncateTowardZero(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ClampToInt16(40000), 32767);
    EXPECT_EQ(ClampToInt16(-40000), -32768);
    EXPECT_EQ(ClampToInt16(-9999), -9999);
}

} // namespace
} // namespace korvane
