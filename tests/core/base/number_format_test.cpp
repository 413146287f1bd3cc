/*
 * Checks the text formatting of numbers: patterns made of 0, # and grouping commas, fixed decimals
 * with padded integer parts, padded and right-aligned integers, scientific forms, and decimals for
 * values stored as 6-byte reals. Each test pairs inputs with the exact text expected, so the cases
 * also pin down the rounding rules: a half as stored rounds away from zero, and a value that
 * rounds to zero loses its minus sign.
 */
#include "core/base/number_format.h"

#include <cmath>
#include <string>

#include "core/base/real48.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(NumberFormat, Patterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // A 0 in the pattern pads to its digit count while # drops leading zeros, so 0 with "###"
    // gives empty text; a pattern ending in e+00 writes the mantissa with the pattern's decimals
    // and a signed two-digit exponent, and 9.9999996 carries into 1.000000e+01.
    const Case cases[] = {
        {7, "00", "07"},
        {123, "00", "123"},
        {9, "000", "009"},
        {39.258, "00.000", "39.258"},
        {5.5, "00.000", "05.500"},
        {59.9996, "00.000", "60.000"},
        {47.6543, "00.000000", "47.654300"},
        {9.1701, "000.000000", "009.170100"},
        {0.125, "0.00", "0.13"}, // an exact half rounds away from zero
        {-0.125, "0.00", "-0.13"},
        {2.675, "0.00", "2.67"},  // 2.675 is stored just below the half
        {-0.001, "0.00", "0.00"}, // rounds to zero: no minus sign
        {12, "###", "12"},
        {0, "###", ""},
        {12.4, "###", "12"},
        {25000, "#,###,###,###", "25.000"},
        {1234567, "#,###,###,###", "1.234.567"},
        {999, "#,###,###,###", "999"},
        {1234567890123, "###,###,###,###", "1.234.567.890.123"},
        {0.0125, "0.000000e+00", "1.250000e-02"},
        {0, "0.000000e+00", "0.000000e+00"},
        {-123456789, "0.000000e+00", "-1.234568e+08"},
        {0.0, "0.00000e+00", "0.00000e+00"},
        {150.5, "0.00000e+00", "1.50500e+02"},
        {0.001953125, "0.00000e+00", "1.95313e-03"}, // exact half at the last digit
        {9.9999996, "0.000000e+00", "1.000000e+01"},
    };
    for (const auto& c : cases) {
        // The third argument is the thousands separator, which is why 25000 under a grouping
        // pattern comes out as 25.000 while the pattern's decimal point stays a point.
        EXPECT_EQ(FormatPattern(c.value, c.pattern, "."), c.text) << c.value << " " << c.pattern;
    }
}

TEST(NumberFormat, ThousandsSeparatorComesFromTheCaller) {
    EXPECT_EQ(FormatPattern(1234567, "#,###,###,###", ","), "1,234,567");
    EXPECT_EQ(FormatPattern(1234567, "#,###,###,###", "\u00A0"), "1\u00A0234\u00A0567");
}

TEST(NumberFormat, DecimalSeparatorComesFromTheCallerWhenGiven) {
    // The fourth argument replaces the decimal point: 1234.56 rounds to 1234.6 and is written
    // 1.234,6, and 1234.5 in the e pattern becomes 1,23e+03.
    EXPECT_EQ(FormatPattern(1234.56, "#,##0.0", ".", ","), "1.234,6");
    EXPECT_EQ(FormatPattern(-0.04, "#,##0.0", ".", ","), "0,0");
    EXPECT_EQ(FormatPattern(0.5, "#,##0", ".", ","), "1");
    EXPECT_EQ(FormatPattern(1234.5, "0.00e+00", ".", ","), "1,23e+03");
}

