/*
 * Settings window default: the model is cancelled at once, nothing shown.
 */
#include "core/printing/printing_dialogs.h"

#include "core/printing/print_settings_model.h"

namespace korvane {

void PrintingDialogs::RunPrintSettingsDialog(PrintSettingsModel& model) {
    model.Cancel();
}

} // namespace korvane
