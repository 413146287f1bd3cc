#include "core/settings/screen_size_value.h"

#include "core/base/real_text.h"
#include "core/base/rounding.h"

namespace korvane {

std::optional<ScreenSizeMM> ParseScreenSizeValue(std::string_view value) {
    const std::size_t blank = value.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const ScreenSizeMM size{ParseRealText(value.substr(0, blank)).value_or(0.0),
                            ParseRealText(value.substr(blank + 1)).value_or(0.0)};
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
