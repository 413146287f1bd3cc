#pragma once

#include "core/messages/message_box.h"

namespace korvane {

class PointDialogModel;
class ScalingDialogModel;
class ScaleDialogModel;
class ScreenSizeDialogModel;
class SymbolDialogModel;

// The dialog windows of map calibration. Each shows the window of a form model that the
// caller has just activated and returns when the window is closed; the model then holds the
// outcome. Where nobody can answer a window (a command-line run), it is not shown and the
// model is cancelled: that is what these do unless overridden.
class CalibrationDialogs : public virtual MessageBoxes {
public:
    virtual void RunScalingDialog(ScalingDialogModel& model);       // "Karte skalieren"
    virtual void RunScaleDialog(ScaleDialogModel& model);           // "Maßstabseinstellung"
    virtual void RunScreenSizeDialog(ScreenSizeDialogModel& model); // "Bildschirmgröße"
    virtual void RunSymbolDialog(SymbolDialogModel& model);         // "Symbol ändern"
    virtual void RunPointDialog(PointDialogModel& model);           // "Punkte setzen"
};

} // namespace korvane
