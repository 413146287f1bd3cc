// Reference points beyond the second: their fit, warnings and residuals, and the reference
// point dialog's table and buttons for them.
#include "core/calibration/check_points.h"

#include <gtest/gtest.h>

#include "core/calibration/scaling_dialog_model.h"
#include "support/scripted_dialogs.h"

namespace korvane {
namespace {

using F = ScalingField;

// The expected cell and field texts below are built through this same format, so the tests do not
// depend on how it writes its digits.
const CoordinateFormat kDeg(0, true);

// Four points of a map turned by a little; the fourth is 0.0001 degrees of latitude (11 m) off.
const std::vector<ControlPoint> kFour{{100, 100, 9.10, 48.20},
                                      {900, 120, 9.18, 48.2004},
                                      {120, 700, 9.1015, 48.16},
                                      {880, 720, 9.1795, 48.1605}};

// Two points give the per-axis scaling, whose lonPerY is exactly zero; the first three points of
// kFour change longitude with y (9.10 at y 100, 9.1015 at y 700), so the affine fit must give
// lonPerY a nonzero value.
TEST(CheckPoints, TwoPointsScaleEachAxisThreeOrMoreGiveTheAffineFit) {
    const auto two = FitReferencePoints(std::span(kFour).first(2));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->lonPerY, 0.0);
    const auto three = FitReferencePoints(std::span(kFour).first(3));
    ASSERT_TRUE(three);
    EXPECT_NE(three->lonPerY, 0.0);
    // Three points on one line leave the turn open: the fit per axis stands in.
    const std::vector<ControlPoint> line{{0, 0, 9.0, 48.0}, {100, 100, 9.01, 47.99}, {200, 200, 9.02, 47.98}};
    // The pixels (0,0), (100,100) and (200,200) lie on one line, so the affine system has no
    // single answer; a fit is still returned, from the per-axis scaling.
    const auto straight = FitReferencePoints(line);
    ASSERT_TRUE(straight);
    EXPECT_EQ(straight->lonPerY, 0.0);
    EXPECT_TRUE(CheckReferencePoints(line, {1000, 1000}).nearlyOnOneLine);
}

TEST(CheckPoints, PointsNearlyOnALineOrTooCloseAreWarnedOf) {
    struct Case {
        const char* what;
        std::vector<ControlPoint> points;
        bool nearlyOnOneLine;
        bool tooClose;
    };
    // Only pixel positions are given, and the warnings depend on them and the map size alone. The
    // tooClose limit is 1280.6 / 10 = 128.06 pixels, so 127 pixels apart warns and 129 does not;
    // the line warning falls between 40 and 60 pixels of offset from a 1000-pixel baseline.
    const Case cases[] = {
        {"spread over the map", kFour, false, false},
        {"40 pixels off a line of 1000", {{0, 0}, {1000, 0}, {500, 40}}, true, false},
        {"60 pixels off a line of 1000", {{0, 0}, {1000, 0}, {500, 60}}, false, false},
        // The diagonal of 1000 x 800 is 1280.6 pixels: a tenth is 128.
        {"127 pixels apart", {{0, 0}, {127, 0}, {900, 700}}, false, true},
        {"129 pixels apart", {{0, 0}, {129, 0}, {900, 700}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReferenceWarnings warnings = CheckReferencePoints(c.points, {1000, 800});
        EXPECT_EQ(warnings.nearlyOnOneLine, c.nearlyOnOneLine);
        EXPECT_EQ(warnings.tooClose, c.tooClose);
    }
}

class CheckPointDialogTest : public ::testing::Test {
protected:
    // Each call activates the same model again with a new request, so one test can reopen the
    // dialog; pending is the pixel just clicked, and pendingIndex is the point it replaces at the
    // clicked-again step.
    void Open(int step, std::vector<ControlPoint> points, ControlPoint pending = {500, 400, 0, 0},
              std::size_t pendingIndex = 0) {
        ScalingRequest request;
        request.positions = {9.1, 48.2, 0.0, 0.0};
        request.format = kDeg;
        request.step = step;
        request.points = std::move(points);
        request.pending = pending;
        request.pendingIndex = pendingIndex;
        request.mapSize = {1000, 800};
        request.waypoints = {{"KIRCHE", 9.15, 48.18}};
        model.Activate(request);
    }

    testing::ScriptedDialogs dialogs;
    ScalingDialogModel model;
};

// Four points are listed and the label already names the next one, "Punkt 5:"; kFour's fourth
// point is the one off the fit, so exactly one row is marked as worst.
TEST_F(CheckPointDialogTest, TheTableListsEveryPointWithItsResidualAndMarksTheWorst) {
    Open(kFurtherPointStep, kFour);
    EXPECT_EQ(model.LabelText(6), "Punkt 5:");
    ASSERT_EQ(model.Rows().size(), 4u);
    const ReferenceRow& first = model.Rows()[0];
    EXPECT_EQ(first.number, "1");
    EXPECT_EQ(first.x, "100");
    EXPECT_EQ(first.latitude, kDeg.ValueText(48.2, true));
    EXPECT_EQ(first.longitude, kDeg.ValueText(9.1, false));
    int worst = 0;
    for (const ReferenceRow& row : model.Rows()) {
        worst += row.worst ? 1 : 0;
        EXPECT_TRUE(row.residual.ends_with(" m")) << row.residual;
    }
    EXPECT_EQ(worst, 1);
    EXPECT_EQ(model.Warning(), "");
    // With two points the table has nothing to mark.
    Open(4, std::vector<ControlPoint>(kFour.begin(), kFour.begin() + 1));
    EXPECT_EQ(model.LabelText(6), "Punkt 2:");
    EXPECT_FALSE(model.Rows()[0].worst);
}

TEST_F(CheckPointDialogTest, AFurtherPointIsTypedOrTakenFromAWaypoint) {
    Open(kFurtherPointStep, kFour);
    // The fields must be filled: "0" is no position.
    EXPECT_FALSE(model.Click(ScalingControl::MorePoints, dialogs));
    model.TakeWaypoint(0);
    EXPECT_EQ(model.Text(F::Latitude2), kDeg.ValueText(48.18, true));
    // The entered point takes its pixel from the pending click (500) and its position from the
    // waypoint.
    ASSERT_TRUE(model.Click(ScalingControl::MorePoints, dialogs));
    EXPECT_EQ(model.Outcome(), ScalingOutcome::MorePoints);
    EXPECT_TRUE(model.Result());
    const ControlPoint entered = model.EnteredPoint();
    EXPECT_EQ(entered.x, 500.0);
    EXPECT_NEAR(entered.lon, 9.15, 1e-9);
    EXPECT_NEAR(entered.lat, 48.18, 1e-9);

    // Any order of pixels and positions is taken: the affine fit needs no order.
    Open(kFurtherPointStep, kFour);
    // A position far from the others' fit is still accepted by Ok.
    model.SetText(F::Latitude2, "48.3");
    model.SetText(F::Longitude2, "9.0");
    EXPECT_TRUE(model.Ok(dialogs));
    EXPECT_EQ(model.Outcome(), ScalingOutcome::Accepted);
}

TEST_F(CheckPointDialogTest, APointIsRemovedOrClickedAgainButTwoStay) {
    Open(kFurtherPointStep, kFour);
    EXPECT_FALSE(model.Enabled(ScalingControl::RemovePoint));
    model.SelectRow(3);
    EXPECT_TRUE(model.Enabled(ScalingControl::RemovePoint));
    // Remove returns false: the dialog stays open with the table and fit redone for three points.
    EXPECT_FALSE(model.Click(ScalingControl::RemovePoint, dialogs));
    EXPECT_EQ(model.Points().size(), 3u);
    EXPECT_EQ(model.Rows().size(), 3u);
    // The three left fit exactly: no residual stands out.
    for (const ReferenceRow& row : model.Rows()) {
        EXPECT_EQ(row.residual, "0.0 m");
        EXPECT_FALSE(row.worst);
    }
    model.SelectRow(0);
    model.Click(ScalingControl::RemovePoint, dialogs);
    // With two points left, Remove is disabled even with a row selected, so the fit always keeps
    // two points.
    EXPECT_EQ(model.Points().size(), 2u);
    model.SelectRow(0);
    EXPECT_FALSE(model.Enabled(ScalingControl::RemovePoint));
    // ClickAgain keeps the selected row for the caller and ends with no result.
    ASSERT_TRUE(model.Click(ScalingControl::ClickAgain, dialogs));
    EXPECT_EQ(model.Outcome(), ScalingOutcome::ClickAgain);
    EXPECT_EQ(model.SelectedRow(), 0);
    EXPECT_FALSE(model.Result());
}

// Point 3 is moved to (150,150), 70.7 pixels from point 1 at (100,100), which is under the tenth
// of the diagonal of 128.06 pixels and so brings the tooClose warning; the label numbers it from
// pendingIndex 2 as "Punkt 3:", and its fields show its stored position.
TEST_F(CheckPointDialogTest, APointClickedAgainShowsItsPositionAndWarnsWhenItComesTooClose) {
    std::vector<ControlPoint> moved = kFour;
    moved[2].x = 150;
    moved[2].y = 150;
    Open(kPointClickedAgainStep, moved, moved[2], 2);
    EXPECT_EQ(model.LabelText(6), "Punkt 3:");
    EXPECT_EQ(model.Text(F::Latitude2), kDeg.ValueText(48.16, true));
    EXPECT_EQ(model.Warning(), "Zwei Punkte liegen näher beieinander als ein Zehntel der Kartendiagonale.");
    // The point clicked again cannot be removed while it is entered.
    model.SelectRow(2);
    EXPECT_FALSE(model.Enabled(ScalingControl::RemovePoint));
    EXPECT_TRUE(model.Ok(dialogs));
    EXPECT_EQ(model.EnteredPoint().x, 150.0);
    EXPECT_NEAR(model.EnteredPoint().lat, 48.16, 1e-9);
}

} // namespace
} // namespace korvane
