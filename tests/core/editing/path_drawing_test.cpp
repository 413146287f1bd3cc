#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include <algorithm>

#include "core/base/command_numbers.h"
#include "core/calibration/point_dialog_model.h"
#include "core/editing/marking.h"
#include "core/messages/message_codes.h"
#include "core/view/view_transform.h"
#include "support/haupt_fixture.h"
#include "support/independent_geodesy.h"
#include "support/point_notation.h"
#include "support/recording_canvas.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::IndependentDistance;
using testing::LengthText;
using testing::PlainView;

// Clicks at the pixels of PlainView (lon x / 100, lat -y / 100).
constexpr PixelPoint kW1{50, 50};
constexpr PixelPoint kW2{400, 100};
constexpr PixelPoint kTrack[] = {{100, 100}, {200, 100}, {200, 200}, {300, 200}, {300, 300}};

class PathDrawingTest : public testing::HauptFixture {
protected:
    Haupt& SettingPoints() {
        Haupt& haupt = Started();
        haupt.View() = PlainView();
        haupt.State().mapAreaShown = true;
        haupt.ExecuteCommand(kCmdUnitMetres);
        haupt.ExecuteCommand(kCmdSetPointTool);
        return haupt;
    }

    std::vector<std::string> PanelTexts(const Haupt& haupt) const {
        return {haupt.Panels().Text(StatusPanel::Panel6), haupt.Panels().Text(StatusPanel::Panel7),
                haupt.Panels().Text(StatusPanel::Panel8)};
    }

    void Click(Haupt& haupt, PixelPoint at, MouseButton button = MouseButton::Left) {
        haupt.MapMouseDown(button, at);
        haupt.MapMouseUp(button, at);
    }

    std::vector<TGpsPoint> Points(const Haupt& haupt) const {
        return {haupt.Model().PointList().begin(), haupt.Model().PointList().end()};
    }

    // Whether a not-xor line was drawn from `from` to `to` since the recording was last cleared.
    bool RubberLineDrawn(PixelPoint from, PixelPoint to) const {
        const std::string start =
            "line " + std::to_string(from.x) + "," + std::to_string(from.y) + "-" + std::to_string(to.x) + "," +
            std::to_string(to.y) + " ";
        const auto lines = window_.drawn.RecordsStartingWith(start);
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.ends_with("notxor"); });
    }

    // Sets the two waypoints, then the five track points: the dialog for the first three, the
    // last two without it once "Track bestätigen" is cleared.
    void SetTwoWaypointsAndFiveTrackPoints(Haupt& haupt) {
        dialogs_.ExpectPointDialog({DialogStep::Type(PointField::Identifier, "ab"),
                                    DialogStep::Type(PointField::Height, "300"), DialogStep::Ok()});
        Click(haupt, kW1);
        dialogs_.ExpectPointDialog({DialogStep::Type(PointField::Identifier, "wp2"), DialogStep::Ok()});
        Click(haupt, kW2);
        dialogs_.ExpectPointDialog({DialogStep::Click(kPointModeTrack), DialogStep::Click(3), DialogStep::Ok()});
        Click(haupt, kTrack[0]);
        dialogs_.ExpectPointDialog({DialogStep::Type(PointField::Height, "120"), DialogStep::Ok()});
        haupt.MapMouseMove(kTrack[1]);
        Click(haupt, kTrack[1]);
        dialogs_.ExpectPointDialog({DialogStep::Click(4), DialogStep::Ok()});
        haupt.MapMouseMove(kTrack[2]);
        Click(haupt, kTrack[2]);
        for (int index = 3; index < 5; ++index) {
            haupt.MapMouseMove(kTrack[index]);
            Click(haupt, kTrack[index]);
        }
    }
};

