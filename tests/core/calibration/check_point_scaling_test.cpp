// Scaling a map by more than two reference points, from the clicks to the calibration file and
// back: the map window as the user works it, headless.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/base/command_numbers.h"
#include "core/calibration/calibration_file.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/view/view_transform.h"
#include "files/point_file_test_support.h"
#include "support/haupt_fixture.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::ScriptedDialogs;
using F = ScalingField;

// The map's true calibration: turned by about one degree, as a UTM sheet away from its zone's
// central meridian is.
constexpr AffineFit kTruth{9.1, 1.0e-4, 2.0e-6, 48.2, 1.5e-6, -7.0e-5};

std::string Degrees(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8f", value);
    return text;
}

class CheckPointScalingTest : public testing::HauptFixture {
protected:
    Haupt& StartWithMap() {
        testing::WriteFileBytes(path_, "[SYSTEM]\nMAPDIR=" + dir_.Path().string() + "\n");
        Haupt& haupt = Started();
        testing::WriteBitmapFile(Map(), {1000, 800});
        dialogs_.Expect(205, kButtonYes);
        Open(Map());
        return haupt;
    }
    std::string Map() const { return (dir_ / "karte.bmp").string(); }
    void Open(const std::string& path) {
        dialogs_.ExpectOpenDialog(path);
        haupt_->ExecuteCommand(kCmdOpen);
    }

    // A click at the pixel with its true position typed, then `button`; a scaling that ends
    // with it shows the map datum dialog, which only informs.
    void Click(PixelPoint at, F latitude, F longitude, DialogStep button, bool ends = false) {
        const MapPosition truth = kTruth.At(at.x, at.y);
        dialogs_.ExpectScalingDialog({DialogStep::Type(latitude, Degrees(truth.lat)),
                                      DialogStep::Type(longitude, Degrees(truth.lon)), button});
        if (ends) {
            dialogs_.ExpectMapDatumDialog({DialogStep::Cancel()});
        }
        haupt_->MapMouseDown(MouseButton::Left, at);
    }
    void ExpectTruthAt(PixelPoint at, double tolerance) {
        const MapPosition shown = PixelToMap(haupt_->View(), at.x, at.y);
        const MapPosition truth = kTruth.At(at.x, at.y);
        EXPECT_NEAR(shown.lon, truth.lon, tolerance) << at.x << "," << at.y;
        EXPECT_NEAR(shown.lat, truth.lat, tolerance) << at.x << "," << at.y;
    }
};

TEST_F(CheckPointScalingTest, FourPointsFollowATurnedMapAndSurviveItsCalibrationFile) {
    Haupt& haupt = StartWithMap();
    Click({100, 100}, F::Latitude1, F::Longitude1, DialogStep::Ok());
    Click({900, 700}, F::Latitude2, F::Longitude2, DialogStep::Click(ScalingControl::MorePoints));
    // Scaled by two points, the tool waits for a third.
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_TRUE(IsPerAxis(haupt.View()));
    EXPECT_EQ(haupt.State().ToolMode, kToolScaling);
    EXPECT_EQ(haupt.State().calibration.referencePoints.size(), 2u);
    // Two points of a turned map miss the others by tens of metres.
    const MapPosition twoPoint = PixelToMap(haupt.View(), 100, 700);
    EXPECT_GT(std::abs(twoPoint.lon - kTruth.At(100, 700).lon), 5e-4);

    Click({100, 700}, F::Latitude2, F::Longitude2, DialogStep::Click(ScalingControl::MorePoints));
    EXPECT_FALSE(IsPerAxis(haupt.View()));
    Click({900, 100}, F::Latitude2, F::Longitude2, DialogStep::Ok(), true);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);
    EXPECT_EQ(haupt.State().calibration.source, CalibrationSource::ReferencePoints);
    ASSERT_TRUE(haupt.State().calibration.largestResidual);
    EXPECT_LT(*haupt.State().calibration.largestResidual, 0.01);
    for (const PixelPoint at : {PixelPoint{0, 0}, PixelPoint{500, 400}, PixelPoint{999, 799}}) {
        ExpectTruthAt(at, 1e-8);
    }
    testing::RecordingCanvas canvas;
    haupt.PaintMapArea(canvas, {0, 0}, {600, 400});
    EXPECT_NE(haupt.Panels().Text(StatusPanel::Panel7).find("±0.0 m"), std::string::npos);

    haupt.ExecuteCommand(kCmdCloseAll);
    const std::string written = testing::ReadFileBytes(dir_ / "karte.INF");
    const auto contents = ParseCalibrationFile(written);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->referencePoints.size(), 4u);
    EXPECT_TRUE(contents->linkedFiles.empty());
    Open(Map());
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_EQ(haupt.State().calibration.source, CalibrationSource::CalibrationFile);
    for (const PixelPoint at : {PixelPoint{0, 0}, PixelPoint{500, 400}, PixelPoint{999, 799}}) {
        ExpectTruthAt(at, 1e-8);
    }
}

