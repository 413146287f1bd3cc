/*
 * Tests for the main window controller: each test starts it through the shared fixture with a
 * settings file, scripted dialogs, fake serial ports and a fake window, then drives it by
 * commands, keys, paints and close queries. The tests check what it reads from the settings file
 * at creation and writes back on closing. They also check how the menu ticks, toolbar buttons,
 * status panels and cursor follow the state after each command. The fixture's window, dialogs and
 * ports must outlive the controller, so a test that builds its own controller destroys it before
 * its local objects go.
 */
#include "core/shell/haupt.h"

#include <gtest/gtest.h>

#include "core/base/command_numbers.h"
#include "core/shell/main_menu.h"

#include "support/haupt_fixture.h"

namespace korvane {
namespace {

using testing::ReadFileBytes;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFileBytes;

// Adds one helper to the shared fixture; the tests use the fixture's members path_, dialogs_,
// ports_, window_, dir_ and Started().
class HauptTest : public testing::HauptFixture {
protected:
    // An object with one track point, as if its file had been loaded onto a scaled map.
    TMapObject& AddLoadedObject(const std::string& path, bool modified) {
        DocumentModel& model = haupt_->Model();
        TMapObject fields;
        fields.FileName = path;
        // The object id and the point's tag both come from the model's counter, which is read
        // before it is advanced.
        fields.ObjectId = model.NextObjectId;
        TMapObject& object = model.ObjectList.AppendObject(fields);
        object.Modified = modified;
        TGpsPoint point;
        point.Lon = 8.5;
        point.Lat = 47.4;
        // The point is tagged one above the object id: with NextObjectId 0 the object gets id 0
        // and its point gets tag 1.
        point.ObjectTag = static_cast<std::uint16_t>(model.NextObjectId + 1);
        model.AddPoint(point);
        // Advancing by 10 means a second call gives id 10 and tag 11, so two helper objects never
        // share numbers.
        model.NextObjectId += 10;
        // Marks the map as scaled, because several menu items and the marked-count panel only
        // react on a scaled map.
        haupt_->View().ScaleState = kMapScaled;
        // Refreshes the object combo so that it lists the object just appended.
        haupt_->Combo().Refresh(true, 0);
        return object;
    }
};

TEST_F(HauptTest, CreationAppliesTheSettings) {
    // SCREENSIZE is the display size in millimetres. The test display is 1280 by 1024 pixels, so
    // 320 by 256 mm gives 1280 / 320 = 4 and 1024 / 256 = 4 pixels per millimetre.
    WriteFileBytes(path_, "[SYSTEM]\nGRID=1\nCOORDS=1\nSIGN=0\nTRACKPOINTS=1\nTRANSPARENT=1\nMAPDIR=/karten\n"
                          "DEFAULTEXT=3\nSCREENSIZE=320 256\nCOORDSYS=2\nDISTUNIT=4\nSPEEDUNIT=1\n"
                          "WINDOW=10 20 800 600 0\nCURSOR=1\nSA=1\nLINEWIDTH=0\nPLOTT=1\nRECORDTIME=5\n"
                          "INTERFACE=COM2\n[PRINTING]\nORIENTATION=1\n"
                          "[RECENTFILELIST]\nFILELISTLENGTH=4\nF1=/karten/a.grm\nF2=/b.trk\n");
    // Two serial devices are made available before start, since INTERFACE=COM2 is read at
    // creation.
    ports_.Available("/dev/ttyUSB0").Available("/dev/ttyS0");
    const Haupt& haupt = Started();
    const MainWindowState& state = haupt.State();
    EXPECT_TRUE(state.GridShown);
    EXPECT_TRUE(state.rulersShown);
    EXPECT_TRUE(state.LetterMode);
    // TRACKPOINTS=1 means the track dots are shown, so the hidden flag is false.
    EXPECT_FALSE(state.TrackDotsHidden);
    EXPECT_TRUE(state.OpaqueLabels);
    EXPECT_TRUE(state.printLandscape);
    EXPECT_EQ(state.mapDirectory, "/karten");
    EXPECT_EQ(state.defaultExtension, 3);
    EXPECT_EQ(state.CurrentCoordSystem, 2);
    EXPECT_EQ(state.distanceUnit, 4);
    EXPECT_EQ(state.speedUnit, 1);
    EXPECT_TRUE(state.windowPlacement.HasPosition());
    EXPECT_TRUE(state.ShowCrosshair);
    EXPECT_TRUE(state.addSelectiveAvailabilityError);
    EXPECT_FALSE(state.ShowLineWidths);
    EXPECT_TRUE(state.PlotOn);
    EXPECT_EQ(state.RecordInterval, 5);
    // The interface name COM2 is stored as port index 2.
    EXPECT_EQ(state.serial.PortIndex, 2);
    EXPECT_EQ(state.recentFileLength, 4);
    EXPECT_EQ(state.RecentFiles, (std::vector<std::string>{"/karten/a.grm", "/b.trk"}));
    EXPECT_DOUBLE_EQ(state.ScreenWidthMM, 320.0);
    EXPECT_DOUBLE_EQ(state.PixelsPerMMX, 4.0);
    EXPECT_DOUBLE_EQ(state.PixelsPerMMY, 4.0);
}

TEST_F(HauptTest, WithoutAStoredScreenSizeTheDisplayIsMeasured) {
    const Haupt& haupt = Started();
    // With no SCREENSIZE entry, the size follows from the display's pixels at 96 dpi: 1280 / 96 *
    // 25.4 gives about 338.67 mm wide and 1024 / 96 * 25.4 gives about 270.93 mm high.
    EXPECT_NEAR(haupt.State().ScreenWidthMM, 1280 / 96.0 * 25.4, 1e-9);
    EXPECT_NEAR(haupt.State().ScreenHeightMM, 1024 / 96.0 * 25.4, 1e-9);
    EXPECT_NEAR(haupt.State().PixelsPerMMX, 96.0 / 25.4, 1e-9);
}

TEST_F(HauptTest, ClosingWritesTheSystemOptionsThenTheRecentFilesThenTheInterface) {
    Haupt& haupt = Started();
    haupt.State().windowPlacement = {100, 50, 800, 600, false};
    haupt.State().GridShown = true;
    haupt.State().RecentFiles = {"/karten/a.grm"};
    // No object is loaded, so closing asks nothing and is allowed.
    ASSERT_TRUE(haupt.FormCloseQuery());
    // The measured 338.67 by 270.93 mm is written rounded as 339 271. The recent file list keeps
    // its default length 8 and comes before the ports section.
    EXPECT_EQ(ReadFileBytes(path_), "[SYSTEM]\n"
                                    "Datum=WGS 84\n"
                                    "SA=0\n"
                                    "MAPDIR=E\n"
                                    "DEFAULTEXT=1\n"
                                    "SCREENSIZE=339 271\n"
                                    "WINDOW=100 50 800 600 0\n"
                                    "GRID=1\n"
                                    "COORDS=0\n"
                                    "TRACKPOINTS=0\n"
                                    "DISTUNIT=3\n"
                                    "SPEEDUNIT=0\n"
                                    "CURSOR=0\n"
                                    "TRANSPARENT=0\n"
                                    "INTERFACE=\n"
                                    "Device=GARMIN\n"
                                    "\n"
                                    "[PRINTING]\n"
                                    "ORIENTATION=0\n"
                                    "\n"
                                    "[RECENTFILELIST]\n"
                                    "FILELISTLENGTH=8\n"
                                    "F1=/karten/a.grm\n"
                                    "\n"
                                    "[PORTS]\n"
                                    "COM1=/dev/ttyUSB0\n"
                                    "COM2=/dev/ttyS0\n"
                                    "COM3=/dev/ttyUSB1\n"
                                    "COM4=/dev/ttyS1\n");
}

TEST_F(HauptTest, WhatClosingWroteIsWhatTheNextStartReads) {
    ports_.Available("/dev/ttyUSB0").Available("/dev/ttyS0");
    {
        Haupt& haupt = Started();
        MainWindowState& state = haupt.State();
        // The last field is the maximized flag; it must come back true after the round trip.
        state.windowPlacement = {100, 50, 800, 600, true};
        state.TrackDotsHidden = false;
        state.ShowCrosshair = true;
        state.OpaqueLabels = true;
        state.printLandscape = true;
        state.distanceUnit = 1;
        state.speedUnit = 2;
        state.mapDirectory = "/karten";
        state.defaultExtension = 4;
        state.serial.PortIndex = 2;
        ASSERT_TRUE(haupt.FormCloseQuery());
    }
    const Haupt& haupt = Started();
    const MainWindowState& state = haupt.State();
    EXPECT_TRUE(state.windowPlacement.maximized);
    EXPECT_EQ(state.windowPlacement.width, 800);
    EXPECT_FALSE(state.TrackDotsHidden);
    EXPECT_TRUE(state.ShowCrosshair);
    EXPECT_TRUE(state.OpaqueLabels);
    EXPECT_TRUE(state.printLandscape);
    EXPECT_EQ(state.distanceUnit, 1);
    EXPECT_EQ(state.speedUnit, 2);
    EXPECT_EQ(state.mapDirectory, "/karten");
    EXPECT_EQ(state.defaultExtension, 4);
    EXPECT_EQ(state.serial.PortIndex, 2);
    // The rounded 339 mm written at closing is now a stored SCREENSIZE, so the next start uses it
    // instead of measuring.
    EXPECT_DOUBLE_EQ(state.ScreenWidthMM, 339.0);
}

TEST_F(HauptTest, CreationShowsTheMenuAsShippedWithTheTicksOfTheSettings) {
    WriteFileBytes(path_, "[SYSTEM]\nGRID=1\nCOORDS=1\nCOORDSYS=2\nDISTUNIT=4\nSPEEDUNIT=2\nCURSOR=1\n"
                          "TRACKPOINTS=1\nMAPDIR=/karten\n"
                          "[RECENTFILELIST]\nF1=/karten/a.grm\nF2=/daten/b.trk\n");
    const Haupt& haupt = Started();
    const MenuState& menu = haupt.Menu();
    // Settings change ticks but not enabling: every command starts enabled exactly when its menu
    // entry is not marked grayed at start.
    ForEachMenuCommand([&](const MenuEntry& item) {
        EXPECT_EQ(menu.Enabled(item.command), !item.grayedAtStart) << item.command;
    });
    std::vector<int> ticked;
    ForEachMenuCommand([&](const MenuEntry& item) {
        if (menu.Checked(item.command)) {
            ticked.push_back(item.command);
        }
    });
    // The ticks follow the settings. CURSOR=1 ticks the crosshair, DISTUNIT=4 ticks kilometres and
    // SPEEDUNIT=2 ticks knots; the mark tool and the toolbar are ticked as well.
    EXPECT_EQ(ticked, (std::vector<int>{kCmdMarkTool, kCmdTrackDots, kCmdToolbar, kCmdCrosshair,
                                        kCmdUnitKilometres, kCmdSpeedKnots}));
    // Recent files get command numbers from 151 upward. A file in the map directory /karten is
    // shown by its bare name, any other file by its full path.
    EXPECT_EQ(menu.RecentFiles(), (std::vector<RecentFileItem>{{151, "a.grm"}, {152, "/daten/b.trk"}}));
    EXPECT_TRUE(menu.Button(ToolbarButton::SB_Markieren).checked);
    EXPECT_TRUE(menu.Button(ToolbarButton::SB_Netz).checked);
    EXPECT_TRUE(menu.Button(ToolbarButton::SB_Skalierung).checked);
    // The mark button is checked but stays hidden while no object is loaded.
    EXPECT_FALSE(menu.Button(ToolbarButton::SB_Markieren).visible);
    EXPECT_TRUE(menu.Button(ToolbarButton::SB_Oeffnen).visible);
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel5), "DMS");
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel6), "WGS 84");
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel7), "");
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel7), "");
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel6), "Kartendatum");
    // An x of -1 means the crosshair has no position yet. With the crosshair on, the map cursor is
    // hidden.
    EXPECT_EQ(haupt.State().CrossPos.x, -1);
    EXPECT_EQ(haupt.Cursor(), MapCursor::Hidden);
    EXPECT_EQ(haupt.Caption(), "Korvane 1.02 ");
}

