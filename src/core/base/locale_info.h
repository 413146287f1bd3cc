#pragma once

#include <array>
#include <string>

namespace korvane {

// What Korvane takes from the system's regional settings. The UI fills it from the system
// locale at start; core never asks the system itself. Number texts of Korvane always use "."
// as decimal point; the system's decimal separator is kept only for the places that say so.
struct LocaleInfo {
    std::string thousandsSeparator = ".";
    std::string decimalSeparator = ",";
    bool metric = true; // false: the measurement system is US (inches)
    // The system's short date form in its own notation (see ShortDateText), and the month
    // names it abbreviates; without names a month is shown by its number.
    std::string shortDateFormat = "dd.MM.yyyy";
    std::array<std::string, 12> monthAbbreviations{};
};

} // namespace korvane
