/*
 * Default answers for runs where no window can be shown: each style-dialog window is cancelled at
 * once, and each platform dialog answers nothing, as after Cancel.
 */
#include "core/controls/controls_dialogs.h"

#include "core/controls/colour_dialog_model.h"
#include "core/controls/style_dialog_model.h"

namespace korvane {

void ControlsDialogs::RunStyleDialog(StyleDialogModel& model) {
    model.Cancel();
}

void ControlsDialogs::RunLineColourDialog(ColourDialogModel& model) {
    model.Cancel();
}

std::optional<FontChoice> ControlsDialogs::ShowFontDialog(const FontChoice& /*initial*/) {
    return std::nullopt;
}

std::optional<TColor> ControlsDialogs::ShowStandardColourDialog(TColor /*initial*/) {
    return std::nullopt;
}

} // namespace korvane
