/*
 * Cancels the given record model at once, without showing any window.
 */
#include "core/gps/nmea_recording_dialogs.h"

#include "core/gps/record_dialog_model.h"

namespace korvane {

void NmeaRecordingDialogs::RunRecordDialog(RecordDialogModel& model) {
    model.Cancel();
}

} // namespace korvane
