/*
 * Builds the map's pop-up menu from the core's PopupMenuItems list. Each action is stored under
 * its PopupItem, so Apply can set every item's state from MenuState.
 */
#include "ui/shell/paintbox_popup.h"

#include "ui/base/qt_text.h"
#include "ui/shell/main_menu_bar.h"

namespace korvane {

PaintboxPopup::PaintboxPopup(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("PaintboxPopup1"));
    QMenu* special = nullptr;
    for (const PopupEntry& entry : PopupMenuItems()) {
        QAction* action = nullptr;
        // An entry with command 0 opens the submenu that the following inSubmenu entries go into;
        // it sends no command itself.
        if (entry.command == 0) {
            special = addMenu(FromUtf8(entry.caption));
            action = special->menuAction();
        } else {
            action = (entry.inSubmenu ? special : this)->addAction(FromUtf8(entry.caption));
            const int command = entry.command;
            action->setData(command);
            connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
        }
        action->setObjectName(FromUtf8(entry.name));
        actions_[static_cast<std::size_t>(entry.item)] = action;
    }
}

void PaintboxPopup::Apply(const MenuState& menu) {
    for (const PopupEntry& entry : PopupMenuItems()) {
        ApplyItemState(Action(entry.item), menu.Popup(entry.item));
    }
}

} // namespace korvane
