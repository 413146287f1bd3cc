/*
 * Checks ParseGpxTime, which turns GPX time text into a TDateTime in UTC, and AppendGpxTime, which
 * writes such a value back as text. Every text that is written must parse back to the same value.
 */
#include "core/files/gpx_time.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace korvane {
namespace {

// The millisecond defaults to 0, so whole-second times need not give it.
TDateTime At(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
    return *EncodeDateTime({year, month, day, hour, minute, second, millisecond});
}

TEST(GpxTime, ReadsUtcOffsetsAndFractions) {
    struct Case {
        const char* text;
        std::optional<TDateTime> value;
    };
    // An offset is taken away to reach UTC: 16:03:07+02:00 gives 14:03:07, and 08:33:07-0530 gives
    // 14:03:07 by adding 5 h 30 min. Fractions round to the nearest millisecond, so .12345 gives
    // 123 and .9996 gives 1000, which carries into the next day.
    const Case cases[] = {
        {"1996-12-25T14:03:07Z", At(1996, 12, 25, 14, 3, 7)},
        {"1996-12-25T14:03:07", At(1996, 12, 25, 14, 3, 7)}, // no zone: taken as UTC
        {"1996-12-25T16:03:07+02:00", At(1996, 12, 25, 14, 3, 7)},
        {"1996-12-25T08:33:07-0530", At(1996, 12, 25, 14, 3, 7)},
        {"2000-01-01T01:00:00+02:00", At(1999, 12, 31, 23, 0, 0)}, // the offset moves the day back
        {"2024-05-01T12:34:56.25Z", At(2024, 5, 1, 12, 34, 56, 250)},
        {"2024-05-01T12:34:56.12345Z", At(2024, 5, 1, 12, 34, 56, 123)},
        {"2024-05-01T23:59:59.9996Z", At(2024, 5, 2, 0, 0, 0)}, // rounds into the next day
        {"1899-12-29T06:00:00Z", At(1899, 12, 29, 6, 0, 0)},    // before day 0
        {"0001-01-01T00:00:00Z", At(1, 1, 1, 0, 0, 0)},
        {"2024-02-30T00:00:00Z", std::nullopt},
        {"2024-05-01T24:00:00Z", std::nullopt},
        {"2024-05-01 12:34:56Z", std::nullopt},
        {"2024-05-01T12:34Z", std::nullopt},
        {"2024-05-01T12:34:56.Z", std::nullopt},
        {"2024-05-01T12:34:56+2", std::nullopt},
        {"2024-05-01T12:34:56Zjunk", std::nullopt},
        {"0001-01-01T00:30:00+01:00", std::nullopt}, // UTC falls before the year 1
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseGpxTime(c.text), c.value) << c.text;
    }
}

TEST(GpxTime, WritesUtcWithMillisecondsOnlyWhenThere) {
    struct Case {
        TDateTime value;
        const char* text; // nullptr: no text
    };
    const Case cases[] = {
        {At(1996, 12, 25, 14, 3, 7), "1996-12-25T14:03:07Z"},
        {At(2024, 5, 1, 12, 34, 56, 250), "2024-05-01T12:34:56.250Z"},
        {At(1899, 12, 29, 6, 0, 0), "1899-12-29T06:00:00Z"},
        {At(9999, 12, 31, 23, 59, 59), "9999-12-31T23:59:59Z"},
        {3.0e6, nullptr},
        {-1.0e9, nullptr},
    };
    for (const Case& c : cases) {
        // Starting from "x" checks that the time is appended rather than written over, and that
        // nothing is added when the call returns false.
        std::string text = "x";
        EXPECT_EQ(AppendGpxTime(text, c.value), c.text != nullptr);
        EXPECT_EQ(text, std::string("x") + (c.text != nullptr ? c.text : ""));
        if (c.text != nullptr) {
            EXPECT_EQ(ParseGpxTime(c.text), c.value) << "read back";
        }
    }
}

} // namespace
} // namespace korvane
