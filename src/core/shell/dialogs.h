#pragma once

#include "core/controls/controls_dialogs.h"
#include "core/editing/editing_dialogs.h"
#include "core/files/file_dialogs.h"
#include "core/geodesy/geodesy_dialogs.h"
#include "core/gps/gps_dialogs.h"
#include "core/gps/nmea_recording_dialogs.h"
#include "core/printing/printing_dialogs.h"

namespace korvane {

// Everything modal that the main window asks of the user: the message boxes and the windows of
// every subsystem, each declared (with what it answers where nobody can see it) by the
// subsystem that owns it. The Qt application shows real windows; tests script the answers.
class Dialogs : public virtual FileDialogs,
                public EditingDialogs,
                public GeodesyDialogs,
                public ControlsDialogs,
                public GpsDialogs,
                public NmeaRecordingDialogs,
                public PrintingDialogs {
public:
    // The information box (a picture, the program's name and version, "OK"), shown at start
    // and by the "Info" command, and the credits box (a read-only text and "OK"). They only
    // inform, so a run without windows (the command-line tool) leaves them out.
    virtual void ShowInfoBox() {}
    virtual void ShowCreditsBox() {}
};

} // namespace korvane
