/*
 * Checks the text forms of coordinates. These are pair texts for a longitude and latitude, value
 * texts for one angle, the hemisphere characters in letter or sign mode, and a text for a whole
 * number of seconds. The pair and value functions share one signature within each kind, so the
 * cases list them side by side as function pointers. The cases pin the edges: pair and value texts
 * put zero in different hemispheres, and they carry seconds and minutes differently.
 */
#include "core/geodesy/coordinate_texts.h"

#include <gtest/gtest.h>

#include "core/base/real48.h"

namespace korvane {
namespace {

// The order is north, south, west, east. Sign mode maps these to '+', '-', '-', '+', and a default
// HemisphereChars equals the letters.
const HemisphereChars kLetters = HemisphereCharsFor(true);
const HemisphereChars kSigns = HemisphereCharsFor(false);

TEST(HemisphereChars, LettersOrSigns) {
    EXPECT_EQ(kLetters, (HemisphereChars{'N', 'S', 'W', 'E'}));
    EXPECT_EQ(kSigns, (HemisphereChars{'+', '-', '-', '+'}));
    EXPECT_EQ(HemisphereChars{}, kLetters);
}

TEST(CoordinateTexts, PairTexts) {
    struct Case {
        PairTextProc pairText;
        double longitude, latitude;
        // chars refers to the namespace constants, which outlive the case array.
        const HemisphereChars& chars;
        const char* text;
    };
    const double lat = RoundReal48(47.6543);
    const double lon = RoundReal48(9.1701);
    // The same position gives other numbers in the Gon form than in Deg. Longitude 1.0 at latitude
    // 0 even shows as "E -001.486420°".
    const Case cases[] = {
        {PairTextDeg, lon, lat, kLetters, "N 47.654300°  E 009.170100° "},
        {PairTextDM, lon, lat, kLetters, "N 47°39.258' E 009°10.206' "},
        {PairTextDMS, lon, lat, kLetters, "N 47°39'15.47\"  E 009°10'12.36\""},
        {PairTextGon, lon, lat, kLetters, "N 52.949222°  E 007.591469° "},
        {PairTextGon, 1.0, 0.0, kLetters, "N 00.000000°  E -001.486420° "},
        {PairTextDeg, -lon, -lat, kLetters, "S 47.654300°  W 009.170100° "},
        {PairTextDeg, -lon, -lat, kSigns, "- 47.654300°  - 009.170100° "},
        {PairTextDMS, -9.5, -0.5, kLetters, "S 00°30'00.00\"  W 009°30'00.00\""},
        // 0 and -0 count as north and east here.
        {PairTextDeg, 0.0, 0.0, kLetters, "N 00.000000°  E 000.000000° "},
        {PairTextDM, -0.0, -0.0, kLetters, "N 00°00.000' E 000°00.000' "},
        {PairTextDeg, 180.0, -90.0, kLetters, "S 90.000000°  E 180.000000° "},
        // Seconds are cut to hundredths, so 59.995 stays below the next minute here...
        {PairTextDMS, 47.99999888888889, 47.99999888888889, kLetters, "N 47°59'59.99\"  E 047°59'59.99\""},
        // ...while the minutes of the DM form round up without a carry.
        {PairTextDM, 47.99999888888889, 47.99999888888889, kLetters, "N 47°60.000' E 047°60.000' "},
        {PairTextUtm, lon, lat, kLetters, "UTM nicht vorhanden"},
        {PairTextGaussKrueger, lon, lat, kLetters, "Gauss Krüger nicht vorhanden"},
        {PairTextNationalGrid, lon, lat, kLetters, "SUI nicht vorhanden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.pairText(c.longitude, c.latitude, c.chars), c.text) << c.longitude << " " << c.latitude;
    }
}

TEST(CoordinateTexts, ValueTexts) {
    struct Case {
        ValueTextProc valueText;
        double value;
        bool isLatitude;
        const HemisphereChars& chars;
        const char* text;
    };
    const double lat = RoundReal48(47.6543);
    // Value texts pad latitude degrees to three digits ("047"), while pair texts use two ("47").
    const Case cases[] = {
        {ValueTextDeg, lat, true, kLetters, "N 047.654300°"},
        {ValueTextDM, lat, true, kLetters, "N 047° 39.258'"},
        {ValueTextDMS, lat, true, kLetters, "N 047° 39' 15.48\""},
        {ValueTextDeg, -lat, true, kSigns, "- 047.654300°"},
        {ValueTextDMS, -9.5, false, kLetters, "W 009° 30' 00.00\""},
        {ValueTextDeg, 9.5, false, kSigns, "+ 009.500000°"},
        // 0 counts as south and west here.
        {ValueTextDeg, 0.0, true, kLetters, "S 000.000000°"},
        {ValueTextDM, 0.0, false, kLetters, "W 000° 00.000'"},
        // Seconds of 59.995 and more carry into the minutes, and 60 minutes into the degrees.
        {ValueTextDMS, 47.99999888888889, true, kLetters, "N 048° 00' 00.00\""},
        {ValueTextDMS, 47.66666544, true, kLetters, "N 047° 40' 00.00\""},
        {ValueTextDMS, 47.6666651, true, kLetters, "N 047° 39' 59.99\""},
        {ValueTextDMS, 0.9999999999999999, true, kLetters, "N 001° 00' 00.00\""},
        {ValueTextDM, 47.99999888888889, true, kLetters, "N 048° 00.000'"},
        {ValueTextDM, 47.9999915, true, kLetters, "N 047° 59.999'"},
        {ValueTextDM, 0.9999999999999999, false, kLetters, "E 001° 00.000'"},
        {ValueTextDeg, 179.9999999, false, kLetters, "E 180.000000°"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.valueText(c.value, c.isLatitude, c.chars), c.text) << c.value;
    }
}

TEST(CoordinateTexts, AngleSeconds) {
    // The seconds split into degrees, minutes and seconds, for example 7325 = 2*3600 + 2*60 + 5.
    // Zero trailing parts are left out, but a zero minute stays when seconds follow: 3601 gives
    // "1° 0' 1\"". Degrees always show.
    const std::pair<int, const char*> cases[] = {
        {0, "0° "},
        {3600, "1° "},
        {5400, "1° 30' "},
        {90, "0° 1' 30\""},
        {3601, "1° 0' 1\""},
        {7325, "2° 2' 5\""},
        {648000, "180° "},
        {60, "0° 1' "},
        // West and south of zero the sign stands once, before the degrees.
        {-600, "-0° 10' "},
        {-4230, "-1° 10' 30\""},
        {-30, "-0° 0' 30\""},
        {-648000, "-180° "},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(AngleSecondsText(seconds), text) << seconds;
    }
}

} // namespace
} // namespace korvane
