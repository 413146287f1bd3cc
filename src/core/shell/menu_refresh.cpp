/*
 * Derives the menu, toolbar and pop-up states from a snapshot of the document's counts and flags.
 * ApplyEditRules sets the editing commands, the save button's enabled flag and the pop-up items.
 * ApplyViewRules sets toolbar visibility, the object combo and the view, print, zoom and scaling
 * commands. The two touch disjoint sets of commands, and each sets every target it names on every
 * call, so either can be rerun alone after a change.
 */
#include "core/shell/menu_refresh.h"

#include <initializer_list>

#include "core/base/command_numbers.h"

namespace korvane {

namespace {

// Gives every listed command the same enabled flag.
void EnableAll(MenuState& menu, std::initializer_list<int> commands, bool enabled) {
    for (const int command : commands) {
        menu.SetEnabled(command, enabled);
    }
}

void EnablePopups(MenuState& menu, std::initializer_list<PopupItem> items, bool enabled) {
    for (const PopupItem item : items) {
        menu.Popup(item).enabled = enabled;
    }
}

void ShowButtons(MenuState& menu, std::initializer_list<ToolbarButton> buttons, bool visible) {
    for (const ToolbarButton button : buttons) {
        menu.Button(button).visible = visible;
    }
}

} // namespace

void ApplyEditRules(MenuState& menu, const MenuFacts& facts) {
    const bool anyMarked = facts.markedCount != 0;
    // Join, split and calculate need exactly two marked points: with three marked they are
    // disabled.
    const bool twoMarked = facts.markedCount == 2;
    // Compared with >=, so with no points and nothing marked, allMarked holds and the special
    // marking commands are disabled.
    const bool allMarked = facts.markedCount >= facts.pointCount;
    const bool objectsExist = facts.objectCount > 0;

    menu.SetEnabled(kCmdUndo, facts.undoCount != 0);
    menu.SetEnabled(kCmdRedo, facts.redoCount != 0);
    menu.SetEnabled(kCmdPaste, facts.clipCount != 0);
    EnableAll(menu, {kCmdDelete, kCmdUnmarkAll, kCmdCut, kCmdCopy}, anyMarked);
    // Marking is possible with objects loaded or with an open bitmap alone.
    menu.SetEnabled(kCmdMarkTool, objectsExist || facts.bitmapOpen);
    EnableAll(menu, {kCmdSave, kCmdSaveAs}, facts.pointCount != 0);
    EnableAll(menu, {kCmdJoinTracks, kCmdSplitTrack, kCmdCalculate}, twoMarked);
    menu.SetEnabled(kCmdSetPointTool, facts.Scaled());
    menu.SetEnabled(kCmdRemoveObject, objectsExist && !facts.realTimeRunning);
    EnableAll(menu, {kCmdMarkSegment, kCmdMarkEndPoints}, !allMarked);
    menu.SetEnabled(kCmdMarkObject, !allMarked && !facts.realTimeRunning);
    menu.SetEnabled(kCmdAddObject, facts.Scaled() && !facts.realTimeRunning);
    menu.SetEnabled(kCmdCrosshair, !facts.realTimeRunning);
    menu.SetEnabled(kCmdSearch, facts.currentSearchable);

    // This sets only whether the save button is enabled; whether it is shown is decided in
    // ApplyViewRules.
    menu.Button(ToolbarButton::SB_Speichern).enabled = facts.pointCount > 0;

    using enum PopupItem;
    menu.Popup(Rueckgaengig2).enabled = facts.undoCount > 0;
    menu.Popup(Wiederherstellen2).enabled = facts.redoCount > 0;
    EnablePopups(menu, {Loeschen2, Ausschneiden1, Kopieren1, Markierungaufheben2}, facts.markedCount > 0);
    // Pasting from the pop-up also needs a scaled map; the menu's Paste needs only something on
    // the clipboard.
    menu.Popup(Einfgen1).enabled = facts.clipCount > 0 && facts.Scaled();
    // The pop-up asks for exactly one marked point where the menu only compares with the count.
    EnablePopups(menu, {StreckeMarkieren1, Endpunktemarkieren1}, facts.markedCount == 1);
    menu.Popup(ObjektMarkieren1).enabled = facts.pointCount > 0;
    EnablePopups(menu, {Pfadtrennen2, Pfadverbinden1, Berechnen2}, twoMarked);
}

void ApplyViewRules(MenuState& menu, const MenuFacts& facts) {
    const bool objectsExist = facts.objectCount > 0;
    const bool zoomable = facts.Scaled() || facts.bitmapNamed;
    // Example: objects loaded but scaleState not 0 and no bitmap named, so scalable is false and
    // the scaling tool stays disabled.
    const bool scalable = facts.bitmapNamed || (objectsExist && facts.scaleState == 0);
    const bool somethingShown = objectsExist || facts.bitmapNamed;

    using enum ToolbarButton;
    // Exit and Open are always shown.
    ShowButtons(menu, {SB_Beenden, SB_Oeffnen}, true);
    ShowButtons(menu,
                {SB_Speichern, SB_Drucken, SB_Druckber, SB_PunktSetzen, SB_Messen, SB_Netz, SB_Skalierung},
                facts.Scaled());
    ShowButtons(menu, {SB_Markieren}, objectsExist || facts.bitmapOpen);
    ShowButtons(menu, {SB_ZoomOut, SB_ZoomMin, SB_ZoomBereich}, zoomable);
    ShowButtons(menu, {SB_scaling}, scalable);
    // The object combo is shown only on a scaled map with objects, but can be used whenever
    // objects exist and no plot runs.
    menu.ObjectCombo().visible = facts.Scaled() && objectsExist;
    ShowButtons(menu, {SB_Profil}, facts.Scaled() && objectsExist);
    // The real-time plot records into the current object: it stays current while the plot runs.
    menu.ObjectCombo().enabled = objectsExist && !facts.realTimeRunning;

    // Combining and choosing an object need at least two objects.
    EnableAll(menu, {kCmdCombineObjects, kCmdSelectObject}, facts.objectCount >= 2 && !facts.realTimeRunning);
    EnableAll(menu, {kCmdScalingTool, kCmdBitmapFullView}, scalable);
    // Further reference points refine a map scaled already, its points kept.
    menu.SetEnabled(kCmdCheckPoints, scalable && facts.Scaled());
    EnableAll(menu,
              {kCmdGrid, kCmdAutopilot, kCmdShowWaypoints, kCmdShowLabels, kCmdRulers, kCmdShowTracks,
               kCmdTrackDots, kCmdPrint, kCmdPrintArea, kCmdObjectProperties, kCmdMeasureTool,
               kCmdScaleDialog},
              facts.Scaled());
    EnableAll(menu, {kCmdZoomInTool, kCmdZoomAreaTool, kCmdZoomOutTool, kCmdRealSize}, zoomable);
    // Closing everything needs something shown and no running real-time plot.
    menu.SetEnabled(kCmdCloseAll, somethingShown && !facts.realTimeRunning);
    menu.SetEnabled(kCmdProfile, objectsExist);
    // Close and repaint need an object or a named bitmap.
    EnableAll(menu, {kCmdClose, kCmdRepaint}, somethingShown);
}

} // namespace korvane
