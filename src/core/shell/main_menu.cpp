/*
 * Builds the program's menu bar as a tree of MenuEntry values and lets callers walk its command
 * items. Small builders make command, grayed, separator and submenu entries, and one function per
 * top-level menu puts together its list in menu order. MainMenu builds the tree once and keeps it
 * for the program's lifetime. ForEachMenuCommand walks that same tree recursively, so the submenus
 * nested two levels deep under "&Einstellungen" are reached too.
 */
#include "core/shell/main_menu.h"

#include "core/analysis/profile_texts.h"
#include "core/base/command_numbers.h"

namespace korvane {

namespace {

using Kind = MenuEntry::Kind;

// An enabled, unchecked command with no children. The braces fill MenuEntry in declaration order:
// kind, command, text, grayedAtStart, checkedAtStart, items.
MenuEntry Item(int command, std::string_view text) {
    return {Kind::Command, command, text, false, false, {}};
}
// Grayed at start, as most items are until something is loaded.
MenuEntry Gray(int command, std::string_view text) {
    return {Kind::Command, command, text, true, false, {}};
}
// Command 0 and no text; VisitCommands skips separators, so they never reach a visitor.
MenuEntry Separator() {
    return {Kind::Separator, 0, {}, false, false, {}};
}
// The heading itself carries no command: only its items are visited. The texts are views of string
// literals, which live for the whole program, so the static menu never holds a dangling view.
MenuEntry Submenu(std::string_view text, std::vector<MenuEntry> items) {
    return {Kind::Submenu, 0, text, false, false, std::move(items)};
}

// Only New, Open, Exit and the download and upload items start enabled; everything else here waits
// for something to be loaded.
MenuEntry FileMenu() {
    return Submenu(
        "&Datei",
        {
            Item(kCmdNew, "&Neu\tStrg+N"),
            Item(kCmdOpen, "Ö&ffnen...\tStrg+O"),
            Gray(kCmdClose, "S&chließen"),
            Separator(),
            Gray(kCmdSave, "&Speichern\tStrg+S"),
            Gray(kCmdSaveAs, "Speichern &unter..."),
            Separator(),
            Submenu("Do&wnload GPS-->PC",
                    {Item(kCmdDownloadTrack, "&Track"), Item(kCmdDownloadWaypoints, "&Waypoint"),
                     Item(kCmdDownloadRoute, "&Route")}),
            Submenu("U&pload PC-->GPS",
                    {Item(kCmdUploadTrack, "&Track"), Item(kCmdUploadWaypoints, "&Waypoint"),
                     Item(kCmdUploadRoute, "&Route")}),
            Separator(),
            Submenu("&Objekt", {Gray(kCmdAddObject, "&Hinzufügen"), Gray(kCmdSelectObject, "Aus&wählen..."),
                                Gray(kCmdRemoveObject, "&Entfernen"), Gray(kCmdCloseAll, "&Alle entfernen"),
                                Gray(kCmdCombineObjects, "&Verknüpfen")}),
            Separator(),
            Gray(kCmdPrint, "&Drucken...\tStrg+P"),
            Gray(kCmdPrintArea, "Bereich Druc&ken"),
            Separator(),
            Item(kCmdExit, "&Beenden\tAlt+F4"),
        });
}

MenuEntry EditMenu() {
    // Marking starts both grayed and checked, because kToolMarking is the tool MainWindowState
    // starts with, while there is nothing to mark yet.
    MenuEntry marking = Gray(kCmdMarkTool, "&Markieren");
    marking.checkedAtStart = true;
    return Submenu("&Bearbeiten",
                   {
                       Gray(kCmdUndo, "&Rückgängig\tStrg+Z"),
                       Gray(kCmdRedo, "&Wiederherstellen\tStrg+Y"),
                       Gray(kCmdUnmarkAll, "Markierunge&n aufheben"),
                       Separator(),
                       Gray(kCmdCut, "A&usschneiden\tStrg+X"),
                       Gray(kCmdCopy, "&Kopieren\tStrg+C"),
                       Gray(kCmdPaste, "E&infügen\tStrg+V"),
                       Gray(kCmdDelete, "&Löschen\tEntf"),
                       Item(kCmdClipboardMap, "Z&wischenablage"),
                       Separator(),
                       marking,
                       Gray(kCmdSetPointTool, "&Punkte setzen"),
                       Gray(kCmdMeasureTool, "M&essen"),
                       Submenu("M&arkieren spezial", {Gray(kCmdMarkObject, "&Objekt markieren"),
                                                      Gray(kCmdMarkSegment, "&Strecke markieren"),
                                                      Gray(kCmdMarkEndPoints, "&Endpunkte markieren")}),
                       Separator(),
                       Gray(kCmdJoinTracks, "Track &verbinden"),
                       Gray(kCmdSplitTrack, "Track &trennen"),
                       Separator(),
                       Gray(kCmdCalculate, "&Berechnen"),
                       Gray(kCmdSearch, "&Suchen..."),
                       Separator(),
                       Gray(kCmdRepaint, "Neu &Zeichnen"),
                   });
}

// Of this menu only "&Symbolleiste" starts enabled. The profile item takes its text from
// ProfileTexts, so the menu and the profile code share one caption.
MenuEntry ViewMenu() {
    return Submenu(
        "&Ansicht",
        {
            Gray(kCmdGrid, "&Netz"),
            Gray(kCmdRulers, "&Koordinaten"),
            Separator(),
            Gray(kCmdShowTracks, "&Track"),
            Gray(kCmdShowWaypoints, "&Waypoint"),
            Gray(kCmdShowLabels, "WP &Bezeichnung"),
            Gray(kCmdTrackDots, "Track &mit Punkten"),
            Separator(),
            Item(kCmdToolbar, "&Symbolleiste"),
            Gray(kCmdCrosshair, "&Fadenkreuz"),
            Separator(),
            Gray(kCmdAutopilot, "&Autopilot"),
            Separator(),
            Gray(kCmdProfile, ProfileTexts::kMenuItem),
            Separator(),
            Submenu("&Zoom", {Gray(kCmdZoomInTool, "Ver&größern"), Gray(kCmdZoomOutTool, "Ver&kleinern"),
                              Gray(kCmdZoomAreaTool, "&Bereich vergrößern"), Separator(),
                              Gray(kCmdRealSize, "&Realgröße"), Gray(kCmdBitmapFullView, "Bitmap &Vollbild"),
                              Gray(kCmdScaleDialog, "&Maßstab")}),
        });
}

// The unit and speed items sit two submenu levels down; all of them start enabled.
MenuEntry SettingsMenu() {
    return Submenu(
        "&Einstellungen",
        {
            Item(kCmdDatumDialog, "Karten&datum..."),
            Item(kCmdCoordSystemDialog, "&Koordinatensystem..."),
            Submenu(
                "&Einheiten",
                {Submenu("&Entfernung",
                         {Item(kCmdUnitMetres, "&Meter"), Item(kCmdUnitKilometres, "&Kilometer"),
                          Item(kCmdUnitNauticalMiles, "&Nautische Meilen"), Item(kCmdUnitFeet, "&Fuß"),
                          Item(kCmdUnitMiles, "&Straßenmeilen")}),
                 Submenu("&Geschwindigkeit",
                         {Item(kCmdSpeedMetresPerSecond, "&m/s"), Item(kCmdSpeedKilometresPerHour, "&km/h"),
                          Item(kCmdSpeedKnots, "K&noten"), Item(kCmdSpeedMilesPerHour, "m&ph")})}),
            Item(kCmdInterfaceDialog, "&Interface..."),
            Separator(),
            Gray(kCmdScalingTool, "Karte &skalieren"),
            Gray(kCmdCheckPoints, "&Passpunkte..."),
            Separator(),
            Item(kCmdRecordingDialog, "&Aufzeichnen..."),
            Separator(),
            Gray(kCmdObjectProperties, "&Objekteigenschaften..."),
            Item(kCmdScreenSizeDialog, "&Bildschirm..."),
        });
}

MenuEntry HelpMenu() {
    return Submenu("&Hilfe", {Item(kCmdHelpContents, "&Inhalt\tF1"), Separator(), Item(kCmdInfo, "Inf&o"),
                              Item(kCmdCredits, "&Credits")});
}

// Depth first: a submenu's items are visited where the submenu stands, before the entries that
// follow it. Separators and the submenu entries themselves are never passed to `visit`.
void VisitCommands(const std::vector<MenuEntry>& items, const std::function<void(const MenuEntry&)>& visit) {
    for (const MenuEntry& item : items) {
        if (item.kind == Kind::Command) {
            visit(item);
        } else if (item.kind == Kind::Submenu) {
            VisitCommands(item.items, visit);
        }
    }
}

} // namespace

// A function-local static is built on the first call, exactly once even with concurrent callers,
// and every call returns a reference to that same tree.
const std::vector<MenuEntry>& MainMenu() {
    static const std::vector<MenuEntry> kMenu = {FileMenu(), EditMenu(), ViewMenu(), SettingsMenu(),
                                                 HelpMenu()};
    return kMenu;
}

// For example, the first commands visited are kCmdNew, kCmdOpen, kCmdClose, kCmdSave and
// kCmdSaveAs, then kCmdDownloadTrack from inside the download submenu.
void ForEachMenuCommand(const std::function<void(const MenuEntry&)>& visit) {
    VisitCommands(MainMenu(), visit);
}

} // namespace korvane
