/*
 * Cancels the interface dialog's model without showing it, for runs nobody can answer.
 */
#include "core/gps/gps_dialogs.h"

#include "core/gps/interface_dialog_model.h"

namespace korvane {

void GpsDialogs::RunInterfaceDialog(InterfaceDialogModel& model) {
    model.Cancel();
}

} // namespace korvane
