/*
 * Gives every calibration dialog a fallback that shows nothing and cancels the model, so a run
 * without windows gets a cancelled outcome. A host with windows overrides each method to show the
 * real form.
 */
#include "core/calibration/calibration_dialogs.h"

#include "core/calibration/point_dialog_model.h"
#include "core/calibration/scale_dialog_model.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/calibration/screen_size_dialog_model.h"
#include "core/calibration/symbol_dialog_model.h"

namespace korvane {

void CalibrationDialogs::RunScalingDialog(ScalingDialogModel& model) {
    model.Cancel();
}

void CalibrationDialogs::RunScaleDialog(ScaleDialogModel& model) {
    model.Cancel();
}

void CalibrationDialogs::RunScreenSizeDialog(ScreenSizeDialogModel& model) {
    model.Cancel();
}

void CalibrationDialogs::RunSymbolDialog(SymbolDialogModel& model) {
    model.Cancel();
}

void CalibrationDialogs::RunPointDialog(PointDialogModel& model) {
    model.Cancel();
}

} // namespace korvane
