/*
 * Drives the map's mouse handlers on a started Haupt from MarkableMapFixture. Results are read
 * back through the model, the status panels, the menu, the view, and the fixture's recording
 * window and scripted dialogs. Notation prints every point with a star after each marked one, so
 * one string compares the whole marking. The tests cover marking by rectangle and by click, the
 * notxor rubber band and how it works with the crosshair, the right button's popup and zoom reset,
 * the position panel, the zoom and print-area tools, and the marking button's return to a former
 * calibration.
 */
#include <gtest/gtest.h>

#include "core/base/command_numbers.h"
#include "support/markable_map_fixture.h"
#include "support/point_notation.h"

namespace korvane {
namespace {

using testing::CountMarked;
using testing::Notation;

// Adds nothing to the fixture; it only names the suite.
class MapMouseTest : public testing::MarkableMapFixture {};

TEST_F(MapMouseTest, ARectangleTogglesTheCurrentObjectsPointsStrictlyInside) {
    Haupt& haupt = StartedWithObjects();
    // b lies on the rectangle's left edge, the waypoint wx of the other object inside it.
    Drag(haupt, {120, 90}, {310, 210});
    // c and d lie strictly inside and become marked; b on the edge, and wx of another object, stay
    // as they were.
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 c:0* d:1* e:0 wx:11 wy:11");
    EXPECT_EQ(haupt.Model().MarkedCount, 2);
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel8), "2");
    // Joining needs exactly two marked points, which this rectangle gives.
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdJoinTracks));
    EXPECT_EQ(haupt.View().ZoomArea, ZoomRectangle{}) << "all 0 outside a drag";
    // The drag opens one busy scope and closes it again, leaving the depth at zero.
    EXPECT_EQ(window_.busyScopes, 1);
    EXPECT_EQ(window_.busyDepth, 0);

    // Dragged the other way round over c and a's neighbour b: c unmarked, b marked.
    Drag(haupt, {150, 110}, {115, 95});
    // The rectangle toggles rather than sets: c, marked before, is unmarked, and b at 120,100 now
    // lies strictly inside 115..150 by 95..110.
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0* c:0 d:1* e:0 wx:11 wy:11");
    // The stored count must agree with the points' real marks after toggles both ways.
    EXPECT_EQ(haupt.Model().MarkedCount, CountMarked(haupt.Model()));
}

TEST_F(MapMouseTest, TheRubberRectangleIsDrawnInNotXorAndTakenOffAgain) {
    Haupt& haupt = StartedWithObjects();
    haupt.MapMouseDown(MouseButton::Left, {10, 20});
    haupt.MapMouseMove({10, 40}); // no width yet: nothing to draw
    EXPECT_TRUE(window_.drawn.Records().empty());
    haupt.MapMouseMove({30, 40});
    // The edges run left upwards, then top, right and bottom, black, one pixel wide and in notxor,
    // so drawing them a second time restores the map.
    EXPECT_EQ(window_.drawn.Records(), (std::vector<std::string>{
                                           "line 10,40-10,20 000000 w1 notxor",
                                           "line 10,20-30,20 000000 w1 notxor",
                                           "line 30,20-30,40 000000 w1 notxor",
                                           "line 30,40-10,40 000000 w1 notxor",
                                       }));
    window_.drawn.Clear();
    haupt.MapMouseUp(MouseButton::Left, {30, 40});
    EXPECT_EQ(window_.drawn.RecordsStartingWith("line").size(), 4U) << "the same lines again erase it";
    // Mouse up also ends the band's drag.
    EXPECT_FALSE(haupt.Band().Dragging());
}

TEST_F(MapMouseTest, WithTheCrosshairOnlyTheLeftAndTopEdgesAreDrawnAndMarkingLiftsTheCrosshair) {
    Haupt& haupt = StartedWithObjects();
    haupt.ExecuteCommand(kCmdCrosshair);
    ASSERT_TRUE(haupt.State().ShowCrosshair);
    // The crosshair hides the mouse cursor in marking mode.
    EXPECT_EQ(haupt.Cursor(), MapCursor::Hidden);
    haupt.MapMouseMove({50, 60});
    EXPECT_EQ(haupt.State().CrossPos, (PixelPoint{50, 60}));
    window_.drawn.Clear();
    haupt.MapMouseDown(MouseButton::Left, {50, 60});
    haupt.MapMouseMove({70, 90});
    // First come only the left and top edges. Then the crosshair at its old place 50,60 is drawn
    // again, which erases it in notxor, and drawn anew at 70,90, spanning 0 to 600 and 0 to 400.
    EXPECT_EQ(window_.drawn.Records(), (std::vector<std::string>{
                                           "line 50,90-50,60 000000 w1 notxor",
                                           "line 50,60-70,60 000000 w1 notxor",
                                           "line 0,60-600,60 000000 w1 notxor",
                                           "line 50,0-50,400 000000 w1 notxor",
                                           "line 0,90-600,90 000000 w1 notxor",
                                           "line 70,0-70,400 000000 w1 notxor",
                                       }));

    // A click on point a: the crosshair is taken off, a is drawn marked, the crosshair put back.
    haupt.MapMouseUp(MouseButton::Left, {70, 90});
    // Puts the crosshair at 101,99 so the click below happens with it shown.
    haupt.MapMouseMove({101, 99});
    window_.drawn.Clear();
    Click(haupt, {101, 99});
    // The first two lines erase the crosshair. The two three-pixel copy lines draw a's mark as a
    // cross around 100,100, and the last two put the crosshair back.
    EXPECT_EQ(window_.drawn.Records(), (std::vector<std::string>{
                                           "line 0,99-600,99 000000 w1 notxor",
                                           "line 101,0-101,400 000000 w1 notxor",
                                           "line 97,100-103,100 000000 w3 copy",
                                           "line 100,97-100,103 000000 w3 copy",
                                           "line 0,99-600,99 000000 w1 notxor",
                                           "line 101,0-101,400 000000 w1 notxor",
                                       }));
    EXPECT_EQ(Notation(haupt.Model()), "a:1* b:0 c:0 d:1 e:0 wx:11 wy:11");
}