TEST_F(HauptTest, TheFirstPaintShowsTheInformationBoxOnce) {
    Haupt& haupt = Started();
    // Painting twice must still show the information box only once; the startup flags record that
    // the first paint has been handled.
    haupt.FormPaint();
    haupt.FormPaint();
    EXPECT_EQ(dialogs_.WindowsShown(), std::vector<std::string>{"TInfo"});
    EXPECT_FALSE(haupt.State().startupPending);
    EXPECT_TRUE(haupt.State().firstPaintDone);
}

// Remembers how many dialog windows had been shown when each message came.
class OrderRecordingDialogs : public ScriptedDialogs {
public:
    // Records how many windows came before this message, then answers as the script says.
    int ShowMessageBox(const MessageBoxRequest& request) override {
        windowsBeforeMessage.push_back(WindowsShown().size());
        return ScriptedDialogs::ShowMessageBox(request);
    }
    std::vector<std::size_t> windowsBeforeMessage;
};

TEST_F(HauptTest, TheCommandLineFileOpensAfterTheInformationBox) {
    // A file passed on the command line is opened during the first paint, after the information
    // box.
    Haupt& haupt = Started(KORVANE_TEST_DATA_DIR "/pcx5/two_segments_deg.trk");
    haupt.FormPaint();
    EXPECT_EQ(dialogs_.WindowsShown(), std::vector<std::string>{"TInfo"});
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(haupt.Model().ObjectList.CurrentObject()->BareFileName(), "two_segments_deg.trk");
    // The loaded track scales the map and turns on track display, but not waypoint display.
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_TRUE(haupt.State().TracksShown);
    EXPECT_TRUE(haupt.Menu().Checked(kCmdShowTracks));
    EXPECT_FALSE(haupt.State().WaypointsShown);
    EXPECT_TRUE(haupt.Menu().Button(ToolbarButton::SB_PunktSetzen).visible);

    OrderRecordingDialogs dialogs;
    // Builds a controller by hand so that it uses the local recording dialogs, with a command line
    // file that is expected to fail.
    haupt_ =
        std::make_unique<Haupt>(SettingsFile(path_), testing::kTestDisplay, LocaleInfo{}, "/daten/karte.txt",
                                dialogs, window_, images_, GpsPlatform{ports_, systemClock_});
    haupt_->FormCreate();
    // Message 201 is expected for the file that cannot be opened; OK dismisses it.
    dialogs.Expect(201, kButtonOk);
    haupt_->FormPaint();
    // One window, the information box, had been shown before the message, so the box comes first.
    EXPECT_EQ(dialogs.windowsBeforeMessage, std::vector<std::size_t>{1});
    EXPECT_TRUE(haupt_->Model().ObjectList.Empty());
    haupt_.reset(); // before the dialogs it uses
}

