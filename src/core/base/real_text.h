#pragma once

#include <optional>
#include <string_view>

namespace korvane {

// A real written the plain way: an optional sign, digits with at most one "." among them, and
// an optional exponent ("E" or "e", an optional sign, digits), as in "-2.7349E-0005". Nothing
// else belongs to it: no blanks, no thousands separators, no "inf" or "nan", no hexadecimal.
// Nothing when the text is not such a number or its value lies beyond the range of a double.
std::optional<double> ParseRealText(std::string_view text);

} // namespace korvane
