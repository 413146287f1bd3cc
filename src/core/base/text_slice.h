#pragma once

#include <string_view>

namespace korvane {

// Up to `length` characters from position `start` (0-based); empty when the text is shorter.
// The fixed-column fields of the file formats are taken this way, so a short line gives a
// short or empty field instead of an error.
inline std::string_view TextSlice(std::string_view text, std::size_t start,
                                  std::size_t length = std::string_view::npos) {
    return start < text.size() ? text.substr(start, length) : std::string_view();
}

} // namespace korvane
