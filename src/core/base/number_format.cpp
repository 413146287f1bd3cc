/*
 * Turns doubles and integers into the program's number texts, all built on std::to_chars, so the
 * decimal point is always '.'. Before rounding to shown digits, IsExactTie detects a value lying
 * exactly halfway at the last shown digit, and AwayFromZero moves it one ulp outward so to_chars
 * rounds it away from zero. FormatPattern first reads its pattern into a ParsedPattern, then takes
 * digits from the fixed or the scientific path, trims optional decimals, pads, groups and joins
 * them. A minus sign is written only when some shown digit is nonzero.
 */
#include "core/base/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/base/real48.h"
#include "core/base/real_text.h"

namespace korvane {

namespace {

// True when value / 10^q lies exactly halfway between two whole numbers. Writing the value
// as m * 2^e with m odd, that needs e - q == -1, and for q > 0 also 5^q dividing m.
bool IsExactTie(double value, int q) {
    // Zero has no odd mantissa to factor, and infinities and NaN have no digits, so neither is
    // ever a tie.
    if (value == 0.0 || !std::isfinite(value)) {
        return false;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // frexp gives a fraction in [0.5, 1); scaling by 2^53 makes the significand a whole number,
    // and stripping its trailing zero bits leaves an odd m with value = m * 2^e. Example: 0.125
    // gives fraction 0.5 and exponent -2, then m = 2^52 with 52 trailing zeros, so m = 1 and e =
    // -3.
    auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int trailingZeros = std::countr_zero(m);
    m >>= static_cast<unsigned>(trailingZeros);
    const int e = exponent - 53 + trailingZeros;
    // AppendFixed passes q = -decimals, so 0.125 with 2 decimals gives e - q = -3 + 2 = -1: a tie,
    // written as 0.13.
    if (e - q != -1) {
        return false;
    }
    // Each factor of 10 in the divisor beyond the power of two must be cancelled by a factor 5 of
    // m; for q <= 0 the loop does nothing, since m times powers of 5 stays odd and the value stays
    // a half.
    for (int i = 0; i < q; ++i) {
        if (m % 5 != 0) {
            return false;
        }
        m /= 5;
    }
    return true;
}

double AwayFromZero(double value) {
    // Steps to the next double toward the infinity of the value's own sign, which lifts an exact
    // tie just past the halfway point.
    return std::nextafter(value, std::copysign(std::numeric_limits<double>::infinity(), value));
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

// Only the digits 1 to 9 count, so a point or separator never makes a text nonzero; this decides
// whether a minus sign survives rounding.
bool AllDigitsZero(std::string_view text) {
    for (const char c : text) {
        if (c >= '1' && c <= '9') {
            return false;
        }
    }
    return true;
}

// Scientific parts of |value| with `decimals` mantissa decimals: the mantissa digits
// "d.ddd" and the decimal exponent.
void ScientificParts(double magnitude, int decimals, std::string& mantissa, int& exponent) {
    std::array<char, 64> buffer{};
    auto format = [&](double v) {
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                          std::chars_format::scientific, decimals);
        return std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    };
    std::string_view text = format(magnitude);
    std::size_t ePos = text.find('e');
    int e = 0;
    // The exponent is read after the 'e', skipping a '+', which from_chars does not accept for an
    // integer.
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), e);
    // The tie test needs the decimal exponent, so the magnitude is formatted once to learn it; q =
    // e - decimals is the power of ten of the last mantissa digit. Example: 2.5 with 0 decimals
    // reads e = 0, q = 0, is a tie (m = 5, binary e = -1), and is formatted again as "3e+00".
    if (IsExactTie(magnitude, e - decimals)) {
        text = format(AwayFromZero(magnitude));
        ePos = text.find('e');
        // The exponent is read again because rounding away can carry into the next power of ten.
        std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), e);
    }
    mantissa.assign(text.substr(0, ePos));
    exponent = e;
}

std::string ExponentText(int exponent, bool alwaysSign, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    // Zeros pad the digits, not the sign: -5 with 4 digits gives "-0005".
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    if (exponent < 0) {
        return "-" + digits;
    }
    return alwaysSign ? "+" + digits : digits;
}

std::string GroupThousands(const std::string& digits, std::string_view separator) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        // A separator follows each digit that has a nonzero multiple of three digits after it:
        // "25000" gives "25", separator, "000".
        const std::size_t remaining = n - i - 1;
        if (remaining > 0 && remaining % 3 == 0) {
            out.append(separator);
        }
    }
    return out;
}

