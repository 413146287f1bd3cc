/*
 * Runs no dialog: it cancels the model, so the caller changes nothing.
 */
#include "core/gps/recording_dialogs.h"

#include "core/gps/record_dialog_model.h"

namespace korvane {

void RecordingDialogs::RunRecordDialog(RecordDialogModel& model) {
    model.Cancel();
}

} // namespace korvane
