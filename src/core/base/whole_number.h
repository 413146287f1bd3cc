#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace korvane {

// The whole text read as a decimal whole number of type T (an optional leading '-', digits,
// nothing else, within T's range), or nothing.
template <typename T> std::optional<T> ParseWholeNumber(std::string_view text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace korvane
