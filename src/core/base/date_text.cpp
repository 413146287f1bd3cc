/*
 * Parses a day/month/year date and a separate h[:m[:s]] time into a TDateTime. A Scanner consumes
 * each field from the front. ReadDate and ReadTime fill one CivilDateTime, and EncodeDateTime then
 * checks the ranges (day, month, hour and so on) and builds the value. AppendTimeOfDay writes the
 * time back out.
 */
#include "core/base/date_text.h"

#include "core/base/number_format.h"

namespace korvane {

namespace {

// Two-digit years below this are this century's: GPS fixes began in the 1990s, so "01" is 2001.
constexpr int kTwoDigitYearPivot = 90;

// Walks a text from the front; every Read* call leaves the text behind what it read.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (!text_.empty() && text_.front() == ' ') {
            text_.remove_prefix(1);
        }
    }

    // Blanks, then one to four digits not followed by a fifth.
    bool ReadNumber(int& value, int& digits) {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (!text_.empty() && IsDigit(text_.front())) {
            // A fifth digit fails the number, so "12345" is refused rather than read as 1234.
            if (digits == 4) {
                return false;
            }
            value = value * 10 + (text_.front() - '0');
            ++digits;
            text_.remove_prefix(1);
        }
        return digits > 0;
    }

    // Skips no blanks, so "1 /2/95" is refused: blanks may stand only before a number.
    bool ReadChar(char c) {
        if (text_.empty() || text_.front() != c) {
            return false;
        }
        text_.remove_prefix(1);
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return text_.empty();
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
};

bool ReadDate(std::string_view text, CivilDateTime& civil) {
    Scanner scanner(text);
    int yearDigits = 0;
    int digits = 0;
    if (!scanner.ReadNumber(civil.day, digits) || !scanner.ReadChar('/') ||
        !scanner.ReadNumber(civil.month, digits) || !scanner.ReadChar('/') ||
        !scanner.ReadNumber(civil.year, yearDigits) || !scanner.AtEnd()) {
        return false;
    }
    if (yearDigits <= 2) {
        // "01" becomes 2001 and "95" becomes 1995.
        civil.year += civil.year < kTwoDigitYearPivot ? 2000 : 1900;
    }
    return true;
}

bool ReadTime(std::string_view text, CivilDateTime& civil) {
    Scanner scanner(text);
    // Resets the fields first, so an empty or blank time, or a time with no minutes or seconds,
    // leaves zeros there.
    civil.hour = civil.minute = civil.second = 0;
    if (scanner.AtEnd()) {
        return true;
    }
    int digits = 0;
    if (!scanner.ReadNumber(civil.hour, digits)) {
        return false;
    }
    if (scanner.ReadChar(':')) {
        if (!scanner.ReadNumber(civil.minute, digits)) {
            return false;
        }
        // The seconds are optional, but a second ":" must be followed by a number: "12:30:" fails.
        if (scanner.ReadChar(':') && !scanner.ReadNumber(civil.second, digits)) {
            return false;
        }
    }
    return scanner.AtEnd();
}

} // namespace

std::optional<TDateTime> ParseDayMonthYearDateTime(std::string_view date, std::string_view time) {
    CivilDateTime civil;
    if (!ReadDate(date, civil) || !ReadTime(time, civil)) {
        return std::nullopt;
    }
    // Range checks happen only here: a day of 32 gets through ReadDate, and EncodeDateTime refuses
    // it.
    return EncodeDateTime(civil);
}

void AppendTimeOfDay(std::string& out, const CivilDateTime& civil) {
    AppendInteger(out, civil.hour, 2);
    out += ':';
    AppendInteger(out, civil.minute, 2);
    out += ':';
    AppendInteger(out, civil.second, 2);
}

} // namespace korvane
