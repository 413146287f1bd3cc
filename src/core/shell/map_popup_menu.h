#pragma once

#include <span>
#include <string_view>

namespace korvane {

// The items of the map's pop-up menu (PaintboxPopup1), in menu order. Three of them sit in the
// submenu MarkierenSpeziell2.
enum class PopupItem {
    Rueckgaengig2,
    Wiederherstellen2,
    Markierungaufheben2,
    Ausschneiden1,
    Kopieren1,
    Einfgen1,
    Loeschen2,
    MarkierenSpeziell2,
    ObjektMarkieren1,
    StreckeMarkieren1,
    Endpunktemarkieren1,
    Pfadtrennen2,
    Pfadverbinden1,
    Berechnen2,
};
constexpr int kPopupItemCount = 14;

struct PopupEntry {
    PopupItem item;
    std::string_view name;    // the control's name
    std::string_view caption; // with "&" and, where shown, a tab and the shortcut text
    int command = 0;          // the command the item runs; 0 for the submenu
    bool inSubmenu = false;   // one of the "Markieren spezial" items
};

std::span<const PopupEntry> PopupMenuItems();

} // namespace korvane
