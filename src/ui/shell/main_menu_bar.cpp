/*
 * Turns the core's menu description into Qt menus and keeps them in step with the menu state. The
 * constructor builds each command action once and indexes it by command number. Apply then sets
 * each indexed action's enabled, visible and checked state. The recent-file entries are the only
 * actions deleted and rebuilt.
 */
#include "ui/shell/main_menu_bar.h"

#include <QMenu>

#include "core/base/command_numbers.h"
#include "ui/base/qt_text.h"

namespace korvane {

void ApplyItemState(QAction* action, const ItemState& state) {
    action->setEnabled(state.enabled);
    action->setVisible(state.visible);
    action->setCheckable(state.checked);
    action->setChecked(state.checked);
}

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("KORVANEMENU"));
    for (const MenuEntry& top : MainMenu()) {
        QMenu* menu = addMenu(FromUtf8(top.text));
        FillMenu(menu, top.items);
        // The first top-level menu is taken as the file menu, where the recent files are inserted
        // before the exit item.
        if (fileMenu_ == nullptr) {
            fileMenu_ = menu;
        }
    }
}

void MainMenuBar::FillMenu(QMenu* menu, const std::vector<MenuEntry>& items) {
    for (const MenuEntry& item : items) {
        switch (item.kind) {
        case MenuEntry::Kind::Command:
            AddCommand(menu, item.command, FromUtf8(item.text));
            break;
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Submenu:
            FillMenu(menu->addMenu(FromUtf8(item.text)), item.items);
            break;
        }
    }
}

void MainMenuBar::AddCommand(QMenu* menu, int command, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QStringLiteral("Command%1").arg(command));
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
    // QHash::insert replaces, so for a command number used twice only the later action is kept and
    // updated by Apply.
    actions_.insert(command, action);
}

void MainMenuBar::Apply(const MenuState& menu) {
    for (auto entry = actions_.cbegin(); entry != actions_.cend(); ++entry) {
        ApplyItemState(entry.value(), menu.Item(entry.key()));
    }
    // Comparing with the last list means ordinary state updates do not delete and recreate the
    // recent-file actions.
    if (menu.RecentFiles() != recentItems_) {
        RebuildRecentFiles(menu.RecentFiles());
    }
}

void MainMenuBar::RebuildRecentFiles(const std::vector<RecentFileItem>& items) {
    for (QAction* action : recentActions_) {
        fileMenu_->removeAction(action);
        delete action;
    }
    recentActions_.clear();
    QAction* exit = Action(kCmdExit);
    for (const RecentFileItem& item : items) {
        auto* action = new QAction(FromUtf8(item.text), fileMenu_);
        const int command = item.command;
        action->setData(command);
        connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
        // Each entry goes in front of the exit action, so the entries keep their order above
        // "&Beenden", with one separator between them and it.
        fileMenu_->insertAction(exit, action);
        recentActions_.push_back(action);
    }
    if (!items.empty()) {
        recentActions_.push_back(fileMenu_->insertSeparator(exit));
    }
    recentItems_ = items;
}

} // namespace korvane
