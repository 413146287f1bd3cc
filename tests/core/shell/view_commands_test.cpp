/*
 * Tests ViewCommands without the dispatcher. The fixture is itself a CommandRegistry, so
 * RegisterCommands hands each handler to On, which files it under its command number. Run then
 * calls a handler as a menu pick would. Each test reads back the shared state, menu, recording
 * window and host the commands were built on.
 */
#include "core/shell/view_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <unordered_map>

#include "core/base/command_numbers.h"
#include "support/haupt_fixture.h"

namespace korvane {
namespace {

using testing::RecordingWindow;
using testing::ScriptedDialogs;
using testing::TempDir;

// Each hook does nothing except UpdateCursor, which counts its calls, so a test can see that the
// crosshair asked for the cursor. No bitmap is named or open.
class CountingHost : public ViewCommandHost {
public:
    void RepaintMap() override {}
    void UpdateCursor() override { ++cursorUpdates; }
    void RefreshEditState() override {}
    void RefreshViewState() override {}
    bool BitmapNamed() const override { return false; }
    bool BitmapOpen() const override { return false; }
    std::optional<PixelSize> BitmapSize() const override { return std::nullopt; }
    // The pixels-per-millimetre test expects 4.0 both ways from these measures.
    ScreenMeasures Screen() const override { return {1280, 1024, 320.0, 256.0}; }

    int cursorUpdates = 0;
};

// The view commands on their own, registered into a plain table as the dispatcher holds them.
class ViewCommandsTest : public ::testing::Test, public CommandRegistry {
protected:
    // Registration runs in the constructor body, after every member, handlers_ included, has been
    // built.
    ViewCommandsTest() { commands_.RegisterCommands(*this); }
    void On(int command, std::function<void()> handler) override { handlers_[command] = std::move(handler); }
    // at throws for a command that was never registered, so a missing handler fails the test
    // instead of calling an empty function.
    void Run(int command) { handlers_.at(command)(); }

    TempDir dir_;
    SettingsFile settings_{dir_ / "Korvane.INI"};
    MainWindowState state_;
    ViewState view_;
    MenuState menu_;
    ScriptedDialogs dialogs_;
    RecordingWindow window_;
    LocaleInfo locale_;
    TDatumRecord datum_ = Wgs84DatumRecord();
    CountingHost host_;
    // It is declared after every member it takes by reference, so those members exist when it is
    // built.
    ViewCommands commands_{state_, view_, menu_, dialogs_, window_, locale_, datum_, settings_, host_};
    std::unordered_map<int, std::function<void()>> handlers_;
};

TEST_F(ViewCommandsTest, EachToggleKeepsStateTickAndButtonTogetherAndRepaintsOnce) {
    Run(kCmdGrid);
    EXPECT_TRUE(state_.GridShown);
    EXPECT_TRUE(menu_.Checked(kCmdGrid));
    EXPECT_TRUE(menu_.Button(ToolbarButton::SB_Netz).checked);
    EXPECT_EQ(window_.repaints, 1);

    Run(kCmdRulers);
    EXPECT_TRUE(state_.rulersShown);
    EXPECT_TRUE(menu_.Button(ToolbarButton::SB_Skalierung).checked);
    EXPECT_EQ(window_.layouts, 1) << "the map area is laid out for the rulers before it is drawn";
    EXPECT_EQ(window_.repaints, 2);

    commands_.SetGridShown(true);
    EXPECT_EQ(window_.repaints, 2) << "showing what is shown draws nothing";

    // The start value is read, not assumed, so the check holds whichever way the dots start.
    const bool dotsHidden = state_.TrackDotsHidden;
    Run(kCmdTrackDots);
    EXPECT_EQ(state_.TrackDotsHidden, !dotsHidden);
    EXPECT_EQ(menu_.Checked(kCmdTrackDots), dotsHidden);
    EXPECT_EQ(window_.repaints, 3);
}

TEST_F(ViewCommandsTest, TheCrosshairForgetsItsPositionAndAsksForTheCursor) {
    state_.CrossPos = {5, 7};
    Run(kCmdCrosshair);
    EXPECT_TRUE(state_.ShowCrosshair);
    EXPECT_TRUE(menu_.Checked(kCmdCrosshair));
    EXPECT_EQ(state_.CrossPos, kNoCrossPos);
    EXPECT_EQ(host_.cursorUpdates, 1);
}

TEST_F(ViewCommandsTest, UnitsTickOnlyTheChosenItem) {
    Run(kCmdUnitKilometres);
    Run(kCmdSpeedKnots);
    EXPECT_EQ(state_.distanceUnit, 4);
    EXPECT_EQ(state_.speedUnit, 2);
    EXPECT_TRUE(menu_.Checked(kCmdUnitKilometres));
    EXPECT_FALSE(menu_.Checked(kCmdUnitMetres));
    EXPECT_TRUE(menu_.Checked(kCmdSpeedKnots));
    EXPECT_FALSE(menu_.Checked(kCmdSpeedMetresPerSecond));
}

TEST_F(ViewCommandsTest, PixelsPerMillimetreComeFromTheHostsScreen) {
    commands_.ComputePixelsPerMM();
    EXPECT_DOUBLE_EQ(state_.PixelsPerMMX, 4.0);
    EXPECT_DOUBLE_EQ(state_.PixelsPerMMY, 4.0);
}

} // namespace
} // namespace korvane
