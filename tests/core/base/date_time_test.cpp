/*
 * Checks the conversion between calendar dates and a count of days from 30 December 1899, and the
 * encoding of a whole date-time as that day count plus the fraction of the day, in both
 * directions.
 */
#include "core/base/date_time.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(DateTime, DayCountsOfKnownDates) {
    struct Case {
        int year, month, day;
        std::int64_t days;
    };
    // Day 0 is 1899-12-30, so 1900-01-01 is day 2 and 1900-03-01 is day 61 (2 + 31 + 28), which
    // also shows 1900 counted as a common year.
    const Case cases[] = {
        {1899, 12, 30, 0},   {1899, 12, 31, 1},       {1900, 1, 1, 2},      {1900, 3, 1, 61},
        {1970, 1, 1, 25569}, {1997, 3, 5, 35494},     {2000, 2, 29, 36585}, {1899, 12, 29, -1},
        {1, 1, 1, -693593},  {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DaysFromCivil(c.year, c.month, c.day), c.days) << c.year << "-" << c.month << "-" << c.day;
        int y = 0, m = 0, d = 0;
        CivilFromDays(c.days, y, m, d);
        EXPECT_EQ((CivilDateTime{y, m, d}), (CivilDateTime{c.year, c.month, c.day}));
    }
}

TEST(DateTime, EncodeAndDecodeRoundTrip) {
    const CivilDateTime fix{1997, 3, 5, 14, 3, 9, 0};
    const auto encoded = EncodeDateTime(fix);
    ASSERT_TRUE(encoded.has_value());
    // 14:03:09 is 50589 seconds, and 50589 / 86400 = 0.58552083333, added to day 35494.
    EXPECT_NEAR(*encoded, 35494.58552083333, 1e-9);
    EXPECT_EQ(DecodeDateTime(*encoded), fix);

    const CivilDateTime early{1899, 12, 29, 6, 0, 0, 0};
    // Before day 0 the time counts away from zero like the day: day -1 at 6:00 is -1.25, not
    // -0.75.
    EXPECT_EQ(*EncodeDateTime(early), -1.25);
    EXPECT_EQ(DecodeDateTime(-1.25), early);
}

// A value a fraction of a millisecond short of the next day rounds up into midnight of 6 March,
// while 0.45 ms past midnight rounds down to zero.
TEST(DateTime, TimeRoundsToMillisecondsAndCarriesIntoTheNextDay) {
    EXPECT_EQ(DecodeDateTime(35494.0 + 0.9999999999), (CivilDateTime{1997, 3, 6, 0, 0, 0, 0}));
    EXPECT_EQ(DecodeDateTime(35494.0 + 0.5 / 86400000.0 * 0.9), (CivilDateTime{1997, 3, 5, 0, 0, 0, 0}));
}

// Feb 29 is refused in 1997 and 1900 but accepted in 2000; month 13, hour 24 and year 0 are
// refused too.
TEST(DateTime, RejectsImpossibleFields) {
    EXPECT_FALSE(EncodeDateTime({1997, 2, 29}).has_value());
    EXPECT_TRUE(EncodeDateTime({2000, 2, 29}).has_value());
    EXPECT_FALSE(EncodeDateTime({1900, 2, 29}).has_value());
    EXPECT_FALSE(EncodeDateTime({1997, 13, 1}).has_value());
    EXPECT_FALSE(EncodeDateTime({1997, 1, 1, 24, 0, 0, 0}).has_value());
    EXPECT_FALSE(EncodeDateTime({0, 1, 1}).has_value());
}

} // namespace
} // namespace korvane