TEST_F(HauptTest, NoThenCancelKeepsTheWindowButTheSettingsAreWritten) {
    Haupt& haupt = Started();
    AddLoadedObject("/daten/A.TRK", true);
    AddLoadedObject("/daten/B.WPT", true);
    haupt.State().GridShown = true;
    // Each modified object gets its own question 204 naming its file. No to the first leaves it
    // unsaved, and Cancel to the second stops the close.
    dialogs_.Expect(204, kButtonNo, "A.TRK").Expect(204, kButtonCancel, "B.WPT");
    EXPECT_FALSE(haupt.FormCloseQuery());
    const std::string written = ReadFileBytes(path_);
    // The system options are written even though the close is refused.
    EXPECT_NE(written.find("GRID=1\n"), std::string::npos);
    // The recent files and the interface are written only when the window really closes.
    EXPECT_EQ(written.find("FILELISTLENGTH"), std::string::npos);
    EXPECT_EQ(haupt.Model().ObjectList.Count(), 2);
    // Each question made its object current first.
    EXPECT_EQ(haupt.Model().ObjectList.CurrentObject()->BareFileName(), "B.WPT");
}

TEST_F(HauptTest, AnUnfinishedScalingIsAskedAboutBeforeAnySaveQuestion) {
    Haupt& haupt = Started();
    AddLoadedObject("/daten/A.TRK", true);
    haupt.State().ToolMode = kToolScaling;
    // The unfinished-scaling question 229 comes before any save question. Yes lets the close go on
    // to the save question for A.TRK.
    dialogs_.Expect(229, kButtonYes).Expect(204, kButtonNo, "A.TRK");
    EXPECT_TRUE(haupt.FormCloseQuery());
    // A full close writes the recent file list with its default length 8.
    EXPECT_NE(ReadFileBytes(path_).find("FILELISTLENGTH=8"), std::string::npos);

    // Answering No to the scaling question refuses the close at once, so no save question follows.
    dialogs_.Expect(229, kButtonNo);
    EXPECT_FALSE(haupt.FormCloseQuery());
}

