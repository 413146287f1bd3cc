/*
 * Checks that text is read as a number only in plain decimal form, with the whole text consumed.
 */
#include "core/base/real_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(RealTextTest, ReadsOnlyThePlainForm) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // These are accepted: a sign, a bare leading or trailing point, and an exponent with a sign
    // and leading zeros. Blanks, words such as nan or inf, hex, a comma, trailing letters and a
    // value beyond a double all give nullopt.
    const Case cases[] = {
        {"2.5", 2.5},
        {"-2.5", -2.5},
        {"+2.5", 2.5},
        {" 2.73490000000000E-0005", std::nullopt}, // blanks belong to the caller
        {"2.73490000000000E-0005", 2.7349e-5},
        {"1e3", 1000.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"0", 0.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"+-1", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"1e400", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRealText(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace korvane
