#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The visible size of the screen in millimetres, as the settings key SCREENSIZE stores it.
struct ScreenSizeMM {
    double width = 0.0;
    double height = 0.0;
};

// Two reals with "." as decimal point, separated by one blank. Nothing when either is missing,
// unreadable, 0 or negative: the caller then measures the display instead.
std::optional<ScreenSizeMM> ParseScreenSizeValue(std::string_view value);
// Written as two whole numbers, rounded half to even.
std::string FormatScreenSizeValue(const ScreenSizeMM& size);

} // namespace korvane
