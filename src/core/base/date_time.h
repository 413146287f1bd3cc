#pragma once

#include <cstdint>
#include <optional>

namespace korvane {

// A date and time as a day count: day 0 is 30 December 1899 and the fraction is the time of
// day. Dates before day 0 are negative with the time of day still counted forward, so
// 29 December 1899 06:00 is -1.25 (the whole part is the day, the fraction's magnitude the time).
using TDateTime = double;

struct CivilDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    friend bool operator==(const CivilDateTime&, const CivilDateTime&) = default;
};

// Days from 30 December 1899 to the given proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

bool IsValidDate(int year, int month, int day);
bool IsLeapYear(int year);

// nullopt when a field is out of range (month 13, 30 February, hour 24, ...). Years run
// from 1 to 9999 as in every date field Korvane reads.
std::optional<TDateTime> EncodeDateTime(const CivilDateTime& civil);

// The time of day is rounded to whole milliseconds; a time that rounds up to midnight
// moves on to the next day.
CivilDateTime DecodeDateTime(TDateTime value);

} // namespace korvane
