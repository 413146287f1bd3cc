/*
 * Builds the starting menu state from the main menu's command table and presses the marking tool's
 * button.
 */
#include "core/shell/menu_state.h"

#include "core/shell/main_menu.h"

namespace korvane {

MenuState::MenuState() {
    ForEachMenuCommand([this](const MenuEntry& item) {
        items_[item.command] = ItemState{!item.grayedAtStart, item.checkedAtStart, true};
    });
    Button(ToolbarButton::SB_Markieren).checked = true;
}

} // namespace korvane