TEST_F(PathDrawingTest, ClickedPointsCarryTheirTagsAltitudesAndNames) {
    Haupt& haupt = SettingPoints();
    const std::uint16_t id = haupt.Model().ObjectList.CurrentObject()->ObjectId;
    SetTwoWaypointsAndFiveTrackPoints(haupt);

    const std::vector<TGpsPoint> points = Points(haupt);
    ASSERT_EQ(points.size(), 7u);
    EXPECT_EQ(points[0].Kind, kWaypointKind);
    EXPECT_EQ(points[0].Ident.view(), "AB    ");
    EXPECT_EQ(points[0].Alt, 300);
    EXPECT_EQ(points[1].Ident.view(), "WP2   ");
    EXPECT_EQ(points[1].Alt, 300); // the dialog offered the altitude of the waypoint before
    const std::vector<std::uint32_t> tags = {points[0].ObjectTag, points[1].ObjectTag, points[2].ObjectTag,
                                             points[3].ObjectTag, points[4].ObjectTag, points[5].ObjectTag,
                                             points[6].ObjectTag};
    EXPECT_THAT(tags, ::testing::ElementsAre(id, id, id + 1, id, id, id, id));
    for (int index = 2; index < 7; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(points[static_cast<std::size_t>(index)].Kind, kTrackPointKind);
        EXPECT_EQ(points[static_cast<std::size_t>(index)].Ident.view(), "Punkt");
        EXPECT_DOUBLE_EQ(points[static_cast<std::size_t>(index)].Lon, kTrack[index - 2].x / 100.0);
        EXPECT_DOUBLE_EQ(points[static_cast<std::size_t>(index)].Lat, -kTrack[index - 2].y / 100.0);
        EXPECT_GT(points[static_cast<std::size_t>(index)].DateTime, 40000.0);
    }
    // Typed in the dialog; then the altitude of the last waypoint, with and without the dialog.
    EXPECT_EQ(points[3].Alt, 120);
    EXPECT_EQ(points[4].Alt, 300);
    EXPECT_EQ(points[6].Alt, 300);
    EXPECT_TRUE(haupt.Model().ObjectList.CurrentObject()->Modified);
    EXPECT_EQ(haupt.Model().UndoStep, 7);
    EXPECT_TRUE(haupt.PathTool().Active());
    EXPECT_EQ(haupt.PathTool().PathPointCount(), 5);
}

TEST_F(PathDrawingTest, PanelsShowThePathLengthTheLegAndItsCourse) {
    Haupt& haupt = SettingPoints();
    dialogs_.ExpectPointDialog({DialogStep::Click(kPointModeTrack), DialogStep::Ok()});
    Click(haupt, kTrack[0]);
    EXPECT_TRUE(haupt.Panels().PanelsBusy());
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel6), "Gesamtstrecke");
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre("", "", ""));

    const auto first = IndependentDistance(-1, 1, -1, 2);
    const auto second = IndependentDistance(-1, 2, -2, 2);
    haupt.MapMouseMove(kTrack[1]);
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre("0 m", LengthText(first.metres, 3), "090°"));
    // "Track bestätigen" stayed clear: the second point is set without the dialog.
    Click(haupt, kTrack[1]);
    EXPECT_THAT(PanelTexts(haupt),
                ::testing::ElementsAre(LengthText(first.metres, 3), LengthText(first.metres, 3), "090°"));
    haupt.MapMouseMove(kTrack[2]);
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre(LengthText(first.metres, 3),
                                                          LengthText(second.metres, 3), "180°"));
    // The same pixel again: a leg of length 0.
    Click(haupt, kTrack[1]);
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel6), LengthText(first.metres, 3));
    // Outside the valid range the rubber line follows, only the leg texts go blank.
    haupt.MapMouseMove({200, -9500});
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre(LengthText(first.metres, 3), "", ""));

    Click(haupt, kTrack[2], MouseButton::Right);
    EXPECT_FALSE(haupt.PathTool().Active());
    EXPECT_FALSE(haupt.Panels().PanelsBusy());
    EXPECT_EQ(haupt.Model().PointCount(), 3);
    // The kind survives the path: the next dialog starts with "Track" chosen.
    EXPECT_EQ(haupt.PathTool().Kind(), kPointModeTrack);
}

TEST_F(PathDrawingTest, UndoStepsThePathBackAndTheRubberLineGoesOnFromThePointBefore) {
    Haupt& haupt = SettingPoints();
    SetTwoWaypointsAndFiveTrackPoints(haupt);
    for (int left = 4; left >= 1; --left) {
        SCOPED_TRACE(left);
        haupt.ExecuteCommand(kCmdUndo);
        ASSERT_EQ(haupt.Model().PointCount(), 2 + left);
        EXPECT_TRUE(haupt.PathTool().Active());
        EXPECT_EQ(haupt.PathTool().PathPointCount(), left);
        window_.drawn.Clear();
        const PixelPoint mouse{450, 350};
        haupt.MapMouseMove(mouse);
        // Undo fits the view to the points left, so the point before is found by its position.
        const PixelPoint before = MapToPixel(haupt.View(), kTrack[left - 1].x / 100.0, -kTrack[left - 1].y / 100.0);
        EXPECT_TRUE(RubberLineDrawn(before, mouse));
    }
    // The path's only point: the undo ends the path.
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_FALSE(haupt.PathTool().Active());
    EXPECT_FALSE(haupt.Panels().PanelsBusy());
    EXPECT_EQ(haupt.Model().PointCount(), 2);
    haupt.ExecuteCommand(kCmdUndo);
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(haupt.Model().PointCount(), 0);
    EXPECT_EQ(haupt.Model().UndoCount(), 0);
}

