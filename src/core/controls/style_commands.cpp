/*
 * Runs the object properties command. The main window's current options go into the style dialog
 * and are always set back afterwards, changed or not. The dialog's redraw answer is then carried
 * out, and the object combo box is refreshed.
 */
#include "core/controls/style_commands.h"

#include "core/base/command_numbers.h"
#include "core/controls/style_dialog_model.h"

namespace korvane {

void StyleCommands::RegisterCommands(CommandRegistry& registry) {
    registry.On(kCmdObjectProperties, [this] { ObjectProperties(); });
}

void StyleCommands::ObjectProperties() {
    StyleOptions options = host_.CurrentStyleOptions();
    const StyleRedraw redraw =
        RunStyleDialog(dialogs_, symbolDialogs_, settings_, objects_, host_.PixelsPerMMX(),
                       options.showLineWidths, options.opaqueLabels);
    host_.SetStyleOptions(options);
    if (redraw == StyleRedraw::WholeMap) {
        host_.RepaintMap();
    } else if (redraw == StyleRedraw::CurrentObject) {
        host_.RedrawCurrentObject();
    }
    // Refreshed after every run, with the current object's entry selected, since the dialog may
    // have changed objects' colours.
    combo_.Refresh(false, objects_.IndexOf(objects_.CurrentObject()));
}

} // namespace korvane
