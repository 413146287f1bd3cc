#pragma once

#include <string>

namespace korvane {

// Keeps the file about to be overwritten under the same path without its last character
// (TOUR.TRK becomes TOUR.TR), replacing an older backup of that name. Nothing happens when
// the file does not exist. False when something of that name exists but was not moved: what is
// not a regular file (a directory, a device) stays untouched, and the writer refuses the name;
// a file that could not be moved does not stop the user from saving.
bool MakeBackup(const std::string& path);

// The backup name of `path`: the path without its last character (a whole UTF-8 character,
// so that a name never ends in half of one).
std::string BackupPath(const std::string& path);

} // namespace korvane
