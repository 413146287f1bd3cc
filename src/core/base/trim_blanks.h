#pragma once

#include <string_view>

namespace korvane {

// The text without the blanks before and after it; empty when it holds nothing else.
inline std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace korvane
