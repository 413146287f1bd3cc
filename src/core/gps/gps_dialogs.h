#pragma once

#include "core/files/file_dialogs.h"

namespace korvane {

class InterfaceDialogModel;

// The windows of the GPS link: the interface dialog, and the file dialogs, progress window and
// messages of the transfers. Where nobody can answer the interface dialog (a command-line run)
// it is not shown and the model is cancelled: that is what this does unless overridden.
class GpsDialogs : public virtual FileDialogs {
public:
    virtual void RunInterfaceDialog(InterfaceDialogModel& model);
};

} // namespace korvane
