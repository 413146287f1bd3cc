#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace korvane {

// One entry of the main menu as the program ships it: a command item, a separator line or a
// submenu. Texts carry their "&" accelerator; an item that shows a shortcut has its text, a tab
// and the shortcut text.
struct MenuEntry {
    enum class Kind { Command, Separator, Submenu };

    Kind kind = Kind::Command;
    int command = 0; // command items only
    std::string_view text;
    bool grayedAtStart = false;
    bool checkedAtStart = false;
    std::vector<MenuEntry> items; // submenus only
};

// The menu bar: its five top-level submenus in order, "&Datei" to "&Hilfe". The recent files
// are not part of it; they are inserted before "&Beenden" as the list changes.
const std::vector<MenuEntry>& MainMenu();

// Calls `visit` for every command item of the menu, depth first in menu order.
void ForEachMenuCommand(const std::function<void(const MenuEntry&)>& visit);

} // namespace korvane
