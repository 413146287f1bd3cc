/*
 * Builds the UTF-8 coordinate texts. A pair text for the status bar joins a latitude part and a
 * longitude part, each behind its hemisphere character. A value text for the dialogs gives one
 * value with three degree digits. DM and DMS parts are printed from the degrees, minutes, seconds
 * and thousandths of SplitDegrees. The value texts carry what rounds to 60 into the next unit; the
 * pair texts do not. Sign mode replaces the letters with "+" and "-", and the grid systems give
 * fixed texts.
 */
#include "core/geodesy/coordinate_texts.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/base/number_format.h"
#include "core/geodesy/degree_parts.h"

namespace korvane {

namespace {

constexpr std::string_view kDegreeSign = "°";
constexpr char kSecondsSign = '"';
// Grads run 400 to the circle; the longitude of grads is counted from this meridian.
constexpr double kGonPerDegree = 10.0 / 9.0;
constexpr double kGonZeroMeridian = 2.3377777;

// A latitude of exactly 0 takes the positive character here, while ValueChar gives 0 the negative
// one.
char PairLatitudeChar(double latitude, const HemisphereChars& chars) {
    return latitude < 0 ? chars.negativeLatitude : chars.positiveLatitude;
}

char PairLongitudeChar(double longitude, const HemisphereChars& chars) {
    return longitude < 0 ? chars.negativeLongitude : chars.positiveLongitude;
}

// Only a value above 0 takes the positive character, so 0 gives S or W.
char ValueChar(double value, bool isLatitude, const HemisphereChars& chars) {
    if (isLatitude) {
        return value > 0 ? chars.positiveLatitude : chars.negativeLatitude;
    }
    return value > 0 ? chars.positiveLongitude : chars.negativeLongitude;
}

// The parts of the pair texts are short enough to stay in a string's own buffer.
std::string DegreePart(double degrees, int degreeDigits) {
    std::string part;
    AppendFixed(part, degrees, 6, degreeDigits);
    part += kDegreeSign;
    return part;
}

std::string DmPart(double value, int degreeDigits) {
    const DegreeParts parts = SplitDegrees(value);
    std::string part;
    // DmPart receives the signed value, so the parts are printed as magnitudes and the hemisphere
    // character alone shows the sign.
    AppendInteger(part, std::abs(parts.degrees), degreeDigits);
    part += kDegreeSign;
    AppendFixed(part, DecimalMinutes(parts), 3, 2);
    part += '\'';
    return part;
}

std::string DmsPart(double value, int degreeDigits) {
    const DegreeParts parts = SplitDegrees(value);
    std::string part;
    AppendInteger(part, std::abs(parts.degrees), degreeDigits);
    part += kDegreeSign;
    AppendInteger(part, std::abs(parts.minutes), 2);
    part += '\'';
    AppendInteger(part, std::abs(parts.seconds), 2);
    part += '.';
    // Hundredths are cut, not rounded, so the seconds of the status bar never show 60.
    AppendInteger(part, std::abs(parts.thousandths) / 10, 2);
    part += kSecondsSign;
    return part;
}

// "<latitude char> <latitude part><between><longitude char> <longitude part><after>"
std::string JoinPair(double longitude, double latitude, const HemisphereChars& chars,
                     std::string_view latitudePart, std::string_view between, std::string_view longitudePart,
                     std::string_view after) {
    std::string out;
    // The latitude comes first in the text, although the arguments take the longitude first.
    out += PairLatitudeChar(latitude, chars);
    out += ' ';
    out += latitudePart;
    out += between;
    out += PairLongitudeChar(longitude, chars);
    out += ' ';
    out += longitudePart;
    out += after;
    return out;
}

} // namespace

HemisphereChars HemisphereCharsFor(bool letterMode) {
    if (letterMode) {
        return HemisphereChars{};
    }
    // In sign mode, N and E become "+", and S and W become "-".
    return HemisphereChars{'+', '-', '-', '+'};
}

std::string PairTextDeg(double longitude, double latitude, const HemisphereChars& chars) {
    // Deg pairs use two degree digits for the latitude and three for the longitude, two blanks
    // between them and one blank after.
    return JoinPair(longitude, latitude, chars, DegreePart(std::fabs(latitude), 2), "  ",
                    DegreePart(std::fabs(longitude), 3), " ");
}

std::string PairTextDM(double longitude, double latitude, const HemisphereChars& chars) {
    return JoinPair(longitude, latitude, chars, DmPart(latitude, 2), " ", DmPart(longitude, 3), " ");
}

std::string PairTextDMS(double longitude, double latitude, const HemisphereChars& chars) {
    return JoinPair(longitude, latitude, chars, DmsPart(latitude, 2), "  ", DmsPart(longitude, 3), "");
}

std::string PairTextGon(double longitude, double latitude, const HemisphereChars& chars) {
    // The latitude magnitude is scaled by 10/9. The longitude magnitude is first reduced by
    // kGonZeroMeridian: for example, 11.3377777 gives 9 × 10/9 = 10.
    return JoinPair(longitude, latitude, chars, DegreePart(std::fabs(latitude) * kGonPerDegree, 2), "  ",
                    DegreePart((std::fabs(longitude) - kGonZeroMeridian) * kGonPerDegree, 3), " ");
}

std::string PairTextUtm(double /*longitude*/, double /*latitude*/, const HemisphereChars& /*chars*/) {
    return "UTM nicht vorhanden";
}

std::string PairTextGaussKrueger(double /*longitude*/, double /*latitude*/,
                                 const HemisphereChars& /*chars*/) {
    return "Gauss Krüger nicht vorhanden";
}

std::string PairTextNationalGrid(double /*longitude*/, double /*latitude*/,
                                 const HemisphereChars& /*chars*/) {
    // The Swiss, British and Irish grids all share this one text.
    return "SUI nicht vorhanden";
}

std::string ValueTextDeg(double value, bool isLatitude, const HemisphereChars& chars) {
    std::string out;
    out += ValueChar(value, isLatitude, chars);
    out += ' ';
    out += DegreePart(std::fabs(value), 3);
    return out;
}

std::string ValueTextDM(double value, bool isLatitude, const HemisphereChars& chars) {
    // The parts are split from the magnitude; ValueChar still sees the signed value.
    const DegreeParts parts = SplitDegrees(std::fabs(value));
    int degrees = parts.degrees;
    std::string minutes;
    // Seconds and thousandths become a fraction of a minute: 12 minutes, 30 seconds and 500
    // thousandths give 12 + 0.5 + 0.008333 = 12.508333.
    AppendFixed(minutes, parts.minutes + parts.seconds / 60.0 + parts.thousandths / 60000.0, 3, 2);
    // Minutes that round to 60 go into the degrees: the dialogs read their own texts back,
    // and "60.000'" would be refused there.
    if (minutes == "60.000") {
        ++degrees;
        minutes = "00.000";
    }
    std::string out;
    out += ValueChar(value, isLatitude, chars);
    out += ' ';
    AppendInteger(out, degrees, 3);
    out += kDegreeSign;
    out += ' ';
    out += minutes;
    out += '\'';
    return out;
}

std::string ValueTextDMS(double value, bool isLatitude, const HemisphereChars& chars) {
    DegreeParts parts = SplitDegrees(std::fabs(value));
    // Seconds that would show as 60.00 go into the minutes, and 60 minutes into the degrees.
    if (parts.seconds * 1000 + parts.thousandths >= 59'995) {
        ++parts.minutes;
        parts.seconds = 0;
        parts.thousandths = 0;
    }
    if (parts.minutes == 60) {
        ++parts.degrees;
        parts.minutes = 0;
    }
    std::string out;
    out += ValueChar(value, isLatitude, chars);
    out += ' ';
    AppendInteger(out, parts.degrees, 3);
    out += kDegreeSign;
    out += ' ';
    AppendInteger(out, parts.minutes, 2);
    out += "' ";
    AppendFixed(out, DecimalSeconds(parts), 2, 2);
    out += kSecondsSign;
    return out;
}

std::string AngleSecondsText(int seconds) {
    const ArcSecondParts parts = SplitArcSeconds(seconds);
    // The sign is written once before the degrees, so -600 still reads "-0° 10' " with zero
    // degrees.
    std::string out = parts.negative ? "-" : "";
    AppendInteger(out, parts.degrees);
    out += kDegreeSign;
    out += ' ';
    // Minutes are printed whenever seconds are, so an amount with seconds but no whole minute
    // still shows "0' ".
    if (parts.minutes != 0 || parts.seconds != 0) {
        AppendInteger(out, parts.minutes);
        out += "' ";
    }
    if (parts.seconds != 0) {
        AppendInteger(out, parts.seconds);
        out += kSecondsSign;
    }
    return out;
}

} // namespace korvane