TEST_F(MapMouseTest, AClickTogglesTheFirstHitOfTheCurrentObjectOnly) {
    Haupt& haupt = StartedWithObjects();
    Click(haupt, {112, 101}); // a is 12 pixels away, b 8, the waypoint wx (other object) 2
    EXPECT_EQ(haupt.Model().MarkedCount, 0);
    Click(haupt, {118, 98}); // b, 2 pixels away on both axes
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0* c:0 d:1 e:0 wx:11 wy:11");
    Click(haupt, {123, 100}); // 3 pixels away: no hit
    EXPECT_EQ(haupt.Model().MarkedCount, 1);
    // One pixel from b is a hit again and unmarks it, since a click toggles.
    Click(haupt, {121, 100});
    EXPECT_EQ(haupt.Model().MarkedCount, 0);
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel8), "0");
}

TEST_F(MapMouseTest, TheRightButtonDropsTheRectangleAndOpensThePopupEvenUnscaled) {
    Haupt& haupt = StartedWithObjects();
    haupt.MapMouseDown(MouseButton::Left, {10, 10});
    haupt.MapMouseMove({200, 250});
    // A right press during the left drag drops the rectangle and opens the popup where it was
    // pressed.
    haupt.MapMouseDown(MouseButton::Right, {200, 250});
    EXPECT_FALSE(haupt.Band().Dragging());
    EXPECT_EQ(window_.popups, (std::vector<PixelPoint>{{200, 250}}));
    haupt.MapMouseUp(MouseButton::Left, {200, 250});
    EXPECT_EQ(haupt.Model().MarkedCount, 0) << "a dropped rectangle marks nothing";

    // Unscaled, neither drags nor clicks mark or draw anything, yet the right button still opens a
    // popup.
    haupt.View().ScaleState = kMapNotScaled;
    window_.drawn.Clear();
    Drag(haupt, {90, 90}, {200, 200});
    Click(haupt, {100, 100});
    EXPECT_EQ(haupt.Model().MarkedCount, 0);
    EXPECT_TRUE(window_.drawn.Records().empty());
    Click(haupt, {5, 5}, MouseButton::Right);
    EXPECT_EQ(window_.popups.size(), 2U);
}

TEST_F(MapMouseTest, ThePositionPanelFollowsTheMouseOnAScaledMapOnly) {
    Haupt& haupt = StartedWithObjects();
    haupt.MapMouseMove({150, 250});
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "- 02.500000°  + 001.500000° ");
    // With the map box's west edge moved to 179, the same pixel gives the invalid-range text
    // instead.
    haupt.View().MapBox.west = 179.0;
    haupt.MapMouseMove({150, 250});
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "ungültiger Bereich");
    haupt.View().ScaleState = kMapNotScaled;
    haupt.MapMouseMove({10, 10});
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "ungültiger Bereich");
}

TEST_F(MapMouseTest, TheZoomAreaToolFitsTheRectangleWhicheverWayItWasDragged) {
    Haupt& haupt = StartedWithObjects();
    haupt.ExecuteCommand(kCmdZoomAreaTool);
    // 100 wide, 50 high in a scroll box of 620 by 420: fitted by width, f = 598 / 100.
    Drag(haupt, {200, 150}, {100, 100});
    // 598 / 100 = 5.98 is the smaller of the width factor and the height factor 398 / 50 = 7.96.
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 5.98);
    // The backward drag is taken as the corner 100,100, and the scroll is that corner times the
    // factor: 100 times 5.98 = 598.
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{598, 598}));
    // In zoom-area mode the right button goes back to zoom 1 and clears the area.
    haupt.MapMouseDown(MouseButton::Right, {5, 5});
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.0);
    EXPECT_EQ(haupt.View().ZoomArea, ZoomRectangle{});

    // 10 wide, 200 high: fitted by height, f = 398 / 200.
    Drag(haupt, {100, 100}, {110, 300});
    // Height wins here: 398 / 200 = 1.99 is below 598 / 10 = 59.8.
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.99);
    // Corner 100,100 times 1.99 gives the scroll 199.
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{199, 199}));

    // A click zooms nothing; a rectangle too small for the zoom limit is refused with 206.
    Click(haupt, {50, 50});
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.99);
    haupt.State().BitmapFileName = "/karten/x.bmp";
    dialogs_.Expect(206);
    // 50 by 20 would need 598 / 50 = 11.96, which is refused, so the factor stays 1.99.
    Drag(haupt, {100, 100}, {150, 120});
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.99);
}

