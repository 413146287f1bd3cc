#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/date_time.h"

namespace korvane {

// The month abbreviations of point files, whatever the language of the system.
inline constexpr std::array<std::string_view, 12> kFileMonthNames = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The date and time fields of a point line: "dd-MMM-yy hh:mm:ss", e.g. "05-MAR-97 14:03:09".
std::string FileDateTimeText(TDateTime dateTime);
void AppendFileDateTimeText(std::string& line, TDateTime dateTime);

// The date field rebuilt as "dd/mm/yy" from its parts between hyphens: the day, the month
// number of the name (compared in upper case by its first three letters, English or German;
// a name that is no month gives "01") and the year. Fields of other programs with an
// unpadded day, a four-digit year or a longer month name ("5-Juni-2001") read as well.
std::string FileDateToSlashed(std::string_view dateToken);

// The date and time fields of a point line as a day count: FileDateToSlashed, then the
// day-month-year conversion. nullopt when they are no valid date and time.
std::optional<TDateTime> ParseFileDateTime(std::string_view dateToken, std::string_view timeToken);

} // namespace korvane