TEST_F(HauptTest, ASaveThatFailsKeepsTheWindowOpen) {
    Haupt& haupt = Started();
    AddLoadedObject("/nirgends/A.TRK", true);
    // "Datei kann nicht geöffnet werden!": the directory does not exist.
    dialogs_.Expect(204, kButtonYes, "A.TRK")
        .Expect(213)
        .ExpectErrorText("/nirgends/A.TRK:\r\nDatei oder Verzeichnis nicht gefunden");
    EXPECT_FALSE(haupt.FormCloseQuery());
    // A failed save refuses the close and leaves the object marked modified.
    EXPECT_TRUE(haupt.Model().ObjectList.CurrentObject()->Modified);
}

TEST_F(HauptTest, EveryMenuCommandIsDispatchedAndOtherNumbersAreIgnored) {
    Haupt& haupt = Started();
    ForEachMenuCommand(
        [&](const MenuEntry& item) { EXPECT_TRUE(haupt.HandlesCommand(item.command)) << item.command; });
    // The whole range of recent file command numbers is handled, not only the entries currently
    // listed.
    for (int command = kCmdRecentFileFirst; command <= kCmdRecentFileLast; ++command) {
        EXPECT_TRUE(haupt.HandlesCommand(command));
    }
    EXPECT_TRUE(haupt.HandlesCommand(kCmdHelpContentsAlias));
    // Numbers outside the menu table, including an accelerator's own number, are refused;
    // executing them must have no visible effect.
    for (const int unknown : {0, 100, 161, int(kCmdMarkAllAccelerator), 998, 1000, -5}) {
        EXPECT_FALSE(haupt.HandlesCommand(unknown));
        haupt.ExecuteCommand(unknown);
    }
    // No ignored number caused a repaint.
    EXPECT_EQ(window_.repaints, 0);
}

