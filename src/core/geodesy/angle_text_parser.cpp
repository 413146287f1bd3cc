#include "core/geodesy/angle_text_parser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace korvane {

namespace {

// The last byte of the degree sign in both UTF-8 (C2 B0) and Windows-1252 (B0); the lead
// byte of the UTF-8 form is skipped like any other character that means nothing here.
constexpr char kDegreeSignByte = '\xB0';

// A number typed by the user: digits with at most one decimal separator, at least one digit.
std::optional<double> ReadNumber(std::string text, char decimalSeparator) {
    bool anyDigit = false;
    for (char& c : text) {
        if (c == decimalSeparator) {
            c = '.';
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool Contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

} // namespace

std::optional<double> ParseAngleText(std::string_view text, bool isLatitude, char decimalSeparator) {
    const bool wrongHemisphere = isLatitude ? (Contains(text, 'W') || Contains(text, 'E'))
                                            : (Contains(text, 'S') || Contains(text, 'N'));
    const char otherSeparator = decimalSeparator == ',' ? '.' : ',';
    if (wrongHemisphere || Contains(text, otherSeparator)) {
        return std::nullopt;
    }

    double sign = 1;
    int field = 0;                      // 0 degrees, 1 minutes, 2 seconds, 3 after the seconds sign
    std::array<std::string, 3> numbers; // degrees, minutes, seconds as typed
    for (const char c : text) {
        if (c == '-' || c == 'S' || c == 'W') {
            sign = -1;
        }
        if ((c >= '0' && c <= '9') || c == ',' || c == '.') {
            if (field < 3) {
                numbers[static_cast<std::size_t>(field)] += c;
            }
        }
        // Checked from the last field back, so one character moves on by one field at most.
        if (c == '"' && field == 2) {
            field = 3;
        }
        if ((c == '\'' || c == '/' || c == ':') && field == 1) {
            field = 2;
        }
        if ((c == '/' || c == ':' || c == kDegreeSignByte) && field == 0) {
            field = 1;
        }
    }

    const auto& [degreesText, minutesText, secondsText] = numbers;
    if (field <= 1 && minutesText.empty()) {
        const auto degrees = ReadNumber(degreesText, decimalSeparator);
        return degrees ? std::optional(*degrees * sign) : std::nullopt;
    }
    if ((field == 1 || field == 2) && !minutesText.empty() && secondsText.empty()) {
        const auto degrees = ReadNumber(degreesText, decimalSeparator);
        const auto minutes = ReadNumber(minutesText, decimalSeparator);
        if (!degrees || !minutes || *minutes >= 60) {
            return std::nullopt;
        }
        return (*minutes / 60 + *degrees) * sign;
    }
    if (field >= 2 && !secondsText.empty()) {
        const auto degrees = ReadNumber(degreesText, decimalSeparator);
        const auto minutes = ReadNumber(minutesText, decimalSeparator);
        const auto seconds = ReadNumber(secondsText, decimalSeparator);
        if (!degrees || !minutes || !seconds || *minutes >= 60 || *seconds >= 60) {
            return std::nullopt;
        }
        return ((*seconds / 60 + *minutes) / 60 + *degrees) * sign;
    }
    return std::nullopt;
}

} // namespace korvane