// On a scaled map with its waypoints loaded, "Passpunkte" takes further points without removing
// anything; a point's position may come from a waypoint, a point may be removed or clicked again.
TEST_F(CheckPointScalingTest, FurtherPointsRefineAScaledMapWithItsPointsLoaded) {
    Haupt& haupt = StartWithMap();
    Click({100, 100}, F::Latitude1, F::Longitude1, DialogStep::Ok());
    Click({900, 700}, F::Latitude2, F::Longitude2, DialogStep::Ok(), true);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);

    // A waypoint at the true position of pixel (120, 680).
    const MapPosition mark = kTruth.At(120, 680);
    char line[160];
    std::snprintf(line, sizeof line, "W  MARKE  N%010.7f E%011.7f 25-DEC-96 14:03:07   412 Marke\r\n",
                  mark.lat, mark.lon);
    testing::WriteFileBytes(dir_ / "MARKEN.WPT",
                            testing::HeadBlock("DEG") + "\r\n" + testing::kWaypointHeader + line);
    dialogs_.Expect(222, kButtonYes);
    Open((dir_ / "MARKEN.WPT").string());
    ASSERT_EQ(haupt.Model().PointCount(), 1);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdCheckPoints));

    haupt.ExecuteCommand(kCmdCheckPoints);
    EXPECT_EQ(haupt.State().ToolMode, kToolScaling);
    EXPECT_EQ(haupt.Model().PointCount(), 1);
    // The third point from the waypoint; then a fourth, clicked 30 pixels off and removed.
    dialogs_.ExpectScalingDialog({DialogStep::Click(ScriptedDialogs::kScalingWaypoint),
                                  DialogStep::Click(ScalingControl::MorePoints)});
    haupt.MapMouseDown(MouseButton::Left, {120, 680});
    const MapPosition four = kTruth.At(900, 100);
    dialogs_.ExpectScalingDialog({DialogStep::Type(F::Latitude2, Degrees(four.lat)),
                                  DialogStep::Type(F::Longitude2, Degrees(four.lon)),
                                  DialogStep::Click(ScalingControl::MorePoints)});
    haupt.MapMouseDown(MouseButton::Left, {930, 100});
    ASSERT_EQ(haupt.State().calibration.referencePoints.size(), 4u);
    EXPECT_GT(*haupt.State().calibration.largestResidual, 20.0);
    // Point 4 is clicked again where it belongs, keeping its position; the click that opened
    // the dialog is dropped.
    dialogs_.ExpectScalingDialog(
        {DialogStep::Click(ScriptedDialogs::kScalingRow + 3), DialogStep::Click(ScalingControl::ClickAgain)});
    haupt.MapMouseDown(MouseButton::Left, {500, 500});
    dialogs_.ExpectScalingDialog({DialogStep::Click(ScalingControl::MorePoints)});
    haupt.MapMouseDown(MouseButton::Left, {900, 100});
    ASSERT_EQ(haupt.State().calibration.referencePoints.size(), 4u);
    EXPECT_LT(*haupt.State().calibration.largestResidual, 0.01);
    // A fifth point is clicked, but in its dialog point 2 is removed; Cancel drops the fifth.
    dialogs_.ExpectScalingDialog({DialogStep::Click(ScriptedDialogs::kScalingRow + 1),
                                  DialogStep::Click(ScalingControl::RemovePoint), DialogStep::Cancel()});
    dialogs_.ExpectMapDatumDialog({DialogStep::Cancel()});
    haupt.MapMouseDown(MouseButton::Left, {400, 300});
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);
    EXPECT_EQ(haupt.State().calibration.referencePoints.size(), 3u);
    for (const PixelPoint at : {PixelPoint{0, 0}, PixelPoint{500, 400}, PixelPoint{999, 799}}) {
        ExpectTruthAt(at, 1e-7);
    }
    EXPECT_EQ(haupt.Model().PointCount(), 1);
}

} // namespace
} // namespace korvane
