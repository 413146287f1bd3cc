/*
 * Tests two values. The window placement value is read as the digit runs of four groups plus a
 * final state character. The screen size value is two positive real numbers, written back rounded
 * to whole numbers.
 */
#include <gtest/gtest.h>

#include "core/settings/screen_size_value.h"
#include "core/settings/window_value.h"

namespace korvane {
namespace {

TEST(WindowValueTest, ReadsTheDigitsOfFourGroupsAndTheLastCharacterAsState) {
    struct Case {
        const char* value;
        int left, top, width, height;
        bool maximized;
        bool hasPosition;
    };
    // Signs and letters are dropped inside a group, so -8 reads as 8 and x2y0 as 20. A left of 0
    // or a missing height leaves no position, and a group too large is held at the largest int.
    const Case cases[] = {
        {"10 20 800 600 0", 10, 20, 800, 600, false, true},
        {"10 20 800 600 1", 10, 20, 800, 600, true, true},
        {"-8 x2y0 800 600 0", 8, 20, 800, 600, false, true}, // only digits count
        {"0 20 800 600 0", 0, 20, 800, 600, false, false},
        {"10 20 800 601", 10, 20, 800, 601, true, true}, // the last character is the state
        {"10  20   800 600 0", 10, 20, 800, 600, false, true},
        {"10 20 800", 10, 20, 800, 0, false, false},
        {"Error", 0, 0, 0, 0, false, false},
        {"", 0, 0, 0, 0, false, false},
        {"1 1 99999999999 5 0", 1, 1, 2147483647, 5, false, true},
    };
    for (const Case& c : cases) {
        const WindowPlacement placement = ParseWindowValue(c.value);
        EXPECT_EQ(placement.left, c.left) << c.value;
        EXPECT_EQ(placement.top, c.top) << c.value;
        EXPECT_EQ(placement.width, c.width) << c.value;
        EXPECT_EQ(placement.height, c.height) << c.value;
        EXPECT_EQ(placement.maximized, c.maximized) << c.value;
        EXPECT_EQ(placement.HasPosition(), c.hasPosition) << c.value;
    }
}

TEST(WindowValueTest, WritesFourNumbersAndTheState) {
    EXPECT_EQ(FormatWindowValue({10, 20, 800, 600, false}), "10 20 800 600 0");
    // Negative coordinates and the maximized state are written as they stand.
    EXPECT_EQ(FormatWindowValue({-8, -8, 1936, 1056, true}), "-8 -8 1936 1056 1");
}

TEST(ScreenSizeValueTest, ReadsTwoPositiveReals) {
    const auto size = ParseScreenSizeValue("339.5 271");
    ASSERT_TRUE(size.has_value());
    EXPECT_DOUBLE_EQ(size->width, 339.5);
    EXPECT_DOUBLE_EQ(size->height, 271.0);
    // A comma decimal, a zero, negative or infinite part, or a missing or non-numeric second
    // number makes the value unusable.
    for (const char* unusable :
         {"E", "", "339", "0 271", "339 0", "339 abc", "339,5 271", "-339 271", "inf 1"}) {
        EXPECT_FALSE(ParseScreenSizeValue(unusable).has_value()) << unusable;
    }
}

TEST(ScreenSizeValueTest, WritesTwoRoundedWholeNumbers) {
    // 338.6666 rounds to 339 and 270.9 to 271.
    EXPECT_EQ(FormatScreenSizeValue({338.6666, 270.9}), "339 271");
    EXPECT_EQ(FormatScreenSizeValue({338.5, 271.5}), "338 272"); // halves to even
}

} // namespace
} // namespace korvane
