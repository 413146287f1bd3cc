#pragma once

#include "core/messages/message_box.h"

namespace korvane {

class PrintSettingsModel;
class PrintOutput;

// The dialog windows and the printers of printing. Where nobody can answer a window (a
// command-line run), the settings window is not shown and its model is cancelled, and there is
// nothing to print on: that is what these do unless overridden.
class PrintingDialogs : public virtual MessageBoxes {
public:
    virtual void RunPrintSettingsDialog(PrintSettingsModel& model); // "Druckereinstellung"
    // The system's printers and its other ways of printing; nullptr when it has none at all.
    virtual PrintOutput* Printer() { return nullptr; }
};

} // namespace korvane
