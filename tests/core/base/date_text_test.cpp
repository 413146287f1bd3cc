/*
 * Checks that a day/month/year date text and an optional time of day are parsed together into one
 * date-time value. The test decodes each result back into fields to compare it, and expects
 * impossible dates, wrong separators, stray characters and missing parts to give no value.
 */
#include "core/base/date_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(DateText, DayMonthYearWithTimeOfDay) {
    struct Case {
        const char* date;
        const char* time;
        std::optional<CivilDateTime> expected;
    };
    // Per these cases, a year of one or two digits maps 90 to 99 into the 1900s and 0 to 89 into
    // the 2000s (89 gives 2089, 90 gives 1990), while four digits keep the year as written and
    // five are refused. Spaces before a field are allowed, and a time may stop after the hours or
    // the minutes, the rest being zero, but not right after a colon.
    const Case cases[] = {
        {"05/03/97", "14:03:09", CivilDateTime{1997, 3, 5, 14, 3, 9}},
        {"25/12/96", "14:03:07", CivilDateTime{1996, 12, 25, 14, 3, 7}},
        {"5/3/7", "1:2", CivilDateTime{2007, 3, 5, 1, 2, 0}}, // one-digit year: 2007
        {"05/01/01", "", CivilDateTime{2001, 1, 5}},
        {"31/12/89", "", CivilDateTime{2089, 12, 31}},
        {"01/01/90", "", CivilDateTime{1990, 1, 1}},
        {"05/03/0097", "", CivilDateTime{97, 3, 5}}, // four digits are the year as written
        {"05/03/2004", "00:00:00", CivilDateTime{2004, 3, 5}},
        {"29/02/96", "23:59:59", CivilDateTime{1996, 2, 29, 23, 59, 59}},
        {" 05/ 03/ 97", " 14: 03: 09 ", CivilDateTime{1997, 3, 5, 14, 3, 9}},
        {"05/03/97", "", CivilDateTime{1997, 3, 5}},
        {"05/03/97", "14", CivilDateTime{1997, 3, 5, 14}},
        {"32/03/97", "14:03:09", std::nullopt},
        {"29/02/97", "14:03:09", std::nullopt},
        {"05/13/97", "14:03:09", std::nullopt},
        {"05/03/97", "25:00:00", std::nullopt},
        {"05/03/97", "14:60:00", std::nullopt},
        {"05/03/", "14:03:09", std::nullopt},
        {"05/03", "14:03:09", std::nullopt},
        {"05-03-97", "14:03:09", std::nullopt},
        {"05/03/97x", "14:03:09", std::nullopt},
        {"05/03/97", "14:03:09x", std::nullopt},
        {"05/03/97", "14:03:", std::nullopt},
        {"05/03/12345", "14:03:09", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = ParseDayMonthYearDateTime(c.date, c.time);
        // The presence check ends the test at the first mismatch, so the expected value is only
        // read when both sides hold one.
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.date << " " << c.time;
        if (value) {
            EXPECT_EQ(DecodeDateTime(*value), *c.expected) << c.date << " " << c.time;
        }
    }
}

} // namespace
} // namespace korvane
