/*
 * Checks the fixed-capacity string, the conversion between Windows-1252 bytes and UTF-8, and
 * upper-casing that is limited to German letters.
 */
#include "core/base/cp1252.h"
#include "core/base/fixed_string.h"
#include "core/base/german_case.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(FixedString, CutsToCapacity) {
    // Fourteen characters put into a capacity of ten keep the first ten, and assignment cuts the
    // same way.
    FixedString<10> ident("ABCDEFGHIJKLMN");
    EXPECT_EQ(ident.view(), "ABCDEFGHIJ");
    ident = "KIRCHE";
    EXPECT_EQ(ident.size(), 6u);
    EXPECT_EQ(FixedString<3>("").view(), "");
}

TEST(Cp1252, ConvertsBothWays) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"Stra\xDF"
         "e",
         "Straße"},
        {"\xC4rger \xF6"
         "de \xFC"
         "ber",
         "Ärger öde über"},
        {"\x80 5", "€ 5"},
        {"\x84Zitat\x93", "„Zitat“"},
        {"\xB0", "°"},
        {std::string("A\0B", 3), std::string("A\0B", 3)},
    };
    // Each pair must convert both ways, including the string with an embedded NUL, which
    // std::string keeps because it is built with an explicit length.
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, KeepsEveryByteAndReplacesWhatItCannotHold) {
    std::string all;
    // All 256 byte values must survive the trip to UTF-8 and back.
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Utf8ToCp1252("Kraków → Łódź"), "Krak\xF3w ? ?\xF3"
                                             "d?");
    EXPECT_EQ(Utf8ToCp1252("\xFF\xC3"), "\xFF\xC3"); // not UTF-8: taken as it stands

    int replaced = 1; // counts on from what it holds
    // Four characters have no byte here: the arrow, two letters and the emoji. So the count goes
    // from 1 to 5, while the euro sign converts.
    EXPECT_EQ(Utf8ToCp1252("Kraków → Łódź 😀 €", replaced), "Krak\xF3w ? ?\xF3"
                                                           "d? ? \x80");
    EXPECT_EQ(replaced, 5);
}

TEST(UpperCaseGerman, OnlyAsciiLettersAndUmlauts) {
    EXPECT_EQ(UpperCaseGerman("abc xyz"), "ABC XYZ");
    EXPECT_EQ(UpperCaseGerman("\xE4\xF6\xFC"), "\xC4\xD6\xDC");
    EXPECT_EQ(UpperCaseGerman("\xDF\xE9\xE0"), "\xDF\xE9\xE0"); // ß é à stay
    EXPECT_EQ(UpperCaseGerman("Bold,Italic"), "BOLD,ITALIC");
}

} // namespace
} // namespace korvane