// A point redone while the path goes on comes after the path's last point: the path ends there,
// with the panels free again, rather than drawing its rubber line from a point no longer last.
TEST_F(PathDrawingTest, RedoWhileAPathIsSetEndsThePathAndPutsThePointBack) {
    Haupt& haupt = SettingPoints();
    SetTwoWaypointsAndFiveTrackPoints(haupt);
    const std::vector<TGpsPoint> set(haupt.Model().PointList().begin(), haupt.Model().PointList().end());
    haupt.ExecuteCommand(kCmdUndo);
    ASSERT_TRUE(haupt.PathTool().Active());
    haupt.ExecuteCommand(kCmdRedo);
    EXPECT_FALSE(haupt.PathTool().Active());
    EXPECT_FALSE(haupt.Panels().PanelsBusy());
    ASSERT_EQ(haupt.Model().PointCount(), 7);
    EXPECT_EQ(haupt.Model().PointList().Tail()->Item().Ident, set.back().Ident);
    EXPECT_EQ(haupt.Model().PointList().Tail()->Item().ObjectTag, set.back().ObjectTag);
    EXPECT_EQ(haupt.Model().PointList().Tail()->Item().Lon, set.back().Lon);
}

TEST_F(PathDrawingTest, TheSetPathStaysOnTheMapAfterARepaint) {
    Haupt& haupt = SettingPoints();
    dialogs_.ExpectPointDialog({DialogStep::Click(kPointModeTrack), DialogStep::Ok()});
    Click(haupt, kTrack[0]);
    haupt.MapMouseMove(kTrack[1]);
    Click(haupt, kTrack[1]);
    Click(haupt, kTrack[1], MouseButton::Right);
    testing::RecordingCanvas canvas;
    haupt.PaintMapArea(canvas, {0, 0}, {600, 400});
    EXPECT_THAT(canvas.Records(), ::testing::Contains(::testing::StartsWith("line 100,100-200,100 ")))
        << ::testing::PrintToString(canvas.Records());
}

TEST_F(PathDrawingTest, RefusedClicksSetNothing) {
    Haupt& haupt = SettingPoints();
    // "Koordinaten außerhalb des gültigen Bereichs!": no dialog, no point.
    dialogs_.Expect(kMsgOutOfRange);
    Click(haupt, {100, -9500});
    dialogs_.ExpectPointDialog({DialogStep::Cancel()});
    Click(haupt, kTrack[0]);
    EXPECT_EQ(haupt.Model().PointCount(), 0);
    EXPECT_EQ(haupt.Model().UndoCount(), 0);

    // Cancel during a path leaves the path as it was.
    dialogs_.ExpectPointDialog({DialogStep::Click(kPointModeTrack), DialogStep::Click(3), DialogStep::Ok()});
    Click(haupt, kTrack[0]);
    dialogs_.ExpectPointDialog({DialogStep::Cancel()});
    Click(haupt, kTrack[1]);
    EXPECT_TRUE(haupt.PathTool().Active());
    EXPECT_EQ(haupt.PathTool().PathPointCount(), 1);
    EXPECT_EQ(haupt.Model().PointCount(), 1);
}