TEST_F(HauptTest, CommandsReachTheWindowAndTheBoxes) {
    Haupt& haupt = Started();
    haupt.ExecuteCommand(kCmdExit);
    EXPECT_EQ(window_.closeRequests, 1);
    haupt.ExecuteCommand(kCmdHelpContents);
    haupt.ExecuteCommand(kCmdHelpContentsAlias);
    // Both help commands open help topic 0.
    EXPECT_EQ(window_.helpTopics, (std::vector<int>{0, 0}));
    haupt.ExecuteCommand(kCmdInfo);
    haupt.ExecuteCommand(kCmdCredits);
    // The info and credits commands each show their own window, in order.
    EXPECT_EQ(dialogs_.WindowsShown(), (std::vector<std::string>{"TInfo", "TCredit"}));
}

// A command's handler changes the state and leaves menus, toolbar and panels to the dispatcher.
TEST_F(HauptTest, TheDispatcherRefreshesMenusToolbarAndPanelsAfterEveryCommand) {
    // 998 is not a menu command (it is refused in the dispatch test), so it can carry a test
    // handler.
    constexpr int kMarkAndAdd = 998;
    Haupt& haupt = Started();
    AddLoadedObject("/daten/A.TRK", false);
    // Refreshes before the asserts, so that they see the state from before the command.
    haupt.RefreshEditState();
    haupt.RefreshViewState();
    ASSERT_FALSE(haupt.Menu().Enabled(kCmdCut));
    ASSERT_FALSE(haupt.Menu().Enabled(kCmdCombineObjects));
    // The handler only changes the model: it marks one point and adds a second object. Everything
    // the asserts below see must come from the dispatcher's refresh.
    haupt.On(kMarkAndAdd, [&] {
        haupt.Model().PointList().Get(0)->Marked = 1;
        haupt.Model().MarkedCount = 1;
        AddLoadedObject("/daten/B.TRK", false);
    });

    haupt.ExecuteCommand(kMarkAndAdd);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdCut));
    EXPECT_TRUE(haupt.Menu().Popup(PopupItem::Loeschen2).enabled);
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel8), "1");
    // Combining objects needs a second object, which the handler added.
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdCombineObjects));
    EXPECT_TRUE(haupt.Menu().ObjectCombo().visible);
}

// The refresh after a command leaves the course the measuring tool shows in the last panel.
TEST_F(HauptTest, ACommandWhileMeasuringKeepsTheToolsPanels) {
    Haupt& haupt = Started();
    AddLoadedObject("/daten/A.TRK", false);
    // The measuring tool takes over the panels and writes its course into the last one.
    haupt.ExecuteCommand(kCmdMeasureTool);
    const std::string course = haupt.Panels().Text(StatusPanel::Panel8);
    ASSERT_NE(course, "0");
    // The refresh after the grid command sees the panels are busy and leaves the course text as it
    // was.
    haupt.ExecuteCommand(kCmdGrid);
    EXPECT_TRUE(haupt.State().GridShown);
    EXPECT_TRUE(haupt.Panels().PanelsBusy());
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel8), course);
}

TEST_F(HauptTest, TheAcceleratorsGoThroughTheTableFirst) {
    Haupt& haupt = Started();
    EXPECT_TRUE(haupt.KeyDown({Key::C, false, true, false}));
    // The accelerator table maps Ctrl+C to a repaint, so exactly one repaint is counted.
    EXPECT_EQ(window_.repaints, 1); // Ctrl+C repaints; it does not copy
    EXPECT_TRUE(haupt.KeyDown({Key::A, false, true, false}));
    EXPECT_TRUE(haupt.KeyDown({Key::F1}));
    EXPECT_EQ(window_.helpTopics, std::vector<int>{0});
    // A key that is not in the table is not handled and causes no repaint.
    EXPECT_FALSE(haupt.KeyDown({Key::Left}));
    EXPECT_EQ(window_.repaints, 1);
}

