#pragma once

#include <string>

#include "core/base/date_time.h"
#include "core/base/locale_info.h"

namespace korvane {

// A date in the short form of the system's regional settings. The form's letters: "d" the day,
// "dd" the day with two digits, "M" and "MM" the month likewise, "MMM" (or longer) the month's
// abbreviated name, "yy" the year's last two digits, "y" or "yyyy" the whole year; text in
// single quotes stands as it is ("''" is a quote), and every other character too. Longer runs
// of "d" read as "dd": weekday names do not appear in short dates.
std::string ShortDateText(const CivilDateTime& date, const LocaleInfo& locale);

} // namespace korvane
