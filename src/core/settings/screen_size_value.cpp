#include "core/settings/screen_size_value.h"

#include <charconv>
#include <cmath>

#include "core/base/rounding.h"

namespace korvane {

namespace {

// A whole text read as a real; 0 when it is not one, like the platform's reading of it.
double RealOrZero(std::string_view text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return 0.0;
    }
    return value;
}

} // namespace

std::optional<ScreenSizeMM> ParseScreenSizeValue(std::string_view value) {
    const std::size_t blank = value.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const ScreenSizeMM size{RealOrZero(value.substr(0, blank)), RealOrZero(value.substr(blank + 1))};
    // Only the screen size dialog writes sizes, and it refuses anything not above 0; a negative
    // size from a hand-edited file would turn every scale number negative.
    if (size.width <= 0.0 || size.height <= 0.0) {
        return std::nullopt;
    }
    return size;
}

std::string FormatScreenSizeValue(const ScreenSizeMM& size) {
    return std::to_string(RoundHalfEven(size.width)) + " " + std::to_string(RoundHalfEven(size.height));
}

} // namespace korvane