TEST_F(HauptTest, ViewTogglesFlipTheirFlagAndTickAndRepaint) {
    Haupt& haupt = Started();
    struct Case {
        int command;
        // Pointer to the state flag that the command toggles, so one loop can check all five
        // toggles.
        bool MainWindowState::*flag;
    };
    for (const Case& c :
         {Case{kCmdShowTracks, &MainWindowState::TracksShown},
          Case{kCmdShowWaypoints, &MainWindowState::WaypointsShown},
          Case{kCmdShowLabels, &MainWindowState::LabelsShown}, Case{kCmdGrid, &MainWindowState::GridShown},
          Case{kCmdRulers, &MainWindowState::rulersShown}}) {
        SCOPED_TRACE(c.command);
        const int repaints = window_.repaints;
        haupt.ExecuteCommand(c.command);
        EXPECT_TRUE(haupt.State().*c.flag);
        EXPECT_TRUE(haupt.Menu().Checked(c.command));
        haupt.ExecuteCommand(c.command);
        EXPECT_FALSE(haupt.State().*c.flag);
        EXPECT_FALSE(haupt.Menu().Checked(c.command));
        // Each of the two toggles repaints once.
        EXPECT_EQ(window_.repaints, repaints + 2);
    }
    // After the loop every flag is off again, so these commands switch grid and rulers back on and
    // their toolbar buttons follow.
    haupt.ExecuteCommand(kCmdGrid);
    EXPECT_TRUE(haupt.Menu().Button(ToolbarButton::SB_Netz).checked);
    haupt.ExecuteCommand(kCmdRulers);
    EXPECT_TRUE(haupt.Menu().Button(ToolbarButton::SB_Skalierung).checked);

    // Track points hidden means the item is unticked.
    const bool hidden = haupt.State().TrackDotsHidden;
    haupt.ExecuteCommand(kCmdTrackDots);
    EXPECT_EQ(haupt.State().TrackDotsHidden, !hidden);
    EXPECT_EQ(haupt.Menu().Checked(kCmdTrackDots), hidden);

    // The toolbar starts visible and ticked, so one toggle hides it and removes the tick.
    haupt.ExecuteCommand(kCmdToolbar);
    EXPECT_FALSE(haupt.Menu().ToolbarVisible());
    EXPECT_FALSE(haupt.Menu().Checked(kCmdToolbar));
}

TEST_F(HauptTest, TheCrosshairHidesTheCursorAndForgetsItsPosition) {
    Haupt& haupt = Started();
    // Sets a crosshair position so the test can see that switching the crosshair on resets it to
    // -1.
    haupt.State().CrossPos = {40, 50};
    haupt.ExecuteCommand(kCmdCrosshair);
    EXPECT_TRUE(haupt.State().ShowCrosshair);
    EXPECT_TRUE(haupt.Menu().Checked(kCmdCrosshair));
    EXPECT_EQ(haupt.State().CrossPos.x, -1);
    EXPECT_EQ(haupt.Cursor(), MapCursor::Hidden);
    haupt.ExecuteCommand(kCmdCrosshair);
    // Switching the crosshair off again brings back the arrow cursor.
    EXPECT_EQ(haupt.Cursor(), MapCursor::Arrow);
}

TEST_F(HauptTest, UnitCommandsMoveTheirTick) {
    Haupt& haupt = Started();
    // Feet is distance unit 0; choosing it moves the tick away from metres.
    haupt.ExecuteCommand(kCmdUnitFeet);
    EXPECT_EQ(haupt.State().distanceUnit, 0);
    EXPECT_TRUE(haupt.Menu().Checked(kCmdUnitFeet));
    EXPECT_FALSE(haupt.Menu().Checked(kCmdUnitMetres));
    haupt.ExecuteCommand(kCmdSpeedMilesPerHour);
    // Miles per hour is speed unit 3.
    EXPECT_EQ(haupt.State().speedUnit, 3);
    EXPECT_TRUE(haupt.Menu().Checked(kCmdSpeedMilesPerHour));
    EXPECT_FALSE(haupt.Menu().Checked(kCmdSpeedMetresPerSecond));
}

