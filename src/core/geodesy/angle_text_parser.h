#pragma once

#include <optional>
#include <string_view>

namespace korvane {

// Reads a latitude or longitude that the user typed: degrees, optionally minutes and seconds,
// separated by "°", "'", '"', "/" or ":"; "-", "S" or "W" anywhere make it negative; blanks,
// "N", "E" and "+" are skipped. `decimalSeparator` is the only decimal point accepted: a text
// that contains the other one of "." and "," is refused, and so is a latitude with "W" or "E"
// or a longitude with "N" or "S", minutes or seconds of 60 or more, and any number that does
// not read. Refusal is nullopt; the text is never range checked here (CheckPosition does that).
// Accepts both the UTF-8 and the Windows-1252 degree sign.
std::optional<double> ParseAngleText(std::string_view text, bool isLatitude, char decimalSeparator);

} // namespace korvane
