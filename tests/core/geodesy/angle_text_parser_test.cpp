/*
 * Checks ParseAngleText, which reads a typed latitude or longitude in degrees. It accepts signs,
 * hemisphere letters and degree, minute and second marks, with the decimal separator named by the
 * caller, and returns nullopt for text it refuses. The second test feeds in each text that the
 * display functions write and expects the value back within the shown precision.
 */
#include "core/geodesy/angle_text_parser.h"

#include <string>

#include <gtest/gtest.h>

#include "core/geodesy/coordinate_texts.h"

namespace korvane {
namespace {

TEST(AngleTextParser, ReadsTypedAngles) {
    struct Case {
        std::string text;
        bool isLatitude;
        char separator;
        std::optional<double> value;
    };
    // Worked examples. "S 047° 39' 15.48\"" is 15.48/60 plus 39, over 60, added to 47, then
    // negated for S. "47/30/36" is 47 + 30/60 + 36/3600 = 47.51. A letter must fit the axis, so E
    // or W on a latitude and N or S on a longitude are refused. Minutes or seconds of 60 are
    // refused too.
    const Case cases[] = {
        {"47.5", true, '.', 47.5},
        {"47,5", true, ',', 47.5},
        {"47,5", true, '.', std::nullopt}, // the other separator is refused
        {"47.5", true, ',', std::nullopt},
        {"47 30", true, '.', 4730}, // blanks are skipped; the caller's range check refuses it
        {"-47.5", true, '.', -47.5},
        {"+47.5", true, '.', 47.5},
        {"47.5S", true, '.', -47.5},
        {"N 047.654300°", true, '.', 47.6543},
        {"- 047.654300°", true, '.', -47.6543},
        {"N 047° 39.258'", true, '.', 47 + 39.258 / 60},
        {"S 047° 39' 15.48\"", true, '.', -(47 + (15.48 / 60 + 39) / 60)},
        {"W 009° 30' 00.00\"", false, '.', -9.5},
        {"E 009\xB0 30'", false, '.', 9.5}, // the Windows-1252 degree sign
        {"47/30/36", true, '.', 47.51},
        {"47:30", true, '.', 47.5},
        {"47°", true, '.', 47},
        {"47°30'", true, '.', 47.5},
        {"47° 30' 36\" 12", true, '.', 47.51}, // digits after the seconds sign are dropped
        {"47°59.999'", true, '.', 47 + 59.999 / 60},
        {std::string(300, '0') + "5", true, '.', 5},
        // Refused.
        {"", true, '.', std::nullopt},
        {"   ", true, '.', std::nullopt},
        {"N 047° 60' 00.00\"", true, '.', std::nullopt},
        {"47°60'", true, '.', std::nullopt},
        {"47°30'60\"", true, '.', std::nullopt},
        {"E 009°", true, '.', std::nullopt},
        {"W 9.5", true, '.', std::nullopt},
        {"N 47.5", false, '.', std::nullopt},
        {"S 47.5", false, '.', std::nullopt},
        {"°30", true, '.', std::nullopt},
        {"47°30'\"", true, '.', std::nullopt},
        {"47.5.5", true, '.', std::nullopt},
        {".", true, '.', std::nullopt},
        {"°'\"", true, '.', std::nullopt},
        {"abc", true, '.', std::nullopt},
        {std::string(400, '9'), true, '.', std::nullopt}, // beyond any real
    };
    // The ASSERT on presence stops the case before an empty optional would be dereferenced.
    for (const auto& c : cases) {
        const auto value = ParseAngleText(c.text, c.isLatitude, c.separator);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.text;
        }
    }
}

TEST(AngleTextParser, ReadsBackEveryValueText) {
    struct Form {
        ValueTextProc valueText;
        double shownPrecision; // degrees
    };
    // Each precision is half the last shown digit: 6 decimals of a degree, 3 of a minute
    // (0.5e-3/60 degrees) and 2 of a second (0.5e-2/3600 degrees).
    const Form forms[] = {{ValueTextDeg, 0.5e-6}, {ValueTextDM, 0.5e-3 / 60}, {ValueTextDMS, 0.5e-2 / 3600}};
    const double values[] = {0,        47.6543,    -47.6543, 9.1701,           -9.5,
                             89.99999, -179.99999, 0.00001,  47.99999888888889};
    for (const bool letters : {true, false}) {
        for (const auto& form : forms) {
            for (const double value : values) {
                for (const bool isLatitude : {true, false}) {
                    // HemisphereCharsFor gives letters or signs, so each form is read back with
                    // N/S/E/W and with +/-.
                    const std::string text = form.valueText(value, isLatitude, HemisphereCharsFor(letters));
                    const auto read = ParseAngleText(text, isLatitude, '.');
                    ASSERT_TRUE(read.has_value()) << text;
                    // The factor 1.000001 leaves room for floating error when a value lies exactly
                    // half a digit away.
                    EXPECT_NEAR(*read, value, form.shownPrecision * 1.000001) << text;
                }
            }
        }
    }
}

} // namespace
} // namespace korvane