TEST_F(HauptTest, LeavingTheMeasuringToolGivesThePanelsBack) {
    Haupt& haupt = Started();
    AddLoadedObject("/daten/A.TRK", false);
    haupt.RefreshEditState();
    haupt.RefreshViewState();
    // The scale 25000 is shown later as 1:25.000, with a dot grouping the thousands.
    haupt.View().ScaleNumber = 25000;
    haupt.ExecuteCommand(kCmdMeasureTool);
    EXPECT_TRUE(haupt.Panels().PanelsBusy());
    // While measuring, the last three panels show total distance, great circle and course.
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel6), "Gesamtstrecke");
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel7), "Großkreis");
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel8), "Kurs");
    EXPECT_TRUE(haupt.Menu().Checked(kCmdMeasureTool));
    EXPECT_TRUE(haupt.Menu().Button(ToolbarButton::SB_Messen).checked);
    EXPECT_EQ(haupt.Cursor(), MapCursor::Mess1);

    // Choosing another tool gives the panels back to datum, scale and marked count.
    haupt.ExecuteCommand(kCmdMarkTool);
    EXPECT_FALSE(haupt.Panels().PanelsBusy());
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel6), "Kartendatum");
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel7), "Kartenmaßstab");
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel8), "Anzahl markierter Punkte");
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel6), "WGS 84");
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel7), "1:25.000");
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel8), "0");
    EXPECT_TRUE(haupt.Menu().Checked(kCmdMarkTool));
    EXPECT_FALSE(haupt.Menu().Checked(kCmdMeasureTool));
    EXPECT_FALSE(haupt.Menu().Button(ToolbarButton::SB_Messen).checked);
    EXPECT_TRUE(haupt.Menu().Button(ToolbarButton::SB_Markieren).checked);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdShowTracks));
}

TEST_F(HauptTest, TheRealTimePlotSetsTheTransferAndAutopilotItems) {
    Haupt& haupt = Started();
    // Turns off all six transfer items at once, as during a real-time plot.
    haupt.SetTransferItems(false);
    haupt.SetAutopilotCheck(true);
    for (const int command : {kCmdDownloadTrack, kCmdDownloadWaypoints, kCmdDownloadRoute, kCmdUploadTrack,
                              kCmdUploadWaypoints, kCmdUploadRoute}) {
        EXPECT_FALSE(haupt.Menu().Enabled(command)) << command;
    }
    EXPECT_TRUE(haupt.Menu().Checked(kCmdAutopilot));
    // Turning them back on enables them again.
    haupt.SetTransferItems(true);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdUploadRoute));
}

TEST_F(HauptTest, ThePrintAreaToolRefusesABitmap) {
    Haupt& haupt = Started();
    haupt.State().BitmapFileName = "/karten/karte.bmp";
    // Selects a different tool first, so the test can see the refused print area tool fall back to
    // marking.
    haupt.ExecuteCommand(kCmdZoomAreaTool);
    // Message 261 is expected when the print area tool is chosen while a bitmap map is open.
    dialogs_.Expect(261, kButtonOk);
    haupt.ExecuteCommand(kCmdPrintArea);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);

    // Without a bitmap the print area tool is accepted and gets its own cursor.
    haupt.State().BitmapFileName.clear();
    haupt.ExecuteCommand(kCmdPrintArea);
    EXPECT_EQ(haupt.State().ToolMode, kToolPrintArea);
    EXPECT_EQ(haupt.Cursor(), MapCursor::BereichDrucken);
}

TEST_F(HauptTest, ANewObjectIsNamedAfterNoFileOfTheMapDirectory) {
    // The file dialogs start in the map directory, so that is where a new name must be free.
    WriteFileBytes(path_, "[SYSTEM]\nMAPDIR=" + dir_.Path().string() + "\n");
    // NONAME0.GRM already exists in the map directory, so the new object must get the next free
    // name, NONAME1.GRM.
    WriteFileBytes(dir_ / "NONAME0.GRM", "");
    Haupt& haupt = Started();
    haupt.View().ScaleState = kMapScaled;
    haupt.ExecuteCommand(kCmdAddObject);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(haupt.Model().ObjectList.CurrentObject()->FileName, "NONAME1.GRM");
}

TEST_F(HauptTest, ThePointToolMakesAnObjectWhenThereIsNoneAndShowsTracksAndWaypoints) {
    Haupt& haupt = Started();
    // The point tool is only tried on a scaled map.
    haupt.View().ScaleState = kMapScaled;
    // With no object loaded, the point tool first creates an unnamed one and switches on track and
    // waypoint display.
    haupt.ExecuteCommand(kCmdSetPointTool);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(haupt.Model().ObjectList.CurrentObject()->BareFileName().substr(0, 6), "NONAME");
    EXPECT_TRUE(haupt.State().TracksShown);
    EXPECT_TRUE(haupt.State().WaypointsShown);
    EXPECT_TRUE(haupt.Menu().Checked(kCmdShowTracks));
    EXPECT_TRUE(haupt.Menu().Checked(kCmdShowWaypoints));
    EXPECT_EQ(haupt.State().ToolMode, kToolSetPoints);
    EXPECT_EQ(haupt.Cursor(), MapCursor::Zeichnen);
    EXPECT_TRUE(haupt.Menu().Button(ToolbarButton::SB_PunktSetzen).checked);
}

