/*
 * Splits a value at runs of blanks and skips leading and trailing ones. The groups are views into
 * the caller's text, which must outlive them.
 */
#include "core/settings/value_text.h"

namespace korvane {

std::vector<std::string_view> BlankSeparatedGroups(std::string_view value) {
    std::vector<std::string_view> groups;
    std::size_t start = value.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        const std::size_t end = value.find(' ', start);
        groups.push_back(value.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : value.find_first_not_of(' ', end);
    }
    return groups;
}

} // namespace korvane
