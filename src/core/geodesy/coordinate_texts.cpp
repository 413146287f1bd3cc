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

char PairLatitudeChar(double latitude, const HemisphereChars& chars) {
    return latitude < 0 ? chars.negativeLatitude : chars.positiveLatitude;
}

char PairLongitudeChar(double longitude, const HemisphereChars& chars) {
    return longitude < 0 ? chars.negativeLongitude : chars.positiveLongitude;
}

char ValueChar(double value, bool isLatitude, const HemisphereChars& chars) {
    if (isLatitude) {
        return value > 0 ? chars.positiveLatitude : chars.negativeLatitude;
    }
    return value > 0 ? chars.positiveLongitude : chars.negativeLongitude;
}

// Minutes with their fraction, as the DM texts show them.
double DecimalMinutes(const DegreeParts& parts) {
    return std::fabs(parts.minutes + (parts.seconds + parts.thousandths / 1000.0) / 60.0);
}

void AppendDmPart(std::string& out, double value, int degreeDigits) {
    const DegreeParts parts = SplitDegrees(value);
    AppendInteger(out, std::abs(parts.degrees), degreeDigits);
    out += kDegreeSign;
    AppendFixed(out, DecimalMinutes(parts), 3, 2);
    out += '\'';
}

void AppendDmsPart(std::string& out, double value, int degreeDigits) {
    const DegreeParts parts = SplitDegrees(value);
    AppendInteger(out, std::abs(parts.degrees), degreeDigits);
    out += kDegreeSign;
    AppendInteger(out, std::abs(parts.minutes), 2);
    out += '\'';
    AppendInteger(out, std::abs(parts.seconds), 2);
    out += '.';
    // Hundredths are cut, not rounded, so the seconds of the status bar never show 60.
    AppendInteger(out, std::abs(parts.thousandths) / 10, 2);
    out += kSecondsSign;
}

} // namespace

HemisphereChars HemisphereCharsFor(bool letterMode) {
    if (letterMode) {
        return HemisphereChars{};
    }
    return HemisphereChars{'+', '-', '-', '+'};
}

std::string PairTextDeg(double longitude, double latitude, const HemisphereChars& chars) {
    std::string out;
    out += PairLatitudeChar(latitude, chars);
    out += ' ';
    AppendFixed(out, std::fabs(latitude), 6, 2);
    out += kDegreeSign;
    out += "  ";
    out += PairLongitudeChar(longitude, chars);
    out += ' ';
    AppendFixed(out, std::fabs(longitude), 6, 3);
    out += kDegreeSign;
    out += ' ';
    return out;
}

std::string PairTextDM(double longitude, double latitude, const HemisphereChars& chars) {
    std::string out;
    out += PairLatitudeChar(latitude, chars);
    out += ' ';
    AppendDmPart(out, latitude, 2);
    out += ' ';
    out += PairLongitudeChar(longitude, chars);
    out += ' ';
    AppendDmPart(out, longitude, 3);
    out += ' ';
    return out;
}

std::string PairTextDMS(double longitude, double latitude, const HemisphereChars& chars) {
    std::string out;
    out += PairLatitudeChar(latitude, chars);
    out += ' ';
    AppendDmsPart(out, latitude, 2);
    out += "  ";
    out += PairLongitudeChar(longitude, chars);
    out += ' ';
    AppendDmsPart(out, longitude, 3);
    return out;
}

std::string PairTextGon(double longitude, double latitude, const HemisphereChars& chars) {
    std::string out;
    out += PairLatitudeChar(latitude, chars);
    out += ' ';
    AppendFixed(out, std::fabs(latitude) * kGonPerDegree, 6, 2);
    out += kDegreeSign;
    out += "  ";
    out += PairLongitudeChar(longitude, chars);
    out += ' ';
    AppendFixed(out, (std::fabs(longitude) - kGonZeroMeridian) * kGonPerDegree, 6, 3);
    out += kDegreeSign;
    out += ' ';
    return out;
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
    return "SUI nicht vorhanden";
}

std::string ValueTextDeg(double value, bool isLatitude, const HemisphereChars& chars) {
    std::string out;
    out += ValueChar(value, isLatitude, chars);
    out += ' ';
    AppendFixed(out, std::fabs(value), 6, 3);
    out += kDegreeSign;
    return out;
}

std::string ValueTextDM(double value, bool isLatitude, const HemisphereChars& chars) {
    const DegreeParts parts = SplitDegrees(std::fabs(value));
    int degrees = parts.degrees;
    std::string minutes;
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
    AppendFixed(out, parts.seconds + parts.thousandths / 1000.0, 2, 2);
    out += kSecondsSign;
    return out;
}

std::string AngleSecondsText(int seconds) {
    std::string out;
    AppendInteger(out, seconds / 3600);
    out += kDegreeSign;
    out += ' ';
    if (seconds % 3600 != 0) {
        AppendInteger(out, seconds % 3600 / 60);
        out += "' ";
    }
    if (seconds % 60 != 0) {
        AppendInteger(out, seconds % 60);
        out += kSecondsSign;
    }
    return out;
}

} // namespace korvane
