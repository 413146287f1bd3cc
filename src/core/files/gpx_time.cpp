#include "core/files/gpx_time.h"

#include <cmath>
#include <cstdint>

#include "core/base/date_text.h"
#include "core/base/number_format.h"

namespace korvane {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Reads exactly `digits` decimal digits at `pos` and moves past them.
bool TakeDigits(std::string_view text, std::size_t& pos, int digits, int& value) {
    if (pos + static_cast<std::size_t>(digits) > text.size()) {
        return false;
    }
    value = 0;
    for (int i = 0; i < digits; ++i, ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

bool TakeChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos < text.size() && text[pos] == expected) {
        ++pos;
        return true;
    }
    return false;
}

// The fractional seconds after the decimal point, rounded to whole milliseconds (half up); 1000
// when they round up to the next second.
bool TakeMilliseconds(std::string_view text, std::size_t& pos, int& milliseconds) {
    const std::size_t start = pos;
    std::int64_t scaled = 0; // the first four digits, in tenths of a millisecond
    int kept = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (kept < 4) {
            scaled = scaled * 10 + (text[pos] - '0');
            ++kept;
        }
        ++pos;
    }
    for (; kept < 4; ++kept) {
        scaled *= 10;
    }
    milliseconds = static_cast<int>((scaled + 5) / 10);
    return pos > start;
}

// The zone after the time: minutes east of UTC.
bool TakeZone(std::string_view text, std::size_t& pos, int& offsetMinutes) {
    offsetMinutes = 0;
    if (pos == text.size() || TakeChar(text, pos, 'Z')) {
        return true;
    }
    const char sign = text[pos];
    if (sign != '+' && sign != '-') {
        return false;
    }
    ++pos;
    int hours = 0;
    int minutes = 0;
    if (!TakeDigits(text, pos, 2, hours)) {
        return false;
    }
    TakeChar(text, pos, ':');
    if (!TakeDigits(text, pos, 2, minutes) || hours > 14 || minutes > 59) {
        return false;
    }
    offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

// A point in time counted in milliseconds from day 0 without the day count's special form for
// dates before it, so that an offset can be taken off by subtraction.
std::optional<TDateTime> FromLinearMilliseconds(std::int64_t total) {
    const std::int64_t days =
        total >= 0 ? total / kMillisecondsPerDay : -((-total - 1) / kMillisecondsPerDay) - 1;
    const std::int64_t ms = total - days * kMillisecondsPerDay;
    CivilDateTime civil;
    CivilFromDays(days, civil.year, civil.month, civil.day);
    civil.hour = static_cast<int>(ms / 3'600'000);
    civil.minute = static_cast<int>(ms / 60'000 % 60);
    civil.second = static_cast<int>(ms / 1000 % 60);
    civil.millisecond = static_cast<int>(ms % 1000);
    if (civil.year < 1 || civil.year > 9999) {
        return std::nullopt;
    }
    return EncodeDateTime(civil);
}

} // namespace

std::optional<TDateTime> ParseGpxTime(std::string_view text) {
    std::size_t pos = 0;
    CivilDateTime civil;
    if (!TakeDigits(text, pos, 4, civil.year) || !TakeChar(text, pos, '-') ||
        !TakeDigits(text, pos, 2, civil.month) || !TakeChar(text, pos, '-') ||
        !TakeDigits(text, pos, 2, civil.day) || !TakeChar(text, pos, 'T') ||
        !TakeDigits(text, pos, 2, civil.hour) || !TakeChar(text, pos, ':') ||
        !TakeDigits(text, pos, 2, civil.minute) || !TakeChar(text, pos, ':') ||
        !TakeDigits(text, pos, 2, civil.second)) {
        return std::nullopt;
    }
    int milliseconds = 0;
    if (TakeChar(text, pos, '.') && !TakeMilliseconds(text, pos, milliseconds)) {
        return std::nullopt;
    }
    int offsetMinutes = 0;
    if (!TakeZone(text, pos, offsetMinutes) || pos != text.size()) {
        return std::nullopt;
    }
    // The fields are checked as they stand; the rounding of the fraction may then carry into
    // the next second.
    if (!EncodeDateTime(civil)) {
        return std::nullopt;
    }
    const std::int64_t local = DaysFromCivil(civil.year, civil.month, civil.day) * kMillisecondsPerDay +
                               ((civil.hour * 60LL + civil.minute) * 60 + civil.second) * 1000 + milliseconds;
    return FromLinearMilliseconds(local - offsetMinutes * 60'000LL);
}

bool AppendGpxTime(std::string& out, TDateTime value) {
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) {
        return false; // far outside the years a day count of the files can name
    }
    const CivilDateTime civil = DecodeDateTime(value);
    if (civil.year < 1 || civil.year > 9999) {
        return false;
    }
    AppendInteger(out, civil.year, 4);
    out += '-';
    AppendInteger(out, civil.month, 2);
    out += '-';
    AppendInteger(out, civil.day, 2);
    out += 'T';
    AppendTimeOfDay(out, civil);
    if (civil.millisecond != 0) {
        out += '.';
        AppendInteger(out, civil.millisecond, 3);
    }
    out += 'Z';
    return true;
}

} // namespace korvane
