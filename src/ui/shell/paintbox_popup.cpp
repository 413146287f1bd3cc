#include "ui/shell/paintbox_popup.h"

#include "ui/base/qt_text.h"
#include "ui/shell/main_menu_bar.h"

namespace korvane {

PaintboxPopup::PaintboxPopup(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("PaintboxPopup1"));
    QMenu* special = nullptr;
    for (const PopupItemSpec& spec : PopupMenuItems()) {
        QAction* action = nullptr;
        if (spec.command == 0) {
            special = addMenu(FromUtf8(spec.caption));
            action = special->menuAction();
        } else {
            action = (spec.inSubmenu ? special : this)->addAction(FromUtf8(spec.caption));
            const int command = spec.command;
            action->setData(command);
            connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
        }
        action->setObjectName(FromUtf8(spec.name));
        actions_[static_cast<std::size_t>(spec.item)] = action;
    }
}

void PaintboxPopup::Apply(const MenuState& menu) {
    for (const PopupItemSpec& spec : PopupMenuItems()) {
        ApplyItemState(Action(spec.item), menu.Popup(spec.item));
    }
}

} // namespace korvane
