/*
 * Converts between civil dates and the day-count TDateTime. DaysFromCivil and CivilFromDays are
 * inverses over proleptic Gregorian days, shifted so that day 0 is the origin. EncodeDateTime
 * validates fields and adds the time of day as a fraction. DecodeDateTime splits the whole days
 * from the fraction, rounds the fraction to milliseconds and carries a rounded-up midnight into
 * the next day.
 */
#include "core/base/date_time.h"

#include <cmath>

#include "core/base/rounding.h"

namespace korvane {

namespace {
// 30 December 1899 counted in days from 1 March of year 0 (the era arithmetic's origin),
// so that the civil algorithms below work from the day count of our own origin.
constexpr std::int64_t kDaysFromEraOriginTo18991230 = 693899;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Rounds toward minus infinity, unlike plain division: FloorDiv(-1, 400) is (-1 - 399) / 400 =
    // -1, where -1 / 400 would be 0.
    return (a - (a < 0 ? b - 1 : 0)) / b;
}
} // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool IsValidDate(int year, int month, int day) {
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The range check comes before indexing, so kDaysInMonth is only read with month 1..12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    const int length = kDaysInMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
    return day <= length;
}

// Civil-from-days and days-from-civil after Howard Hinnant's public-domain algorithms,
// counted from 1 March of year 0 so that the leap day is the last day of each cycle year.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as months 10 and 11 of the previous year, so a leap day falls at
    // the end of a cycle year.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // This gives the days before the month: March (0) gives 0, and April (1) gives 155 / 5 = 31.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - kDaysFromEraOriginTo18991230;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    const std::int64_t z = days + kDaysFromEraOriginTo18991230;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Subtracts the leap days already passed in the era, so the division by 365 yields the year
    // within the 400-year era.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    // Undoes the March-based month count: 10 is January and 11 is February, and those months
    // belong to the next civil year.
    month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

std::optional<TDateTime> EncodeDateTime(const CivilDateTime& c) {
    if (!IsValidDate(c.year, c.month, c.day) || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
        c.second < 0 || c.second > 59 || c.millisecond < 0 || c.millisecond > 999) {
        return std::nullopt;
    }
    const double days = static_cast<double>(DaysFromCivil(c.year, c.month, c.day));
    const double time = ((c.hour * 60.0 + c.minute) * 60.0 * 1000.0 + c.second * 1000.0 + c.millisecond) /
                        kMillisecondsPerDay;
    // Before day 0, the time is subtracted, so its magnitude still counts forward: day -1 at 06:00
    // gives -1 - 0.25 = -1.25.
    return days < 0 ? days - time : days + time;
}

CivilDateTime DecodeDateTime(TDateTime value) {
    CivilDateTime c;
    // A NaN or infinite value yields the default, 30 December 1899 at midnight.
    if (!std::isfinite(value)) {
        return c;
    }
    // -1.25 gives days -1, and a fraction of 0.25 × 86 400 000 = 21 600 000 ms, which is 06:00.
    std::int64_t days = TruncateTowardZero(value);
    std::int64_t ms = RoundHalfEven(std::fabs(value - static_cast<double>(days)) * kMillisecondsPerDay);
    // A fraction just short of a whole day can round to 86 400 000 ms. It then becomes 0 ms on the
    // next day, moving away from zero as the sign requires.
    if (ms >= kMillisecondsPerDay) {
        ms -= kMillisecondsPerDay;
        days += value < 0 ? -1 : 1;
    }
    CivilFromDays(days, c.year, c.month, c.day);
    c.millisecond = static_cast<int>(ms % 1000);
    c.second = static_cast<int>(ms / 1000 % 60);
    c.minute = static_cast<int>(ms / 60'000 % 60);
    c.hour = static_cast<int>(ms / 3'600'000);
    return c;
}

} // namespace korvane
