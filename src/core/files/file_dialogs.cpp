/*
 * Default open and save dialogs: each returns no path, as a cancelled dialog does, until
 * overridden.
 */
#include "core/files/file_dialogs.h"

namespace korvane {

std::optional<std::string> FileDialogs::ShowOpenDialog(const FileDialogRequest& /*request*/) {
    return std::nullopt;
}

std::optional<std::string> FileDialogs::ShowSaveDialog(const FileDialogRequest& /*request*/) {
    return std::nullopt;
}

} // namespace korvane