TEST_F(MapMouseTest, TheRightButtonGoesBackToZoomOneInTheZoomModesOnly) {
    Haupt& haupt = StartedWithObjects();
    // Each mode is entered after the one before; only the zoom and print-area modes reset the
    // factor.
    const struct {
        int command;
        bool resets;
    } cases[] = {{kCmdZoomInTool, true}, {kCmdZoomOutTool, true},  {kCmdZoomAreaTool, true},
                 {kCmdPrintArea, true},  {kCmdMeasureTool, false}, {kCmdSetPointTool, false}};
    for (const auto& entry : cases) {
        haupt.ExecuteCommand(entry.command);
        haupt.View().ZoomFactor = 2.0;
        Click(haupt, {30, 30}, MouseButton::Right);
        EXPECT_EQ(haupt.View().ZoomFactor == 1.0, entry.resets) << entry.command;
    }
    // None of these modes opens the popup on the right button, unlike marking.
    EXPECT_TRUE(window_.popups.empty());
}

TEST_F(MapMouseTest, ThePrintAreaToolZoomsAndIsRefusedOnABitmap) {
    Haupt& haupt = StartedWithObjects();
    haupt.ExecuteCommand(kCmdPrintArea);
    EXPECT_EQ(haupt.State().ToolMode, kToolPrintArea);
    EXPECT_EQ(haupt.Cursor(), MapCursor::BereichDrucken);
    // The region is printed as soon as the view is zoomed to it.
    dialogs_.ExpectPrintSettingsDialog({testing::DialogStep::Cancel()});
    // 100 by 50 fits by width, 598 / 100 = 5.98, as with the zoom-area tool.
    Drag(haupt, {100, 100}, {200, 150});
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 5.98);

    haupt.State().BitmapFileName = "/karten/x.bmp";
    // With a bitmap named, the command is refused with 261 and the tool falls back to marking.
    dialogs_.Expect(261);
    haupt.ExecuteCommand(kCmdPrintArea);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);
}

TEST_F(MapMouseTest, TheMarkingButtonTakesAFormerCalibrationBackOrSaysThereIsNone) {
    Haupt& haupt = StartedWithObjects();
    haupt.View().ScaleState = kMapNotScaled;
    // The fixture's base calibration is still set, so the marking button makes the map scaled
    // again.
    haupt.ExecuteCommand(kCmdMarkTool);
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel8), "0");

    haupt.View().ScaleState = kMapNotScaled;
    // With BaseDegY at zero there is no former calibration: 220 is shown, the map stays unscaled
    // and the degree values read zero.
    haupt.View().BaseDegY = 0.0;
    dialogs_.Expect(220);
    haupt.ExecuteCommand(kCmdMarkTool);
    EXPECT_EQ(haupt.View().ScaleState, kMapNotScaled);
    EXPECT_EQ(haupt.View().BaseDegX, 0.0);
    EXPECT_EQ(haupt.View().DegX, 0.0);
    EXPECT_EQ(haupt.View().DegY, 0.0);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);
}

TEST_F(MapMouseTest, TheZoomToolsZoomByAClickAndBringThePointToTheCentre) {
    Haupt& haupt = StartedWithObjects();
    haupt.ExecuteCommand(kCmdZoomInTool);
    EXPECT_EQ(haupt.Cursor(), MapCursor::ZoomOut);
    // From 1.0 to 1.5 the clicked point lands at 600,450, and the scroll centres it in the 600 by
    // 400 viewport, hence 600 - 300 and 450 - 200.
    Click(haupt, {400, 300});
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.5);
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{600 - 300, 450 - 200}));
    haupt.ExecuteCommand(kCmdZoomOutTool);
    EXPECT_EQ(haupt.Cursor(), MapCursor::ZoomMin);
    // Zooming back to 1.0 takes 600,450 to 400,300, centred the same way.
    Click(haupt, {600, 450});
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.0);
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{400 - 300, 300 - 200}));

    // Down to the smallest zoom there is; one more click is refused and changes nothing.
    Click(haupt, {300, 200});
    Click(haupt, {300, 200});
    Click(haupt, {300, 200});
    const double smallest = haupt.View().ZoomFactor;
    const PixelPoint scroll = window_.viewport.scroll;
    // A fourth click would go below the smallest factor, so 206 is shown and zoom and scroll stay
    // put.
    dialogs_.Expect(206);
    Click(haupt, {300, 200});
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, smallest);
    EXPECT_EQ(window_.viewport.scroll, scroll);
    EXPECT_EQ(haupt.Model().MarkedCount, 0) << "no tool but marking marks";
}

} // namespace
} // namespace korvane
