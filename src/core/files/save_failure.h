#pragma once

#include "core/base/atomic_file.h"
#include "core/messages/message_box.h"

namespace korvane {

// Tells why a point file was not saved. A file that could not be created (its directory is not
// writable, a directory has its name, …) gives message 213 ("Datei kann nicht geöffnet
// werden!") first; then every failure an error box naming the file and the system's reason, a
// backup that could not be made or an output that is the input file in words of their own.
void ShowSaveFailure(MessageBoxes& dialogs, const FileWriteError& error);

} // namespace korvane