TEST(NumberFormat, Fixed) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 12.5 gives 13 and 13.5 gives 14, so halves go away from zero rather than to the even digit.
    const Case cases[] = {
        {12.5, 0, "13"},
        {13.5, 0, "14"},
        {-12.5, 0, "-13"},
        {12.49, 0, "12"},
        {3.14159, 2, "3.14"},
        {1609.344, 2, "1609.34"},
        {0.004, 2, "0.00"},
        {-0.004, 2, "0.00"},
        {47.6543, 7, "47.6543000"},
        {59.9999951, 5, "60.00000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
    // Values that are not finite are written as upper-case words, with a sign for negative
    // infinity.
    EXPECT_EQ(FormatFixed(NAN, 2), "NAN");
    EXPECT_EQ(FormatFixed(-INFINITY, 2), "-INF");
}

TEST(NumberFormat, AppendPadsTheIntegerPartAfterRounding) {
    struct Case {
        double value;
        int decimals;
        int minIntegerDigits;
        const char* text;
    };
    // The minimum counts integer digits after rounding, so 9.99999996 becomes 10.0000000 and needs
    // no padding; a minus sign goes before the zeros, as in -001.486420.
    const Case cases[] = {
        {7.1, 7, 2, "07.1000000"},
        {47.6543, 7, 2, "47.6543000"},
        {9.1701, 7, 3, "009.1701000"},
        {9.99999996, 7, 2, "10.0000000"}, // padded after rounding, never "010.0000000"
        {99.99999999, 7, 3, "100.0000000"},
        {-1.4864196, 6, 3, "-001.486420"},
        {-0.0000001, 6, 3, "000.000000"}, // rounds to zero: no minus sign
        {0.125, 2, 2, "00.13"},
        {123.4, 1, 2, "123.4"},
        {5.0, 0, 3, "005"},
    };
    for (const auto& c : cases) {
        std::string out = "N";
        AppendFixed(out, c.value, c.decimals, c.minIntegerDigits);
        EXPECT_EQ(out, std::string("N") + c.text) << c.value;
    }
    std::string out;
    // 1e300 with two decimals takes 301 integer digits, a point and two decimals, 304 characters,
    // and all 120 requested decimals are written below, so long results are not cut.
    AppendFixed(out, 1e300, 2, 1);
    EXPECT_EQ(out.size(), 304u);
    out.clear();
    AppendFixed(out, 1.0, 120, 1);
    EXPECT_EQ(out, "1." + std::string(120, '0'));
}

// A stored 6-byte real is written with as few decimals from the least asked on as give it back.
TEST(NumberFormat, AppendReal48FixedReadsBackAsTheStoredValue) {
    struct Case {
        double value;
        int minDecimals;
        const char* text;
    };
    // A value built from 47, 39/60 and 15.479/3600 and rounded to a 6-byte real needs ten decimals
    // to read back, one more than the nine asked for.
    const double fromSeconds = RoundReal48(47.0 + 39.0 / 60.0 + 15.479 / 3600.0);
    const Case cases[] = {
        {RoundReal48(47.6543), 9, "47.654300000"},
        {RoundReal48(-70.6483), 9, "-70.648300000"},
        {fromSeconds, 9, "47.6542997222"},
        {RoundReal48(50.0), 0, "50"},
        {RoundReal48(0.1), 0, "0.1"},
        {RoundReal48(1.0 / 3.0), 0, "0.3333333333335"},
    };
    for (const Case& c : cases) {
        std::string out = ">";
        AppendReal48Fixed(out, c.value, c.minDecimals);
        EXPECT_EQ(out, std::string(">") + c.text);
        // This round trip is the rule under test: the written text, parsed and rounded to a 6-byte
        // real again, must equal the stored value, which for 1/3 takes 13 decimals.
        EXPECT_EQ(RoundReal48(std::stod(out.substr(1))), c.value) << out;
    }
}

TEST(NumberFormat, AppendInteger) {
    struct Case {
        std::int64_t value;
        int minDigits;
        const char* text;
    };
    // The minimum counts digits without the sign, so -5 with 3 gives -005, and the lowest 64-bit
    // value is written in full.
    const Case cases[] = {
        {7, 2, "07"},
        {97, 2, "97"},
        {123, 2, "123"},
        {0, 2, "00"},
        {-5, 3, "-005"},
        {0, 1, "0"},
        {-9223372036854775807 - 1, 1, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        std::string out = ">";
        AppendInteger(out, c.value, c.minDigits);
        EXPECT_EQ(out, std::string(">") + c.text) << c.value;
    }
}

TEST(NumberFormat, AppendIntegerRightAligned) {
    struct Case {
        std::int64_t value;
        int width;
        const char* text;
    };
    // The width counts the sign and is only a minimum: -32768 takes six characters in a width of
    // 5, and width 0 adds no spaces.
    const Case cases[] = {
        {412, 5, "  412"}, {-9999, 5, "-9999"}, {-32768, 5, "-32768"}, {0, 5, "    0"},
        {103, 3, "103"},   {7, 3, "  7"},       {12, 0, "12"},
    };
    for (const auto& c : cases) {
        std::string out = ">";
        AppendIntegerRightAligned(out, c.value, c.width);
        EXPECT_EQ(out, std::string(">") + c.text) << c.value;
    }
}

TEST(NumberFormat, RealField23) {
    // In each case the field is 23 characters: a sign column (space when positive), one digit, a
    // point, 14 decimals, E and a signed four-digit exponent.
    EXPECT_EQ(FormatRealField23(2.7349e-5), " 2.73490000000000E-0005");
    EXPECT_EQ(FormatRealField23(-3.6e-5), "-3.60000000000000E-0005");
    EXPECT_EQ(FormatRealField23(9.1701), " 9.17010000000000E+0000");
    EXPECT_EQ(FormatRealField23(0.0), " 0.00000000000000E+0000");
    EXPECT_EQ(FormatRealField23(47.6543), " 4.76543000000000E+0001");
    EXPECT_EQ(FormatRealField23(12345.0).size(), 23u);
}

} // namespace
} // namespace korvane
