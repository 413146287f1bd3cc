#pragma once

#include <string_view>

namespace korvane {

// The parts of a file path as the file commands use them; "/" separates directories.

// The name after the last "/", or the whole path when it has none.
std::string_view PathFileName(std::string_view path);

// What comes before the last "/": "/" for a file in the root, empty for a bare name.
std::string_view PathDirectory(std::string_view path);

// The extension with its dot (".TRK" of "/daten/TOUR.TRK"), as written; empty when the file
// name has no dot.
std::string_view PathExtension(std::string_view path);

// Whether the path's extension is `upperExtension` (".BMP") in any letter case: on Linux
// "karte.bmp" is a bitmap as much as "KARTE.BMP".
bool HasExtension(std::string_view path, std::string_view upperExtension);

// Two directories are the same one when they differ only in trailing "/".
bool SameDirectory(std::string_view first, std::string_view second);

} // namespace korvane
