#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/shell/map_popup_menu.h"
#include "core/shell/toolbar_buttons.h"

namespace korvane {

// How one menu item, pop-up item, toolbar button or the object combo box shows itself. For a
// toolbar button `checked` means down.
struct ItemState {
    bool enabled = true;
    bool checked = false;
    bool visible = true;
};

// One entry of the recent-file part of the "&Datei" menu.
struct RecentFileItem {
    int command = 0;
    std::string text;
    friend bool operator==(const RecentFileItem&, const RecentFileItem&) = default;
};

// Everything the menus and the toolbar show, as data: the main window's rules compute it and the
// window applies it. It starts as the menu resource and the toolbar are designed: the items
// grayed and ticked as shipped, every button visible and up but the marking tool.
class MenuState {
public:
    MenuState();

    // The item of a command of the main menu; a number the menu does not have is a programming
    // error (std::out_of_range).
    ItemState& Item(int command) { return items_.at(command); }
    const ItemState& Item(int command) const { return items_.at(command); }
    void SetEnabled(int command, bool enabled) { Item(command).enabled = enabled; }
    void SetChecked(int command, bool checked) { Item(command).checked = checked; }
    bool Enabled(int command) const { return Item(command).enabled; }
    bool Checked(int command) const { return Item(command).checked; }

    ItemState& Popup(PopupItem item) { return popup_[static_cast<std::size_t>(item)]; }
    const ItemState& Popup(PopupItem item) const { return popup_[static_cast<std::size_t>(item)]; }
    ItemState& Button(ToolbarButton button) { return buttons_[static_cast<std::size_t>(button)]; }
    const ItemState& Button(ToolbarButton button) const { return buttons_[static_cast<std::size_t>(button)]; }
    ItemState& ObjectCombo() { return combo_; }
    const ItemState& ObjectCombo() const { return combo_; }

    bool ToolbarVisible() const { return toolbarVisible_; }
    void SetToolbarVisible(bool visible) { toolbarVisible_ = visible; }

    // Inserted before "&Beenden", in list order.
    const std::vector<RecentFileItem>& RecentFiles() const { return recentFiles_; }
    void SetRecentFiles(std::vector<RecentFileItem> items) { recentFiles_ = std::move(items); }

private:
    std::map<int, ItemState> items_;
    std::array<ItemState, kPopupItemCount> popup_;
    std::array<ItemState, kToolbarButtonCount> buttons_;
    ItemState combo_;
    bool toolbarVisible_ = true;
    std::vector<RecentFileItem> recentFiles_;
};

} // namespace korvane
