/*
 * Gives the default answers for a run with no visible windows. Each calibration dialog cancels its
 * model at once, and both file dialogs choose nothing.
 */
#include "core/shell/dialogs.h"

#include "core/calibration/scale_dialog_model.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/calibration/screen_size_dialog_model.h"
#include "core/files/file_operation.h"

namespace korvane {

void Dialogs::RunScalingDialog(ScalingDialogModel& model) {
    model.Cancel();
}

void Dialogs::RunScaleDialog(ScaleDialogModel& model) {
    model.Cancel();
}

void Dialogs::RunScreenSizeDialog(ScreenSizeDialogModel& model) {
    model.Cancel();
}

std::optional<std::string> Dialogs::ShowOpenDialog(const FileDialogRequest& /*request*/) {
    return std::nullopt;
}

std::optional<std::string> Dialogs::ShowSaveDialog(const FileDialogRequest& /*request*/) {
    return std::nullopt;
}

// The operation runs directly with the caller's context, with no window shown, and its result is
// passed on.
bool Dialogs::RunFileOperationWindow(const FileOperation& operation, PointFileContext& context) {
    return RunFileOperation(operation, context);
}

} // namespace korvane
