/*
 * Tests the text forms of track line styles and waypoint styles. A line style is four digit
 * groups: red, green, blue and ten times the width. Reading clamps each part, and writing
 * multiplies the width back, so a written value reads back the same. A waypoint style is a symbol,
 * then a comma-separated font name, style words, size and colour.
 */
#include "core/settings/style_values.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(LineStyleValueTest, ReadsColourAndWidth) {
    struct Case {
        const char* value;
        TColor color;
        int width;
    };
    // The fourth group is divided by ten with the remainder dropped, so 150 gives 15 and 19 gives
    // 1. Both 1000 and 1009 end up at 100, and any groups after the fourth are ignored.
    const Case cases[] = {
        {"255 0 0 0", RgbColor(255, 0, 0), 100}, // width 0 becomes 100
        {"0 128 255 150", RgbColor(0, 128, 255), 15},
        {"1 2 3 1009", RgbColor(1, 2, 3), 100}, // above 100 becomes 100
        {"1 2 3 1000", RgbColor(1, 2, 3), 100},
        {"1 2 3 19", RgbColor(1, 2, 3), 1},
        {"-1 2x 3 40", RgbColor(1, 2, 3), 4}, // anything but digits and blanks is skipped
        {"  10   20  30   50 7", RgbColor(10, 20, 30), 5},
        {"300 0 999 100", RgbColor(255, 0, 255), 10}, // colour parts stop at 255
    };
    for (const Case& c : cases) {
        const auto style = ParseLineStyleValue(c.value);
        ASSERT_TRUE(style.has_value()) << c.value;
        EXPECT_EQ(style->color, c.color) << c.value;
        EXPECT_EQ(style->width, c.width) << c.value;
    }
    // Fewer than four groups, no digits at all, or a group too large to hold makes the whole value
    // unreadable, so no style comes back.
    for (const char* unreadable : {"", "255 0 0", "a b c d", "1 2 3 99999999999"}) {
        EXPECT_FALSE(ParseLineStyleValue(unreadable).has_value()) << unreadable;
    }
}

TEST(LineStyleValueTest, FallsBackToTheSixteenStandardColours) {
    EXPECT_EQ(FallbackLineStyle(0).color, RgbColor(0, 0, 0));
    EXPECT_EQ(FallbackLineStyle(1).color, RgbColor(128, 0, 0));
    EXPECT_EQ(FallbackLineStyle(7).color, RgbColor(192, 192, 192));
    EXPECT_EQ(FallbackLineStyle(8).color, RgbColor(128, 128, 128)); // palette entry 12
    EXPECT_EQ(FallbackLineStyle(9).color, RgbColor(255, 0, 0));
    EXPECT_EQ(FallbackLineStyle(15).color, RgbColor(255, 255, 255));
    // A fallback style has width 10, which the writer turns into 100.
    EXPECT_EQ(FallbackLineStyle(15).width, 10);
}

TEST(LineStyleValueTest, WritesRedGreenBlueAndTenTimesTheWidth) {
    EXPECT_EQ(FormatLineStyleValue({RgbColor(255, 128, 7), 15}), "255 128 7 150");
    // Width 100 is written as 1000, which reads back as 100, the top of the allowed range.
    const TrackStyle roundTrip = *ParseLineStyleValue(FormatLineStyleValue({RgbColor(1, 2, 3), 100}));
    EXPECT_EQ(roundTrip.color, RgbColor(1, 2, 3));
    EXPECT_EQ(roundTrip.width, 100);
}

TEST(WaypointStyleValueTest, ReadsSymbolFontStylesSizeAndColour) {
    struct Case {
        const char* value;
        int symbol;
        const char* font;
        std::uint8_t styles;
        int size;
        TColor color;
    };
    // A missing or unreadable symbol becomes 1, and a size of 0 or 31 becomes 10 while 30 is kept.
    // A colour of -1 wraps to 0xFFFFFFFF, a non-numeric colour gives 0, and the font name keeps at
    // most 10 characters.
    const Case cases[] = {
        {"3 ARIAL,BoldItalic,8,255,", 3, "ARIAL", kFontBold | kFontItalic, 8, 255},
        // The fields end at the first blank after the symbol.
        {"2 Times New Roman,Bold,9,0,", 2, "Times", 0, 10, 0},
        {"1 Arial,UnderLineStrikeOut,30,16777215,", 1, "Arial", kFontUnderline | kFontStrikeOut, 30,
         16777215},
        // Every style word counts, even beyond the 10 characters a field keeps.
        {"1 Arial,BoldItalicUnderLineStrikeOut,8,0,", 1, "Arial", 15, 8, 0},
        {"x ARIAL,,31,12,", 1, "ARIAL", 0, 10, 12},
        {"12abc Courier,italic,0,-1,", 1, "Courier", kFontItalic, 10, 0xFFFFFFFF},
        {"4 VeryLongFontName,,12,abc,", 4, "VeryLongFo", 0, 12, 0},
        {"5 bold,,7,", 5, "bold", kFontBold, 7, 0}, // the font name is searched too
        {"6", 6, "", 0, 10, 0},
        {"7 ,,,,,extra", 7, "", 0, 10, 0},
    };
    for (const Case& c : cases) {
        const WaypointStyle style = ParseWaypointStyleValue(c.value);
        EXPECT_EQ(style.symbol, c.symbol) << c.value;
        EXPECT_EQ(style.fontName, c.font) << c.value;
        EXPECT_EQ(style.fontStyle, c.styles) << c.value;
        EXPECT_EQ(style.fontSize, c.size) << c.value;
        EXPECT_EQ(style.color, c.color) << c.value;
    }
}

TEST(WaypointStyleValueTest, WritesTheFormTheReaderTakes) {
    WaypointStyle style;
    style.symbol = 3;
    style.fontName = "ARIAL";
    style.fontStyle = kFontBold | kFontItalic;
    style.fontSize = 8;
    style.color = 255;
    // The style words are written with no separators in the order Bold, Italic, UnderLine,
    // StrikeOut, and a trailing comma ends the value.
    EXPECT_EQ(FormatWaypointStyleValue(style), "3 ARIAL,BoldItalic,8,255,");

    style.fontStyle = kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut;
    style.color = 0xFFFFFFFF;
    const std::string value = FormatWaypointStyleValue(style);
    // The largest colour is written unsigned, so reading it back gives the same 32-bit value.
    EXPECT_EQ(value, "3 ARIAL,BoldItalicUnderLineStrikeOut,8,4294967295,");
    const WaypointStyle back = ParseWaypointStyleValue(value);
    EXPECT_EQ(back.fontStyle, style.fontStyle);
    EXPECT_EQ(back.color, style.color);
}

} // namespace
} // namespace korvane