TEST_F(HauptTest, ThePanelsShowTheMarkedCountOnlyOnAScaledMap) {
    Haupt& haupt = Started();
    // A marked count while the map is unscaled leaves panel 8 empty.
    haupt.Model().MarkedCount = 3;
    haupt.RefreshEditState();
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel8), "");
    // Once the map is scaled, the same count of 3 is shown.
    haupt.View().ScaleState = kMapScaled;
    haupt.RefreshEditState();
    haupt.RefreshViewState();
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel8), "3");
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel4), "Aktuelle Position");
}

TEST_F(HauptTest, RemovingTheLastObjectWithoutABitmapClosesEverything) {
    Haupt& haupt = Started();
    AddLoadedObject("/daten/A.TRK", false);
    haupt.RefreshViewState();
    // Removing the only object with no bitmap also drops the points and the scaling, so the map
    // goes back to the unscaled state 0.
    haupt.ExecuteCommand(kCmdRemoveObject);
    EXPECT_TRUE(haupt.Model().ObjectList.Empty());
    EXPECT_EQ(haupt.Model().PointCount(), 0);
    EXPECT_EQ(haupt.View().ScaleState, 0);
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdCloseAll));
    EXPECT_FALSE(haupt.Menu().Button(ToolbarButton::SB_Markieren).visible);
}

TEST_F(HauptTest, ClosingEverythingStopsWhenASaveLeavesTheObjectModified) {
    Haupt& haupt = Started();
    AddLoadedObject("/nirgends/A.TRK", true);
    haupt.RefreshViewState();
    // Yes leads to a save that fails, so the object stays modified and closing everything stops
    // with the map still scaled.
    dialogs_.Expect(204, kButtonYes, "A.TRK").Expect(213).ExpectErrorText("/nirgends/A.TRK");
    haupt.ExecuteCommand(kCmdCloseAll);
    EXPECT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);

    // Answering No this time discards the object, so everything closes and the map area is hidden.
    dialogs_.Expect(204, kButtonNo, "A.TRK");
    haupt.ExecuteCommand(kCmdCloseAll);
    EXPECT_TRUE(haupt.Model().ObjectList.Empty());
    EXPECT_EQ(haupt.View().ScaleState, kMapNotScaled);
    EXPECT_FALSE(haupt.State().mapAreaShown);
}

TEST_F(HauptTest, TheKeyboardZoomsAScaledMapAboutTheCentreWithinItsLimits) {
    Haupt& haupt = Started();
    // Space is not handled until there is something to zoom.
    EXPECT_FALSE(haupt.KeyDown({Key::Space})); // nothing to zoom yet
    AddLoadedObject("/daten/A.TRK", false);
    haupt.FitViewToData();
    // Fitting the view to the data leaves the scroll position at the origin.
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{0, 0}));
    // A bitmap map keeps the zoom below 3.
    haupt.State().BitmapFileName = "/karten/karte.bmp";

    // Each zoom-in step multiplies the factor by 1.5.
    EXPECT_TRUE(haupt.KeyDown({Key::Space}));
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.5);
    // The centre (300, 200) of the visible area goes to 450, 300 and stays in the centre.
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{150, 100}));
    EXPECT_TRUE(haupt.KeyDown({Key::Space}));
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 2.25);
    // A third step would give 2.25 * 1.5 = 3.375, above the bitmap limit of 3, so message 206 is
    // shown and the factor stays 2.25.
    dialogs_.Expect(206, kButtonOk);
    EXPECT_TRUE(haupt.KeyDown({Key::Space}));
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 2.25);
    // Confirms that the expected limit message was actually shown.
    dialogs_.Verify();

    // This modifier steps back down by 1.5, from 2.25 to 1.5.
    EXPECT_TRUE(haupt.KeyDown({Key::Space, false, true, false}));
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.5);
    // The other modifier brings the factor down to 1.0.
    EXPECT_TRUE(haupt.KeyDown({Key::Space, true, false, false}));
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.0);
}

TEST_F(HauptTest, RealSizeAndBitmapFullViewZoom) {
    Haupt& haupt = Started();
    AddLoadedObject("/daten/A.TRK", false);
    haupt.FitViewToData();
    // Zooms once to 1.5 first, so the real-size command has something to undo.
    ASSERT_TRUE(haupt.KeyDown({Key::Space}));
    // Real size sets the factor back to 1.0, while the bitmap full view chooses a factor other
    // than 1.0.
    haupt.ExecuteCommand(kCmdRealSize);
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.0);
    haupt.ExecuteCommand(kCmdBitmapFullView);
    EXPECT_NE(haupt.View().ZoomFactor, 1.0);
}

} // namespace
} // namespace korvane
