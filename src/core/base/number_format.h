#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// Every number text of Korvane is made here. The decimal point is always ".". Rounding to
// the shown digits takes the nearest decimal value; a value exactly halfway (only possible
// for values that are exact binary fractions such as 0.125) rounds away from zero. A value
// that rounds to zero is shown without a minus sign.

// "%0.0f" is FormatFixed(v, 0), "%f" is FormatFixed(v, 2).
std::string FormatFixed(double value, int decimals);

// The building blocks for texts made once per point of a file: they append to `out` without
// allocating anything of their own. AppendFixed is FormatFixed with the integer part padded
// with zeros to at least `minIntegerDigits` digits (after the minus sign), so
// AppendFixed(out, 7.1, 7, 2) appends "07.1000000", as the pattern "00.0000000" would.
// AppendReal48Fixed writes a value that is stored as a 6-byte real (RoundReal48) with the fewest
// decimals, at least `minDecimals` and at most 17, whose text reads back as that very value, so
// a file of such texts loses nothing: AppendReal48Fixed(out, RoundReal48(47.6543), 9) appends
// "47.654300000", while a value read from 47°39'15.479" needs 10 decimals.
// AppendInteger appends a whole number padded with zeros to at least `minDigits` digits.
void AppendFixed(std::string& out, double value, int decimals, int minIntegerDigits = 1);
void AppendReal48Fixed(std::string& out, double value, int minDecimals);
void AppendInteger(std::string& out, std::int64_t value, int minDigits = 1);
// A whole number right-aligned with blanks in a column of `width` characters (wider when the
// number needs more), as "%5d" does.
void AppendIntegerRightAligned(std::string& out, std::int64_t value, int width);

// Pattern formatting: '0' is a digit that is always shown, '#' a digit shown only when
// significant, '.' the decimal point, ',' anywhere in the integer part groups the integer
// digits by three with `thousandsSeparator`, and "e+00" / "E-000" ends the pattern with a
// scientific exponent ('+' always shows the exponent's sign, '-' only a minus; the zeros are
// the least number of exponent digits). Examples: "00" of 7 is "07", "000.000000" of 9.1701
// is "009.170100", "###" of 0 is "", "#,###,###,###" of 25000 is "25.000" with ".",
// "0.000000e+00" of 0.0125 is "1.250000e-02". The decimal point of the text is "." unless the
// caller asks for another: the track figures are written in German, "1.234,5".
std::string FormatPattern(double value, std::string_view pattern, std::string_view thousandsSeparator = ",",
                          std::string_view decimalSeparator = ".");

// The 23-character real of the calibration file: sign or blank, one digit, ".", 14 digits,
// "E", exponent sign and four exponent digits, e.g. " 2.73490000000000E-0005".
std::string FormatRealField23(double value);

} // namespace korvane
