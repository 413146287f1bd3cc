#include "core/shell/haupt.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::ReadFileBytes;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFileBytes;

constexpr DisplayFacts kDisplay{1280, 1024, 96.0, 96.0};

class RecordingWindow : public MainWindowPort {
public:
    void RepaintMap() override { ++repaints; }
    void CloseMainWindow() override { ++closeRequests; }
    void OpenHelp(int contextNumber) override { helpTopics.push_back(contextNumber); }

    int repaints = 0;
    int closeRequests = 0;
    std::vector<int> helpTopics;
};

class HauptTest : public ::testing::Test {
protected:
    Haupt& Started() {
        haupt_ = std::make_unique<Haupt>(SettingsFile(path_), kDisplay, LocaleInfo{}, "", dialogs_, window_);
        haupt_->FormCreate();
        return *haupt_;
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "Korvane.INI";
    ScriptedDialogs dialogs_;
    RecordingWindow window_;
    std::unique_ptr<Haupt> haupt_;
};

TEST_F(HauptTest, CreationAppliesTheSettings) {
    WriteFileBytes(path_, "[SYSTEM]\nGRID=1\nCOORDS=1\nSIGN=0\nTRACKPOINTS=1\nTRANSPARENT=1\nMAPDIR=/karten\n"
                          "DEFAULTEXT=3\nSCREENSIZE=320 256\nCOORDSYS=2\nDISTUNIT=4\nSPEEDUNIT=1\n"
                          "WINDOW=10 20 800 600 0\nCURSOR=1\nSA=1\nLINEWIDTH=0\nPLOTT=1\nRECORDTIME=5\n"
                          "INTERFACE=COM2\n[PRINTING]\nORIENTATION=1\n"
                          "[RECENTFILELIST]\nFILELISTLENGTH=4\nF1=/karten/a.grm\nF2=/b.trk\n");
    const Haupt& haupt = Started();
    const MainWindowState& state = haupt.State();
    EXPECT_TRUE(state.GridShown);
    EXPECT_TRUE(state.rulersShown);
    EXPECT_TRUE(state.LetterMode);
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
    EXPECT_EQ(state.sa, 1);
    EXPECT_FALSE(state.ShowLineWidths);
    EXPECT_TRUE(state.PlotOn);
    EXPECT_EQ(state.RecordInterval, 5);
    EXPECT_EQ(state.PortIndex, 2);
    EXPECT_EQ(state.recentFileLength, 4);
    EXPECT_EQ(state.RecentFiles, (std::vector<std::string>{"/karten/a.grm", "/b.trk"}));
    EXPECT_DOUBLE_EQ(state.ScreenWidthMM, 320.0);
    EXPECT_DOUBLE_EQ(state.PixelsPerMMX, 4.0);
    EXPECT_DOUBLE_EQ(state.PixelsPerMMY, 4.0);
}

TEST_F(HauptTest, WithoutAStoredScreenSizeTheDisplayIsMeasured) {
    const Haupt& haupt = Started();
    EXPECT_NEAR(haupt.State().ScreenWidthMM, 1280 / 96.0 * 25.4, 1e-9);
    EXPECT_NEAR(haupt.State().ScreenHeightMM, 1024 / 96.0 * 25.4, 1e-9);
    EXPECT_NEAR(haupt.State().PixelsPerMMX, 96.0 / 25.4, 1e-9);
}

TEST_F(HauptTest, ClosingWritesTheSystemOptionsThenTheRecentFilesThenTheInterface) {
    Haupt& haupt = Started();
    haupt.State().windowPlacement = {100, 50, 800, 600, false};
    haupt.State().GridShown = true;
    haupt.State().RecentFiles = {"/karten/a.grm"};
    ASSERT_TRUE(haupt.FormCloseQuery());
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
    {
        Haupt& haupt = Started();
        MainWindowState& state = haupt.State();
        state.windowPlacement = {100, 50, 800, 600, true};
        state.TrackDotsHidden = false;
        state.ShowCrosshair = true;
        state.OpaqueLabels = true;
        state.printLandscape = true;
        state.distanceUnit = 1;
        state.speedUnit = 2;
        state.mapDirectory = "/karten";
        state.defaultExtension = 4;
        state.PortIndex = 3;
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
    EXPECT_EQ(state.PortIndex, 3);
    EXPECT_DOUBLE_EQ(state.ScreenWidthMM, 339.0);
}

} // namespace
} // namespace korvane
