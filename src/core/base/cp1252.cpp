/*
 * Converts between Windows-1252 bytes and UTF-8. Only the bytes 0x80..0x9F need the table; every
 * other byte is its own code point, both when decoding and when ByteFor encodes. Decoding never
 * fails. Encoding takes well-formed UTF-8 sequences whole, and copies a byte that starts no valid
 * sequence unchanged.
 */
#include "core/base/cp1252.h"

#include <array>
#include <cstdint>

namespace korvane {

namespace {
// Code points of the bytes 0x80..0x9F; the other bytes equal their code points.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes at most three bytes. Every code point Cp1252CodePoint gives, including each entry of the
// table, lies below 0x10000. Example: 0xE9 gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The byte of a code point, -1 when Windows-1252 has none.
int ByteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    // A linear search over 32 entries, where position i stands for byte 0x80 + i. A code point
    // from 0x80 to 0x9F is found here only if the table holds it.
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// Decodes one well-formed UTF-8 sequence at text[pos]; returns its length, 0 when malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t min = 0;
    // Rejecting the leads 0xC0 and 0xC1, and anything above 0xF4, excludes overlong two-byte forms
    // and values beyond U+10FFFF before any bytes are combined.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // The length is checked first, so a sequence cut off at the end of the text is never read past
    // its end.
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Rejects overlong three- and four-byte forms through min, and also UTF-16 surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}
} // namespace

char32_t Cp1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlRange[byte - 0x80];
    }
    return byte;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    // Reserves a quarter more than the input, since bytes from 0x80 upward take two or three bytes
    // each.
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (const char c : cp1252) {
        AppendUtf8(out, Cp1252CodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    int replaced = 0;
    return Utf8ToCp1252(utf8, replaced);
}

std::string Utf8ToCp1252(std::string_view utf8, int& replaced) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++pos;
            continue;
        }
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, cp);
        if (length == 0) {
            // A byte that starts no valid sequence is kept as it stands. A lone Windows-1252 0xE9
            // before plain ASCII therefore comes out unchanged, and decoding resumes at the next
            // byte.
            out.push_back(static_cast<char>(lead));
            ++pos;
            continue;
        }
        const int byte = ByteFor(cp);
        // Adds to the caller's count rather than resetting it.
        replaced += byte < 0 ? 1 : 0;
        out.push_back(static_cast<char>(byte < 0 ? '?' : byte));
        pos += length;
    }
    return out;
}

} // namespace korvane
