#pragma once

#include <string>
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

// The path made absolute against the working directory, with "." and ".." steps resolved
// as written (links are not followed). Paths are kept absolute from where they enter, so a
// file opened from the command line is the same file later, from any working directory.
std::string AbsolutePath(std::string_view path);

// A path read from a file that names other files: a relative one is taken from the directory
// `baseDirectory` (itself absolute), and the result is absolute as AbsolutePath makes it.
std::string AbsolutePathFrom(std::string_view baseDirectory, std::string_view path);

// `directory` when it names an existing directory, else the user's home directory ($HOME,
// "/" without one). Dialogs and the free-name check start there.
std::string ExistingDirectoryOrHome(std::string_view directory);

// Two directories are the same one when they differ only in trailing "/".
bool SameDirectory(std::string_view first, std::string_view second);

} // namespace korvane
