/*
 * Feeds MenuFacts into ApplyEditRules and ApplyViewRules and checks the enabled menu commands, the
 * visible toolbar buttons, the object combo and the pop-up items. Each helper starts from a fresh
 * MenuState, so a check sees only what the rules make of the given facts. Expected command sets
 * are kAlwaysEnabled plus what the facts should switch on. They are compared as whole sets, so an
 * extra enabled command fails as well.
 */
#include "core/shell/menu_refresh.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/base/command_numbers.h"
#include "core/shell/main_menu.h"

namespace korvane {
namespace {

using enum ToolbarButton;

// The commands that are enabled after both refreshes, among those the rules decide.
std::set<int> EnabledCommands(const MenuFacts& facts) {
    // A new MenuState per call keeps earlier calls out; the edit rules run before the view rules.
    MenuState menu;
    ApplyEditRules(menu, facts);
    ApplyViewRules(menu, facts);
    std::set<int> enabled;
    // Walks every menu entry, so commands no rule touches are collected too.
    ForEachMenuCommand([&](const MenuEntry& item) {
        if (menu.Enabled(item.command)) {
            enabled.insert(item.command);
        }
    });
    return enabled;
}

std::set<ToolbarButton> VisibleButtons(const MenuFacts& facts) {
    // Only the view rules are applied; a button counts when visible, whatever its enabled state.
    MenuState menu;
    ApplyViewRules(menu, facts);
    std::set<ToolbarButton> visible;
    for (const ToolbarButtonEntry& entry : ToolbarButtons()) {
        if (menu.Button(entry.button).visible) {
            visible.insert(entry.button);
        }
    }
    return visible;
}

// Commands no refresh rule touches: enabled from the start.
const std::set<int> kAlwaysEnabled = {
    kCmdNew,
    kCmdOpen,
    kCmdDownloadTrack,
    kCmdDownloadWaypoints,
    kCmdDownloadRoute,
    kCmdUploadTrack,
    kCmdUploadWaypoints,
    kCmdUploadRoute,
    kCmdExit,
    kCmdClipboardMap,
    kCmdToolbar,
    kCmdDatumDialog,
    kCmdCoordSystemDialog,
    kCmdUnitMetres,
    kCmdUnitKilometres,
    kCmdUnitNauticalMiles,
    kCmdUnitFeet,
    kCmdUnitMiles,
    kCmdSpeedMetresPerSecond,
    kCmdSpeedKilometresPerHour,
    kCmdSpeedKnots,
    kCmdSpeedMilesPerHour,
    kCmdInterfaceDialog,
    kCmdRecordingDialog,
    kCmdScreenSizeDialog,
    kCmdHelpContents,
    kCmdInfo,
    kCmdCredits,
};

// Takes the set by value, so adding to it never changes kAlwaysEnabled.
std::set<int> With(std::set<int> commands, std::initializer_list<int> more) {
    commands.insert(more);
    return commands;
}

TEST(MenuRefresh, NothingLoadedEnablesOnlyTheCommandsThatNeedNothing) {
    // The crosshair item, shipped grayed, is enabled by the first edit refresh.
    EXPECT_EQ(EnabledCommands({}), With(kAlwaysEnabled, {kCmdCrosshair}));
    // With nothing loaded only the exit and open buttons show.
    EXPECT_EQ(VisibleButtons({}), (std::set{SB_Beenden, SB_Oeffnen}));
}

TEST(MenuRefresh, AScaledFileEnablesTheViewAndObjectCommands) {
    MenuFacts facts;
    facts.scaleState = kMapScaled;
    facts.objectCount = 1;
    facts.pointCount = 20;
    // Search, copy and the items that need marks stay off, since nothing is searchable or marked.
    EXPECT_EQ(EnabledCommands(facts),
              With(kAlwaysEnabled,
                   {kCmdClose,        kCmdSave,       kCmdSaveAs,      kCmdAddObject,        kCmdRemoveObject,
                    kCmdCloseAll,     kCmdPrint,      kCmdPrintArea,   kCmdMarkTool,         kCmdSetPointTool,
                    kCmdMeasureTool,  kCmdMarkObject, kCmdMarkSegment, kCmdMarkEndPoints,    kCmdRepaint,
                    kCmdGrid,         kCmdRulers,     kCmdShowTracks,  kCmdShowWaypoints,    kCmdShowLabels,
                    kCmdTrackDots,    kCmdCrosshair,  kCmdAutopilot,   kCmdZoomInTool,       kCmdZoomOutTool,
                    kCmdZoomAreaTool, kCmdRealSize,   kCmdScaleDialog, kCmdObjectProperties, kCmdProfile}));
    EXPECT_EQ(
        VisibleButtons(facts),
        (std::set{SB_Beenden, SB_Oeffnen, SB_Speichern, SB_Drucken, SB_Druckber, SB_Markieren, SB_PunktSetzen,
                  SB_ZoomOut, SB_ZoomMin, SB_ZoomBereich, SB_Messen, SB_Netz, SB_Skalierung, SB_Profil}));
    MenuState menu;
    ApplyEditRules(menu, facts);
    ApplyViewRules(menu, facts);
    // Both refreshes together leave the object combo shown and usable.
    EXPECT_TRUE(menu.ObjectCombo().visible);
    EXPECT_TRUE(menu.ObjectCombo().enabled);
    EXPECT_TRUE(menu.Button(SB_Speichern).enabled);
}

TEST(MenuRefresh, TheSearchIsOfferedForAWaypointOrCombinedCurrentObject) {
    MenuFacts facts;
    facts.objectCount = 1;
    facts.pointCount = 20;
    // The map is unscaled here, and only the searchable flag changes the result.
    EXPECT_FALSE(EnabledCommands(facts).contains(kCmdSearch));
    facts.currentSearchable = true;
    EXPECT_TRUE(EnabledCommands(facts).contains(kCmdSearch));
}

TEST(MenuRefresh, ANamedUnscaledBitmapOffersZoomAndScalingButNoGrid) {
    MenuFacts facts;
    facts.bitmapNamed = true;
    facts.bitmapOpen = true;
    // An open, named bitmap without a scale gets zoom, scaling and full view; the grid and the
    // object commands stay off.
    EXPECT_EQ(EnabledCommands(facts),
              With(kAlwaysEnabled,
                   {kCmdClose, kCmdCloseAll, kCmdRepaint, kCmdZoomInTool, kCmdZoomOutTool, kCmdZoomAreaTool,
                    kCmdRealSize, kCmdScalingTool, kCmdBitmapFullView, kCmdMarkTool, kCmdCrosshair}));
    EXPECT_EQ(VisibleButtons(facts), (std::set{SB_Beenden, SB_Oeffnen, SB_Markieren, SB_ZoomOut, SB_ZoomMin,
                                               SB_ZoomBereich, SB_scaling}));
}

TEST(MenuRefresh, UnscaledObjectsShowTheScalingButton) {
    MenuFacts facts;
    facts.objectCount = 1;
    facts.pointCount = 3;
    // Unscaled objects add only the marking and scaling buttons to exit and open.
    EXPECT_EQ(VisibleButtons(facts), (std::set{SB_Beenden, SB_Oeffnen, SB_Markieren, SB_scaling}));
    MenuState menu;
    ApplyViewRules(menu, facts);
    // The combo is hidden yet stays enabled.
    EXPECT_FALSE(menu.ObjectCombo().visible);
    EXPECT_TRUE(menu.ObjectCombo().enabled);
}

TEST(MenuRefresh, TheRealTimePlotGraysWhatWouldDisturbIt) {
    MenuFacts facts;
    facts.scaleState = kMapScaled;
    facts.objectCount = 2;
    facts.pointCount = 20;
    facts.realTimeRunning = true;
    const std::set<int> enabled = EnabledCommands(facts);
    // With the plot running each of these is gray; combining comes back once it stops.
    for (const int command : {kCmdCombineObjects, kCmdSelectObject, kCmdRemoveObject, kCmdAddObject,
                              kCmdMarkObject, kCmdCrosshair, kCmdCloseAll}) {
        EXPECT_FALSE(enabled.contains(command)) << command;
    }
    facts.realTimeRunning = false;
    EXPECT_TRUE(EnabledCommands(facts).contains(kCmdCombineObjects));
}

TEST(MenuRefresh, MarksDecideTheEditItemsOfMenuAndPopUpDifferently) {
    struct Case {
        int marked;
        bool menuSegment;  // 233 follows the count against the points
        bool popupSegment; // the pop-up wants exactly one marked point
        bool join;         // 241 and the pop-up's join want exactly two
    };
    // With 5 points, marking all 5 turns the menu's segment item off, while 0 to 2 marks leave it
    // on.
    for (const Case& c : {Case{0, true, false, false}, Case{1, true, true, false}, Case{2, true, false, true},
                          Case{5, false, false, false}}) {
        SCOPED_TRACE(c.marked);
        MenuFacts facts;
        facts.scaleState = kMapScaled;
        facts.objectCount = 1;
        facts.pointCount = 5;
        facts.markedCount = c.marked;
        MenuState menu;
        // Only the edit rules decide these items.
        ApplyEditRules(menu, facts);
        EXPECT_EQ(menu.Enabled(kCmdMarkSegment), c.menuSegment);
        EXPECT_EQ(menu.Popup(PopupItem::StreckeMarkieren1).enabled, c.popupSegment);
        EXPECT_EQ(menu.Enabled(kCmdJoinTracks), c.join);
        EXPECT_EQ(menu.Popup(PopupItem::Pfadtrennen2).enabled, c.join);
        // Copy in menu and pop-up needs at least one mark.
        EXPECT_EQ(menu.Enabled(kCmdCopy), c.marked > 0);
        EXPECT_EQ(menu.Popup(PopupItem::Kopieren1).enabled, c.marked > 0);
    }
}

TEST(MenuRefresh, UndoAndClipboardEnableTheirItems) {
    MenuFacts facts;
    // Undo and clipboard counts alone, with no file loaded.
    facts.undoCount = 1;
    facts.clipCount = 2;
    MenuState menu;
    ApplyEditRules(menu, facts);
    EXPECT_TRUE(menu.Enabled(kCmdUndo));
    EXPECT_TRUE(menu.Popup(PopupItem::Rueckgaengig2).enabled);
    EXPECT_TRUE(menu.Enabled(kCmdPaste));
    // Pasting from the pop-up needs a scaled map as well.
    EXPECT_FALSE(menu.Popup(PopupItem::Einfgen1).enabled);
    facts.scaleState = kMapScaled;
    // Applying the rules again to the same MenuState updates the pop-up item.
    ApplyEditRules(menu, facts);
    EXPECT_TRUE(menu.Popup(PopupItem::Einfgen1).enabled);
}

} // namespace
} // namespace korvane
