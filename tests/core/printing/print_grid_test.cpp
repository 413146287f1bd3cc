#include "core/printing/print_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/point_notation.h"
#include "support/recording_canvas.h"

namespace korvane {
namespace {

using testing::RecordingCanvas;

TEST(PrintGridStepTest, FollowsTheLongitudeExtentOfTheFrame) {
    struct Case {
        int extent; // seconds
        int step;
    };
    const Case cases[] = {
        {0, 1},
        {2, 2},
        {3, 5},
        {10, 10},
        {15, 15},
        {20, 20},
        {29, 30},
        {30, 30},
        {31, 60},
        {89, 60},
        {90, 120},
        {150, 120},
        {151, 300},
        {600, 600},
        {900, 900},
        {1200, 1200},
        {1800, 1800},
        {1860, 3600},
        {3600, 3600},
        {5399, 3600},
        {5400, 7200},
        {9000, 7200},
        {9001, 18000},
        {36000, 18000},
        {39600, 54000},
        {108000, 54000},
        {111600, 72000},
        {180000, 72000},
        {183600, 108000},
        {648000, 108000},
        {1296000, 108000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintGridStep(c.extent), c.step) << c.extent;
    }
}

// A frame showing longitudes 10.0 to 11.0 and latitudes 50.5 down to 50.0.
class PrintGridTest : public ::testing::Test {
protected:
    PrintGridTest() {
        view_.ScaleState = kMapScaled;
        view_.MapBox = {10.0, 11.0, 50.5, 50.0};
        view_.DegX = 1.0 / 1000.0;
        view_.DegY = -0.5 / 500.0;
        layout_ = LayOutPage(device_, view_, {{0, 0}, {1000, 500}}, {}, Wgs84DatumRecord());
    }

    const PageDevice device_{{4961, 7016}, 600.0, 600.0};
    ViewState view_;
    PageLayout layout_;
    RecordingCanvas canvas_;
};

TEST_F(PrintGridTest, OneDegreeOfLongitudeIsDividedIntoWholeDegrees) {
    DrawPrintGrid(canvas_, device_, layout_, PrintTransform(layout_, view_), Pen{kBlack, 2, PenMode::Copy});
    const PixelRect frame = layout_.Frame();
    // A 3600-second step. Grid lines stand on the multiples below the right and top edges: the
    // meridian of 10° on the left edge and the parallel of 50° on the bottom edge.
    const auto line = [](PixelPoint from, PixelPoint to) {
        return "line " + std::to_string(from.x) + "," + std::to_string(from.y) + "-" + std::to_string(to.x) +
               "," + std::to_string(to.y) + " 000000 w2 copy";
    };
    EXPECT_EQ(canvas_.RecordsStartingWith("line"),
              (std::vector<std::string>{line({frame.left, frame.top}, {frame.left, frame.bottom}),
                                        line({frame.left, frame.bottom}, {frame.right, frame.bottom})}));
    // Labels in ARIAL 3 mm (71 pixels): the meridian's ends 1 pixel above the frame, the
    // parallel's stands 1 mm left of the frame, centred on its line (texts are 10 high here).
    EXPECT_EQ(canvas_.RecordsStartingWith("text"),
              (std::vector<std::string>{
                  "text " + std::to_string(frame.left) + "," + std::to_string(frame.top - 11) +
                      " 10°  ARIAL 71px 000000 topcentre clear",
                  "text " + std::to_string(frame.left - 24) + "," + std::to_string(frame.bottom - 5) +
                      "  50° ARIAL 71px 000000 topright clear"}));
}

TEST(ParallelLabelLinesTest, OneLinePerPartOfTheAngle) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ParallelLabelLines(50 * 3600), (Lines{" 50°"}));
    EXPECT_EQ(ParallelLabelLines(50 * 3600 + 120), (Lines{" 50°", "2'"}));
    EXPECT_EQ(ParallelLabelLines(50 * 3600 + 30), (Lines{" 50°", "0'", "30\""}));
    // South of the equator the sign stands once, before the degrees, even of less than a degree.
    EXPECT_EQ(ParallelLabelLines(-(7 * 3600 + 90)), (Lines{" -7°", "1'", "30\""}));
    EXPECT_EQ(ParallelLabelLines(-600), (Lines{" -0°", "10'"}));
    EXPECT_EQ(ParallelLabelLines(-45), (Lines{" -0°", "0'", "45\""}));
    EXPECT_EQ(ParallelLabelLines(-(45 * 3600)), (Lines{"-45°"}));
}

TEST_F(PrintGridTest, AParallelWithSecondsStandsOnThreeLinesAroundIt) {
    // 25 seconds of longitude give a 30-second step; the frame shows 50° 0' 10" to 50° 0' 45".
    view_.MapBox = {10.0, 11.0, 50.0 + 45.0 / 3600.0, 50.0};
    view_.DegX = (25.0 / 3600.0) / 1000.0;
    view_.DegY = -(35.0 / 3600.0) / 500.0;
    layout_ = LayOutPage(device_, view_, {{0, 0}, {1000, 500}}, {}, Wgs84DatumRecord());
    const PrintTransform transform(layout_, view_);
    DrawPrintGrid(canvas_, device_, layout_, transform, Pen{kBlack, 2, PenMode::Copy});
    const int y = layout_.top + static_cast<int>(std::lround(transform.OffsetY(50.0 + 30.0 / 3600.0)));
    const std::string x = std::to_string(layout_.left - 24);
    const std::vector<std::string> texts = canvas_.RecordsStartingWith("text");
    const std::vector<std::string> parallel(texts.end() - 3, texts.end());
    EXPECT_EQ(parallel,
              (std::vector<std::string>{
                  "text " + x + "," + std::to_string(y - 15) + "  50° ARIAL 71px 000000 topright clear",
                  "text " + x + "," + std::to_string(y - 5) + " 0' ARIAL 71px 000000 topright clear",
                  "text " + x + "," + std::to_string(y + 5) + " 30\" ARIAL 71px 000000 topright clear"}));
}

} // namespace
} // namespace korvane
