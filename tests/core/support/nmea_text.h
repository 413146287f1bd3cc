#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace korvane::testing {

// A sentence as a receiver sends it: "$", the body, "*" with the checksum in upper-case hex,
// CR LF.
inline std::string NmeaLine(std::string_view body) {
    unsigned sum = 0;
    for (const char c : body) {
        sum ^= static_cast<unsigned char>(c);
    }
    char checksum[3];
    std::snprintf(checksum, sizeof checksum, "%02X", sum);
    std::string line = "$";
    line.append(body).append("*").append(checksum).append("\r\n");
    return line;
}

} // namespace korvane::testing
