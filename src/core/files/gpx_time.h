#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/date_time.h"

namespace korvane {

// The <time> texts of GPX files: XML Schema date-times, which GPX keeps in UTC.

// Reads "2024-05-01T12:34:56Z", with optional fractional seconds (rounded to milliseconds) and
// a zone "Z", "+02:00", "-0530" or none (taken as UTC). A time with an offset is moved to UTC.
// Nothing when the text is no such date-time or lies outside the years 1 to 9999.
std::optional<TDateTime> ParseGpxTime(std::string_view text);

// Appends the UTC text of `value`: "1996-12-25T14:03:07Z", with ".250" before the "Z" when the
// time has milliseconds. False, with nothing appended, when the value has no such text (a day
// count outside the years 1 to 9999).
bool AppendGpxTime(std::string& out, TDateTime value);

} // namespace korvane
