/*
 * Holds the map pop-up's items as a constexpr table in PopupItem order, so entry n describes the
 * item whose enum value is n. PopupMenuItems hands the table out as a read-only span.
 */
#include "core/shell/map_popup_menu.h"

#include <array>

#include "core/base/command_numbers.h"

namespace korvane {

namespace {

using enum PopupItem;

// The two track items keep their historical names, which say the opposite of their captions;
// the captions decide what they do.
constexpr std::array<PopupEntry, kPopupItemCount> kItems = {{
    {Rueckgaengig2, "Rueckgaengig2", "&Rückgängig\tStrg+Z", kCmdUndo, false},
    {Wiederherstellen2, "Wiederherstellen2", "&Wiederherstellen\tStrg+Y", kCmdRedo, false},
    {Markierungaufheben2, "Markierungaufheben2", "Markierunge&n aufheben", kCmdUnmarkAll, false},
    {Ausschneiden1, "Ausschneiden1", "A&usschneiden\tStrg+X", kCmdCut, false},
    {Kopieren1, "Kopieren1", "&Kopieren\tStrg+C", kCmdCopy, false},
    {Einfgen1, "Einfgen1", "E&infügen\tStrg+V", kCmdPaste, false},
    {Loeschen2, "Loeschen2", "&Löschen\tEntf", kCmdDelete, false},
    {MarkierenSpeziell2, "MarkierenSpeziell2", "&Markieren spezial", 0, false},
    {ObjektMarkieren1, "ObjektMarkieren1", "&Objekt markieren", kCmdMarkObject, true},
    {StreckeMarkieren1, "StreckeMarkieren1", "&Strecke markieren", kCmdMarkSegment, true},
    {Endpunktemarkieren1, "Endpunktemarkieren1", "&Endpunkte markieren", kCmdMarkEndPoints, true},
    {Pfadtrennen2, "Pfadtrennen2", "Track &verbinden", kCmdJoinTracks, false},
    {Pfadverbinden1, "Pfadverbinden1", "Track &trennen", kCmdSplitTrack, false},
    {Berechnen2, "Berechnen2", "&Berechnen", kCmdCalculate, false},
}};

} // namespace

// The span views the static table, so it stays valid for the program's lifetime. The command
// numbers are the same ones the Edit menu uses, so a pop-up item and its menu twin run the same
// command.
std::span<const PopupEntry> PopupMenuItems() {
    return kItems;
}

} // namespace korvane
