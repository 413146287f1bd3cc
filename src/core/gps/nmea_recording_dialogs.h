#pragma once

#include "core/messages/message_box.h"

namespace korvane {

class RecordDialogModel;

// The dialog window of NMEA recording. It shows the window of a model the caller has just
// activated and returns when it is closed; the model then holds the outcome. Where nobody can
// answer it, it is not shown and the model is cancelled: that is what it does unless
// overridden.
class NmeaRecordingDialogs : public virtual MessageBoxes {
public:
    virtual void RunRecordDialog(RecordDialogModel& model); // "NMEA Daten aufzeichnen"
};

} // namespace korvane
