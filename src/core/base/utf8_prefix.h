#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

// The first `characters` characters of UTF-8 text (all of it when it is shorter); a character
// is never cut in two.
inline std::string_view Utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool startsCharacter = (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U;
        if (startsCharacter && seen++ == characters) {
            return text.substr(0, at);
        }
    }
    return text;
}

} // namespace korvane
