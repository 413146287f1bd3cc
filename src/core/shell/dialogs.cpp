#include "core/shell/dialogs.h"

#include "core/calibration/scale_dialog_model.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/calibration/screen_size_dialog_model.h"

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

} // namespace korvane