struct ParsedPattern {
    int minIntegerDigits = 0;
    bool grouping = false;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool scientific = false;
    char exponentChar = 'e';
    bool exponentAlwaysSigned = false;
    int exponentDigits = 0;
};

// Reads the pattern from left to right. The first 'e' or 'E' followed by a sign ends it, and any
// other character than 0 # . , is skipped. Before the point only '0' counts, and a ',' after the
// point is ignored.
ParsedPattern ParsePattern(std::string_view pattern) {
    ParsedPattern p;
    bool inFraction = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == 'e' || c == 'E') && i + 1 < pattern.size() &&
            (pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
            p.scientific = true;
            p.exponentChar = c;
            p.exponentAlwaysSigned = pattern[i + 1] == '+';
            for (std::size_t j = i + 2; j < pattern.size() && pattern[j] == '0'; ++j) {
                ++p.exponentDigits;
            }
            break;
        }
        if (c == '.') {
            inFraction = true;
        } else if (c == ',' && !inFraction) {
            p.grouping = true;
        } else if (c == '0') {
            // A '0' after the point is both a shown and a possible decimal; before it, it raises
            // the least number of integer digits. "000.000000" gives 3 integer digits and 6
            // decimals.
            inFraction ? (++p.minDecimals, ++p.maxDecimals) : ++p.minIntegerDigits;
        } else if (c == '#' && inFraction) {
            ++p.maxDecimals;
        }
    }
    return p;
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

void AppendFixed(std::string& out, double value, int decimals, int minIntegerDigits) {
    decimals = std::max(decimals, 0);
    if (!std::isfinite(value)) {
        out += NonFiniteText(value);
        return;
    }
    // The tie test takes q = -decimals, the power of ten of the last shown digit.
    if (IsExactTie(value, -decimals)) {
        value = AwayFromZero(value);
    }
    // The largest double has 309 integer digits; a text of ordinary size never leaves the stack.
    const std::size_t needed = 312 + static_cast<std::size_t>(decimals);
    std::array<char, 400> stackBuffer; // NOLINT: filled by to_chars
    std::string heapBuffer;
    char* buffer = stackBuffer.data();
    // Only more than 88 decimals outgrow the 400-byte stack buffer, since 312 + 89 = 401.
    if (needed > stackBuffer.size()) {
        heapBuffer.resize(needed);
        buffer = heapBuffer.data();
    }
    const auto result = std::to_chars(buffer, buffer + needed, value, std::chars_format::fixed, decimals);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // to_chars writes "-0.00" for -0.001 with 2 decimals. The minus is always cut from the text so
    // zero padding follows it, and it is written only when a nonzero digit is shown.
    if (text.front() == '-') {
        text.remove_prefix(1);
        if (!AllDigitsZero(text)) {
            out += '-';
        }
    }
    // find gives npos for a text without a point, and min turns that into the whole length.
    const std::size_t integerDigits = std::min(text.find('.'), text.size());
    if (static_cast<std::size_t>(minIntegerDigits) > integerDigits) {
        out.append(static_cast<std::size_t>(minIntegerDigits) - integerDigits, '0');
    }
    out += text;
}

void AppendReal48Fixed(std::string& out, double value, int minDecimals) {
    constexpr int kMostDecimals = 17;
    const std::size_t start = out.size();
    // Each pass appends a candidate, reads it back, and on a miss cuts out back to `start` and
    // tries one decimal more.
    for (int decimals = std::max(minDecimals, 0);; ++decimals) {
        AppendFixed(out, value, decimals);
        const std::optional<double> readBack = ParseRealText(std::string_view(out).substr(start));
        // The loop stops at 17 decimals or when ParseRealText gives nothing, and the last
        // candidate stays in `out`.
        if (decimals >= kMostDecimals || !readBack || RoundReal48(*readBack) == value) {
            return;
        }
        out.resize(start);
    }
}

void AppendInteger(std::string& out, std::int64_t value, int minDigits) {
    std::array<char, 24> buffer; // NOLINT: filled by to_chars
    char* begin = buffer.data();
    const auto result = std::to_chars(begin, buffer.data() + buffer.size(), value);
    // The sign goes first so the zero padding lands between it and the digits: -7 with 3 digits
    // gives "-007".
    if (*begin == '-') {
        out += '-';
        ++begin;
    }
    const auto digits = static_cast<std::size_t>(result.ptr - begin);
    if (static_cast<std::size_t>(minDigits) > digits) {
        out.append(static_cast<std::size_t>(minDigits) - digits, '0');
    }
    out.append(begin, digits);
}

