#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Point texts are Windows-1252 bytes as they stand in the files; everything shown on screen
// or printed on a terminal is UTF-8. These two convert at that boundary.

// Every byte has a meaning except the five undefined ones (0x81, 0x8D, 0x8F, 0x90, 0x9D),
// which map to the C1 control characters of the same number, so no byte is ever lost.
std::string Cp1252ToUtf8(std::string_view cp1252);

// Characters that Windows-1252 cannot hold become '?'; malformed UTF-8 bytes are taken
// as Windows-1252 bytes, so text that was never UTF-8 passes through unchanged.
std::string Utf8ToCp1252(std::string_view utf8);

// As above, and counts in `replaced` the characters that became '?'.
std::string Utf8ToCp1252(std::string_view utf8, int& replaced);

// The Unicode code point a Windows-1252 byte stands for (the five undefined bytes give the C1
// control character of the same number).
char32_t Cp1252CodePoint(unsigned char byte);

} // namespace korvane
