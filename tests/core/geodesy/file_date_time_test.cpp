/*
 * Checks the file text form of TDateTime values. FileDateTimeText writes "DD-MON-YY HH:MM:SS" and
 * AppendFileDateTimeText appends that text to a line. FileDateToSlashed turns the date token into
 * day/month/year. ParseFileDateTime reads the date and time tokens back and rejects impossible
 * dates or times. The round trip runs the writer and the parser against each other across the
 * century that two-digit years can name.
 */
#include "core/geodesy/file_date_time.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Dereferences EncodeDateTime's optional result, so callers pass only real calendar dates.
TDateTime At(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
    return *EncodeDateTime({year, month, day, hour, minute, second, millisecond});
}

TEST(FileDateTime, WritesDayMonthNameYearAndTime) {
    struct Case {
        TDateTime value;
        const char* text;
    };
    // A day is 1.0, so 0.0000000058 adds about 0.5 ms (0.0000000058 × 86,400,000) to 23:59:59.999.
    // The next-day text shows the value is rounded to whole milliseconds before the seconds are
    // cut. Value 0.0 is day zero, written as 30-DEC-99.
    const Case cases[] = {
        {At(1997, 3, 5, 14, 3, 9), "05-MAR-97 14:03:09"},
        {At(1996, 12, 25, 14, 3, 7), "25-DEC-96 14:03:07"},
        {At(2004, 1, 1, 0, 0, 0), "01-JAN-04 00:00:00"},
        {At(1999, 12, 31, 23, 59, 59, 999), "31-DEC-99 23:59:59"},                // milliseconds are cut
        {At(1999, 12, 31, 23, 59, 59, 999) + 0.0000000058, "01-JAN-00 00:00:00"}, // rounds to the next day
        {0.0, "30-DEC-99 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileDateTimeText(c.value), c.text);
    }
    // The prefix already ends in a space, because the append adds the date and time with no
    // separator of its own.
    std::string line = "T  N47.6543000 E009.1701000 ";
    AppendFileDateTimeText(line, At(1997, 3, 5, 14, 3, 9));
    EXPECT_EQ(line, "T  N47.6543000 E009.1701000 05-MAR-97 14:03:09");
}

TEST(FileDateTime, DateFieldToSlashedForm) {
    struct Case {
        const char* token;
        const char* slashed;
    };
    // Day and year are copied as given: "5" stays "5" and "1997" stays "1997". The month is
    // matched without regard to case, in English or German, with a trailing dot, with longer
    // names, and with Ä in either Windows-1252 or UTF-8. Anything unmatched becomes 01, including
    // the two-letter "MA". A missing year leaves a trailing slash, and an empty token still yields
    // "/01/".
    const Case cases[] = {
        {"05-MAR-97", "05/03/97"},
        {"25-DEC-96", "25/12/96"},
        {"01-jan-00", "01/01/00"},
        {"05-XYZ-97", "05/01/97"},
        {"05-MAR", "05/03/"},
        {"", "/01/"},
        // Other programs: unpadded days, four-digit years, German and longer month names.
        {"5-MAR-97", "5/03/97"},
        {"05-MAR-1997", "05/03/1997"},
        {"05-MAI-97", "05/05/97"},
        {"05-Mai-97", "05/05/97"},
        {"05-OKT-97", "05/10/97"},
        {"05-DEZ.-97", "05/12/97"},
        {"05-Jan.-97", "05/01/97"},
        {"05-JUNI-97", "05/06/97"},
        {"05-SEPTEMBER-97", "05/09/97"},
        {"05-MRZ-97", "05/03/97"},
        {"05-M\xC4R-97", "05/03/97"},      // Windows-1252
        {"05-M\xC3\x84RZ-97", "05/03/97"}, // UTF-8
        {"05-m\xC3\xA4rz-97", "05/03/97"},
        {"05-MA-97", "05/01/97"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileDateToSlashed(c.token), c.slashed) << c.token;
    }
}

TEST(FileDateTime, ReadsDateAndTimeFields) {
    struct Case {
        const char* date;
        const char* time;
        std::optional<TDateTime> value;
    };
    // Two-digit years 90–99 read as 19yy and 00–89 as 20yy, so "89" gives 2089. A day or hour out
    // of range, 29 February in a non-leap year, or a missing year gives nullopt instead of a
    // value.
    const Case cases[] = {
        {"05-MAR-97", "14:03:09", At(1997, 3, 5, 14, 3, 9)},
        {"25-DEC-96", "14:03:07", At(1996, 12, 25, 14, 3, 7)},
        {"05-XYZ-97", "00:00:00", At(1997, 1, 5, 0, 0, 0)}, // an unknown month is January
        {"31-DEC-99", "23:59:59", At(1999, 12, 31, 23, 59, 59)},
        {"01-JAN-00", "12:00:00", At(2000, 1, 1, 12, 0, 0)},
        {"01-JAN-89", "12:00:00", At(2089, 1, 1, 12, 0, 0)},
        {"01-JAN-90", "12:00:00", At(1990, 1, 1, 12, 0, 0)},
        {"32-MAR-97", "14:03:09", std::nullopt},
        {"29-FEB-97", "14:03:09", std::nullopt},
        {"05-MAR-97", "25:03:09", std::nullopt},
        {"5-MAR-97", "14:03:09", At(1997, 3, 5, 14, 3, 9)},
        {"05-JAN-01", "08:00:00", At(2001, 1, 5, 8, 0, 0)}, // two-digit years below 90 are 20yy
        {"05-JAN-2001", "08:00:00", At(2001, 1, 5, 8, 0, 0)},
        {"31-M\xC3\x84RZ-2010", "23:59:59", At(2010, 3, 31, 23, 59, 59)},
        {"05-MAR", "14:03:09", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseFileDateTime(c.date, c.time), c.value) << c.date << " " << c.time;
    }
}

TEST(FileDateTime, RoundTrip) {
    // Steps of 13.37 days cover 1990 to 2089, the span where each two-digit year maps back to one
    // century. The fraction also moves the time of day on each step.
    for (TDateTime value = At(1990, 1, 1, 0, 0, 0); value < At(2089, 12, 31, 0, 0, 0); value += 13.37) {
        const std::string text = FileDateTimeText(value);
        // The date is the first nine characters, and the time starts after the space at index 9.
        const auto read = ParseFileDateTime(text.substr(0, 9), text.substr(10));
        ASSERT_TRUE(read.has_value()) << text;
        // Text is compared rather than values, because writing drops milliseconds.
        EXPECT_EQ(FileDateTimeText(*read), text);
    }
}

} // namespace
} // namespace korvane
