#include "core/settings/window_value.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "core/settings/value_text.h"

namespace korvane {

namespace {

// The digits of one group as a number; a group too long for an int stays at the largest one.
int GroupDigits(std::string_view group) {
    long long number = 0;
    for (const char c : group) {
        if (c >= '0' && c <= '9') {
            number = std::min<long long>(number * 10 + (c - '0'), INT_MAX);
        }
    }
    return static_cast<int>(number);
}

} // namespace

WindowPlacement ParseWindowValue(std::string_view value) {
    const std::vector<std::string_view> groups = BlankSeparatedGroups(value);
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size() && i < groups.size(); ++i) {
        numbers[i] = GroupDigits(groups[i]);
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3], !value.empty() && value.back() == '1'};
}

std::string FormatWindowValue(const WindowPlacement& placement) {
    return std::to_string(placement.left) + " " + std::to_string(placement.top) + " " +
           std::to_string(placement.width) + " " + std::to_string(placement.height) +
           (placement.maximized ? " 1" : " 0");
}

} // namespace korvane
