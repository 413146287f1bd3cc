#include "core/geodesy/file_coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/base/number_format.h"
#include "core/base/real48.h"
#include "core/base/real_text.h"
#include "core/base/text_slice.h"
#include "core/base/whole_number.h"
#include "core/geodesy/degree_parts.h"

namespace korvane {

namespace {

void AppendFileCoordinate(std::string& line, double value, FileCoordForm form, int degreeDigits) {
    const double magnitude = std::fabs(value);
    if (form == FileCoordForm::kDeg) {
        // The padding follows the rounded number, so 9.99999999 becomes "10.0000000" and
        // never "010.0000000", which would read back as 1 degree.
        AppendFixed(line, magnitude, 7, degreeDigits);
        return;
    }
    const DegreeParts parts = SplitDegrees(value);
    AppendInteger(line, std::abs(parts.degrees), degreeDigits);
    if (form == FileCoordForm::kDm) {
        AppendFixed(line, DecimalMinutes(parts), 5, 2);
    } else {
        AppendInteger(line, std::abs(parts.minutes), 2);
        AppendFixed(line, DecimalSeconds(parts), 3, 2);
    }
}

// The part of a field up to its first blank.
std::string_view UpToBlank(std::string_view text) {
    return text.substr(0, text.find(' '));
}

// A whole number after optional leading blanks, with an optional sign; 0 when the text is
// anything else.
int IntegerOrZero(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return 0;
    }
    text.remove_prefix(start);
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) {
        text.remove_prefix(1);
    }
    return ParseWholeNumber<int>(text).value_or(0);
}

// The real that "0" followed by `digits` reads as: the fractional part of a field, whose
// leading "0" lets ".25798" read as 0.25798. 0 when it does not read.
double FractionOrZero(std::string_view digits) {
    // "0" + digits reads to something other than 0 only when digits starts with a digit or the
    // decimal point; texts like "", ".", "e5" read as 0 or not at all, both giving 0.
    if (digits.empty() || !((digits.front() >= '0' && digits.front() <= '9') || digits.front() == '.')) {
        return 0;
    }
    return ParseRealText(digits).value_or(0.0);
}

// Digits between the degrees and the decimal point: none in Deg, the whole minutes in DM,
// whole minutes and seconds in DMS.
std::size_t DigitsAfterDegrees(FileCoordForm form) {
    switch (form) {
    case FileCoordForm::kDeg:
        return 0;
    case FileCoordForm::kDm:
        return 2;
    case FileCoordForm::kDms:
        return 4;
    }
    return 0;
}

// Other programs write the degrees without zero padding ("N117.41800" for 1°17.418' N), so the
// decimal point tells how many degree digits there are. Without a usable point the field is
// taken as our own layout, with the padded width.
std::size_t DegreeDigits(std::string_view token, FileCoordForm form, std::size_t paddedWidth) {
    const std::size_t point = UpToBlank(token).find('.', 1);
    const std::size_t after = DigitsAfterDegrees(form);
    if (point == std::string_view::npos || point - 1 < after) {
        return paddedWidth;
    }
    return point - 1 - after;
}

double ParseFileCoordinate(std::string_view token, FileCoordForm form, char negativeLetter,
                           std::size_t paddedDegreeDigits) {
    const bool negative = !token.empty() && (token.front() == '-' || token.front() == negativeLetter);
    const std::size_t degreeDigits = DegreeDigits(token, form, paddedDegreeDigits);
    const double degrees = IntegerOrZero(TextSlice(token, 1, degreeDigits));
    const std::string_view rest = TextSlice(token, 1 + degreeDigits);
    double value = 0;
    switch (form) {
    case FileCoordForm::kDeg:
        value = degrees + FractionOrZero(UpToBlank(rest));
        break;
    case FileCoordForm::kDm: {
        const double minutes = IntegerOrZero(TextSlice(rest, 0, 2));
        value = degrees + (minutes + FractionOrZero(UpToBlank(TextSlice(rest, 2)))) / 60;
        break;
    }
    case FileCoordForm::kDms: {
        const double minutes = IntegerOrZero(TextSlice(rest, 0, 2));
        const double seconds = IntegerOrZero(TextSlice(rest, 2, 2));
        value = degrees + minutes / 60 + (seconds + FractionOrZero(UpToBlank(TextSlice(rest, 4)))) / 3600;
        break;
    }
    }
    return negative ? -value : value;
}

using AppendFileText = void (*)(std::string&, double, FileCoordForm);

constexpr double kMillisecondsPerDegree = 3600.0 * 1000.0;
// How far inside a thousandth of a second a moved value is put: far more than the 6-byte
// real's rounding (below a thousandth of a thousandth at 180 degrees), far less than the
// field's precision.
constexpr double kInsideThousandth = 0.01;

// The 6-byte real to keep for a field that read as `read`: see FileLatToStore.
double FieldValueToStore(std::string_view token, FileCoordForm form, double read, AppendFileText append) {
    std::string text;
    auto writesBack = [&](double value) {
        text.clear();
        append(text, value, form);
        return text == token;
    };
    const double stored = RoundReal48(read);
    if (form == FileCoordForm::kDeg || writesBack(stored)) {
        return stored; // Deg fields are written rounded and always come back as they were
    }
    // The text names a thousandth of a second next to the one the value read lies in; try
    // the value nearest to `read` inside each of them.
    const double milliseconds = std::fabs(read) * kMillisecondsPerDegree;
    const double sign = std::signbit(read) ? -1.0 : 1.0;
    double best = stored;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int step = -1; step <= 1; ++step) {
        const double first = std::floor(milliseconds) + step;
        const double inside =
            std::clamp(milliseconds, first + kInsideThousandth, first + 1 - kInsideThousandth);
        const double candidate = RoundReal48(sign * inside / kMillisecondsPerDegree);
        const double distance = std::fabs(candidate - read);
        if (distance < bestDistance && writesBack(candidate)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

void AppendFileLatText(std::string& line, double latitude, FileCoordForm form) {
    line += latitude > 0 ? 'N' : 'S';
    AppendFileCoordinate(line, latitude, form, 2);
}

void AppendFileLonText(std::string& line, double longitude, FileCoordForm form) {
    line += longitude > 0 ? 'E' : 'W';
    AppendFileCoordinate(line, longitude, form, 3);
}

std::string FileLatText(double latitude, FileCoordForm form) {
    std::string text;
    AppendFileLatText(text, latitude, form);
    return text;
}

std::string FileLonText(double longitude, FileCoordForm form) {
    std::string text;
    AppendFileLonText(text, longitude, form);
    return text;
}

double ParseFileLat(std::string_view token, FileCoordForm form) {
    return ParseFileCoordinate(token, form, 'S', 2);
}

double ParseFileLon(std::string_view token, FileCoordForm form) {
    return ParseFileCoordinate(token, form, 'W', 3);
}

double FileLatToStore(std::string_view token, FileCoordForm form) {
    return FieldValueToStore(token, form, ParseFileLat(token, form), AppendFileLatText);
}

double FileLonToStore(std::string_view token, FileCoordForm form) {
    return FieldValueToStore(token, form, ParseFileLon(token, form), AppendFileLonText);
}

} // namespace korvane