void AppendIntegerRightAligned(std::string& out, std::int64_t value, int width) {
    std::array<char, 24> buffer; // NOLINT: filled by to_chars
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const auto length = static_cast<std::size_t>(result.ptr - buffer.data());
    // The sign counts toward the width, as in "%5d": -42 in a width of 5 gets two blanks.
    if (static_cast<std::size_t>(width) > length) {
        out.append(static_cast<std::size_t>(width) - length, ' ');
    }
    out.append(buffer.data(), length);
}

std::string FormatPattern(double value, std::string_view pattern, std::string_view thousandsSeparator,
                          std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const ParsedPattern p = ParsePattern(pattern);
    const double magnitude = std::fabs(value);

    std::string integerDigits;
    std::string fractionDigits;
    std::string exponentPart;
    if (p.scientific) {
        std::string mantissa;
        int exponent = 0;
        // Zero has no exponent to find. It is written with every possible decimal and exponent 0,
        // and the trimming below keeps only minDecimals of them.
        if (magnitude == 0.0) {
            mantissa =
                p.maxDecimals > 0 ? "0." + std::string(static_cast<std::size_t>(p.maxDecimals), '0') : "0";
        } else {
            // The mantissa is rounded to maxDecimals, so the '#' places are included.
            ScientificParts(magnitude, p.maxDecimals, mantissa, exponent);
        }
        const std::size_t dot = mantissa.find('.');
        integerDigits = mantissa.substr(0, dot);
        fractionDigits = dot == std::string::npos ? "" : mantissa.substr(dot + 1);
        exponentPart.push_back(p.exponentChar);
        exponentPart += ExponentText(exponent, p.exponentAlwaysSigned, p.exponentDigits);
    } else {
        const std::string fixed = FormatFixed(magnitude, p.maxDecimals);
        const std::size_t dot = fixed.find('.');
        integerDigits = fixed.substr(0, dot);
        fractionDigits = dot == std::string::npos ? "" : fixed.substr(dot + 1);
        // A lone integer zero is dropped, so "###" of 0 gives ""; a '0' place in the integer part
        // puts it back through minIntegerDigits.
        if (integerDigits == "0") {
            integerDigits.clear();
        }
    }
    // Zeros beyond the '0' places are '#' digits that are not significant.
    while (static_cast<int>(fractionDigits.size()) > p.minDecimals && fractionDigits.back() == '0') {
        fractionDigits.pop_back();
    }
    // The sign is decided after rounding and trimming: -0.001 with "0.00" gives "0.00", without a
    // minus.
    const bool negative = value < 0 && !AllDigitsZero(integerDigits + fractionDigits);
    if (static_cast<int>(integerDigits.size()) < p.minIntegerDigits) {
        integerDigits.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integerDigits.size(), '0');
    }
    if (p.grouping) {
        integerDigits = GroupThousands(integerDigits, thousandsSeparator);
    }
    std::string out = negative ? "-" : "";
    out += integerDigits;
    // Without fraction digits the decimal separator is left out as well.
    if (!fractionDigits.empty()) {
        out += decimalSeparator;
        out += fractionDigits;
    }
    out += exponentPart;
    return out;
}

std::string FormatRealField23(double value) {
    if (!std::isfinite(value)) {
        // NAN, INF and -INF are right-aligned in the 23 columns.
        return std::string(23 - NonFiniteText(value).size(), ' ') + NonFiniteText(value);
    }
    // Zero keeps this mantissa and exponent 0, giving " 0.00000000000000E+0000".
    std::string mantissa = "0.00000000000000";
    int exponent = 0;
    if (value != 0.0) {
        ScientificParts(std::fabs(value), 14, mantissa, exponent);
    }
    const bool negative = value < 0 && !AllDigitsZero(mantissa);
    // A blank takes the sign's place for non-negative values, so the field is 23 characters: sign,
    // 16 mantissa characters, "E" and a five-character exponent.
    return (negative ? "-" : " ") + mantissa + "E" + ExponentText(exponent, true, 4);
}

} // namespace korvane
