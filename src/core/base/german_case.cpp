#include "core/base/german_case.h"

namespace korvane {

std::string UpperCaseGerman(std::string_view cp1252) {
    std::string out(cp1252);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || byte == 0xE4 || byte == 0xF6 || byte == 0xFC) {
            c = static_cast<char>(byte - 0x20); // ä ö ü sit 0x20 above Ä Ö Ü as ASCII does
        }
    }
    return out;
}

} // namespace korvane
