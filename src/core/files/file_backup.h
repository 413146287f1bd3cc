#pragma once

#include <string>

namespace korvane {

// Keeps the file about to be overwritten under the same path without its last character
// (TOUR.TRK becomes TOUR.TR), replacing an older backup of that name. Nothing happens when
// the file does not exist. False when the file exists but could not be moved; the save then
// goes on, as a failed backup must not stop the user from saving.
bool MakeBackup(const std::string& path);

// The backup name of `path`: the path without its last character (a whole UTF-8 character,
// so that a name never ends in half of one).
std::string BackupPath(const std::string& path);

} // namespace korvane
