/*
 * Adds a help button, with the text and name "Hilfe", to the button box findChild returns from a
 * Qt dialog, and connects it to a callback.
 */
#include "ui/base/standard_dialog_help.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace korvane {

void AddHelpToStandardDialog(QDialog& dialog, const std::function<void()>& help) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // Nothing is added when the dialog has no button box or the callback is empty.
    if (buttons == nullptr || !help) {
        return;
    }
    QPushButton* button = buttons->addButton(QDialogButtonBox::Help);
    button->setText(QStringLiteral("Hilfe"));
    button->setObjectName(QStringLiteral("Hilfe"));
    QObject::connect(button, &QPushButton::clicked, &dialog, help);
}

} // namespace korvane
