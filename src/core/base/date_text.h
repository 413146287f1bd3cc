#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/date_time.h"

namespace korvane {

// Converts a date in day-month-year order with "/" between the parts, and a time of day
// "h[:m[:s]]" with ":" between its parts, as the point file readers hand them over (the two
// are separate fields there). Blanks may stand before each number and after the last one; an
// empty time is midnight. Each number has one to four digits; a year of one or two digits
// means 20yy below 90 and 19yy from 90 on (the point files write two-digit years, and GPS
// fixes began in the 1990s). nullopt when the texts are no valid date and time: a day 32, 30 February, an
// hour 25, a missing part, anything left over.
std::optional<TDateTime> ParseDayMonthYearDateTime(std::string_view date, std::string_view time);

// Appends the time of day as every file of Korvane writes it: "hh:mm:ss", two digits each.
void AppendTimeOfDay(std::string& out, const CivilDateTime& civil);

} // namespace korvane
