#pragma once

#include <functional>

class QDialog;

namespace korvane {

// Qt's own standard dialogs (print, colour) have no help button of their own: this adds
// "Hilfe" to the dialog's row of buttons, calling `help` when it is pressed. A dialog without
// such a row is left as it is.
void AddHelpToStandardDialog(QDialog& dialog, const std::function<void()>& help);

} // namespace korvane