TEST_F(PathDrawingTest, ARightClickOnAWaypointOpensItWithOnlyTheWaypointChoice) {
    Haupt& haupt = SettingPoints();
    dialogs_.ExpectPointDialog({DialogStep::Type(PointField::Identifier, "w"), DialogStep::Ok()});
    Click(haupt, kW1);
    haupt.Model().ObjectList.CurrentObject()->Modified = false;
    const int undoCount = haupt.Model().UndoCount();

    dialogs_.ExpectPointDialog({DialogStep::Click(kPointModeTrack), DialogStep::Type(PointField::Height, "77"),
                                DialogStep::Ok()});
    Click(haupt, {kW1.x + 1, kW1.y - 1}, MouseButton::Right);
    const TGpsPoint& edited = *haupt.Model().PointList().begin();
    EXPECT_EQ(edited.Kind, kWaypointKind);
    EXPECT_EQ(edited.Alt, 77);
    EXPECT_EQ(haupt.LastAltitude(), 77);
    EXPECT_EQ(haupt.PathTool().Kind(), kPointModeWaypoint);
    EXPECT_TRUE(haupt.Model().ObjectList.CurrentObject()->Modified);
    EXPECT_EQ(haupt.Model().UndoCount(), undoCount); // editing is not undone

    // With a path under way a right click only ends it.
    dialogs_.ExpectPointDialog({DialogStep::Click(kPointModeTrack), DialogStep::Ok()});
    Click(haupt, kTrack[0]);
    Click(haupt, kW1, MouseButton::Right);
    EXPECT_FALSE(haupt.PathTool().Active());
}

// Closing everything and changing the object end a path only when they go ahead: after Cancel
// or No the path goes on from its last point, in the object it was drawn in.
TEST_F(PathDrawingTest, APathEndsOnlyWhenTheCloseOrTheObjectChangeGoesAhead) {
    Haupt& haupt = Started();
    haupt.View() = PlainView();
    haupt.State().mapAreaShown = true;
    haupt.ExecuteCommand(kCmdAddObject);
    haupt.ExecuteCommand(kCmdAddObject);
    DocumentModel& model = haupt.Model();
    TMapObject& other = *model.ObjectList.At(0);
    TMapObject& drawnIn = *model.ObjectList.At(1);
    other.Modified = true;
    haupt.ExecuteCommand(kCmdSetPointTool);
    dialogs_.ExpectPointDialog({DialogStep::Click(kPointModeTrack), DialogStep::Ok()});
    Click(haupt, kTrack[0]);
    haupt.MapMouseMove(kTrack[1]);
    Click(haupt, kTrack[1]);
    ASSERT_EQ(haupt.PathTool().PathPointCount(), 2);

    // The question makes the other object current; Cancel gives the path its own back.
    dialogs_.Expect(kMsgSaveChanges, kButtonCancel, other.BareFileName());
    haupt.ExecuteCommand(kCmdCloseAll);
    dialogs_.Verify();
    EXPECT_TRUE(haupt.PathTool().Active());
    EXPECT_EQ(model.ObjectList.CurrentObject(), &drawnIn);
    haupt.MapMouseMove(kTrack[2]);
    Click(haupt, kTrack[2]);
    EXPECT_EQ(haupt.PathTool().PathPointCount(), 3);
    EXPECT_EQ(Points(haupt).back().ObjectTag, drawnIn.ObjectId);

    ToggleMark(*model.PointList().Get(0), haupt.Model().MarkedCount);
    dialogs_.Expect(kMsgChangeObjectUnmarks, kButtonNo);
    haupt.ObjectComboPicked(0);
    dialogs_.Verify();
    EXPECT_TRUE(haupt.PathTool().Active());
    EXPECT_EQ(model.ObjectList.CurrentObject(), &drawnIn);

    dialogs_.Expect(kMsgChangeObjectUnmarks, kButtonYes);
    haupt.ObjectComboPicked(0);
    EXPECT_FALSE(haupt.PathTool().Active());
    EXPECT_FALSE(haupt.Panels().PanelsBusy());
    EXPECT_EQ(model.ObjectList.CurrentObject(), &other);
}

TEST_F(PathDrawingTest, TheObjectKindLimitsTheChoices) {
    Haupt& haupt = SettingPoints();
    TMapObject& object = *haupt.Model().ObjectList.CurrentObject();
    // A track file takes track points only, a waypoint file waypoints only: clicking the other
    // choice changes nothing.
    object.ObjectKind = MapObjectKind::Track;
    dialogs_.ExpectPointDialog({DialogStep::Click(kPointModeWaypoint), DialogStep::Ok()});
    Click(haupt, kTrack[0]);
    EXPECT_EQ(Points(haupt).back().Kind, kTrackPointKind);
    Click(haupt, kTrack[0], MouseButton::Right);

    object.ObjectKind = MapObjectKind::Waypoint;
    dialogs_.ExpectPointDialog({DialogStep::Click(kPointModeTrack), DialogStep::Ok()});
    Click(haupt, kTrack[1]);
    EXPECT_EQ(Points(haupt).back().Kind, kWaypointKind);
    EXPECT_FALSE(haupt.PathTool().Active());
}

} // namespace
} // namespace korvane
