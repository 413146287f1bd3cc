/*
 * Default runs for a session without windows: both dialogs are cancelled at once and nothing is
 * shown.
 */
#include "core/editing/editing_dialogs.h"

#include "core/editing/object_dialog_model.h"
#include "core/editing/search_dialog_model.h"

namespace korvane {

void EditingDialogs::RunSearchDialog(SearchDialogModel& model) {
    model.Cancel();
}

void EditingDialogs::RunObjectDialog(ObjectDialogModel& model) {
    model.Cancel();
}

} // namespace korvane
