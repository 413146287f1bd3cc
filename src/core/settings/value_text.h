#pragma once

#include <string_view>
#include <vector>

namespace korvane {

// The groups of a settings value that are separated by one or more blanks.
std::vector<std::string_view> BlankSeparatedGroups(std::string_view value);

} // namespace korvane
