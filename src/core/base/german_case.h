#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Upper case as the file formats and the settings file know it: a-z, and the Windows-1252
// bytes of ä, ö and ü. Every other byte (ß, accented letters, UTF-8 sequences) stays as it is.
std::string UpperCaseGerman(std::string_view cp1252);

} // namespace korvane
