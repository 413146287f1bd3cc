/*
 * Shows the open-failure message first when resolving or creating the file failed, then for every
 * failure the error box that FileWriteErrorText builds.
 */
#include "core/files/save_failure.h"

#include "core/base/file_error_text.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

void ShowSaveFailure(MessageBoxes& dialogs, const FileWriteError& error) {
    if (error.step == FileWriteStep::kResolve || error.step == FileWriteStep::kCreate) {
        ShowMessageCode(dialogs, kMsgCannotOpenFile);
    }
    dialogs.ShowErrorText(FileWriteErrorText(error));
}

} // namespace korvane
