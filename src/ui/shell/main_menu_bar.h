#pragma once

#include <QHash>
#include <QMenuBar>

#include <vector>

#include "core/shell/main_menu.h"
#include "core/shell/menu_state.h"

class QAction;

namespace korvane {

// The main menu "KORVANEMENU" as QMenus: every command item is an action whose data is its
// command number. The actions have no key sequences of their own; the shortcut texts after the
// tab are only shown, and the main window's accelerator table handles the keys.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    // Enables, grays and ticks the items and rebuilds the recent files before "&Beenden".
    void Apply(const MenuState& menu);
    QAction* Action(int command) const { return actions_.value(command); }
    const std::vector<QAction*>& RecentFileActions() const { return recentActions_; }

signals:
    void commandChosen(int command);

private:
    // The items of one menu and, recursively, of its submenus.
    void FillMenu(QMenu* menu, const std::vector<MenuEntry>& items);
    void AddCommand(QMenu* menu, int command, const QString& text);
    void RebuildRecentFiles(const std::vector<RecentFileItem>& items);

    QHash<int, QAction*> actions_;
    QMenu* fileMenu_ = nullptr;
    std::vector<QAction*> recentActions_; // the entries and their separator
    std::vector<RecentFileItem> recentItems_;
};

// Shows an action's state: ticked items are checkable and checked, the others not checkable,
// so no empty check box is drawn beside them.
void ApplyItemState(QAction* action, const ItemState& state);

} // namespace korvane
