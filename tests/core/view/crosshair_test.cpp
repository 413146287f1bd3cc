#include "core/view/crosshair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_canvas.h"

namespace korvane {
namespace {

using testing::RecordingCanvas;

std::vector<std::string> Drawn(PixelPoint at, const std::optional<LiveMarkerShape>& live,
                               const PixelRect& visible = {0, 0, 400, 300}) {
    RecordingCanvas canvas;
    DrawCrosshair(canvas, at, {400, 300}, visible, live);
    return canvas.Records();
}

TEST(Crosshair, TheMouseCrosshairIsTwoThinLinesOverThePaintBox) {
    EXPECT_EQ(Drawn({200, 150}, std::nullopt), (std::vector<std::string>{
                                                   "line 0,150-400,150 000000 w1 notxor",
                                                   "line 200,0-200,300 000000 w1 notxor",
                                               }));
    // Cut to the visible area; a line that misses it is not drawn.
    EXPECT_EQ(Drawn({200, 150}, std::nullopt, {100, 100, 300, 200}),
              (std::vector<std::string>{
                  "line 100,150-300,150 000000 w1 notxor",
                  "line 200,100-200,200 000000 w1 notxor",
              }));
    EXPECT_EQ(Drawn({200, 150}, std::nullopt, {100, 0, 300, 100}),
              (std::vector<std::string>{"line 200,0-200,100 000000 w1 notxor"}));
}

// The live position: lines 2 pixels wide, the circle of the error radius, and the course arrow
// with a shaft from 50 pixels behind to 50 pixels ahead and barbs back to the points 30 pixels
// out at 26.5 degrees either side of the course.
TEST(Crosshair, TheLivePositionAddsTheCircleAndTheCourseArrow) {
    EXPECT_EQ(Drawn({200, 150}, LiveMarkerShape{12, 30.0}),
              (std::vector<std::string>{
                  "line 0,150-400,150 000000 w2 notxor",
                  "line 200,0-200,300 000000 w2 notxor",
                  "ellipse 188,138-212,162 000000 w2 notxor fill clear",
                  "line 175,193-225,107 000000 w3 notxor",
                  "line 225,107-225,133 000000 w3 notxor",
                  "line 225,107-202,120 000000 w3 notxor",
              }));
    // Due north the shaft stands upright; the barbs lean back at 26.5 degrees: 30 x sin 26.5 =
    // 13.4 across and 30 x cos 26.5 = 26.8 up.
    EXPECT_EQ(Drawn({200, 150}, LiveMarkerShape{0, 0.0}).back(), "line 200,100-187,123 000000 w3 notxor");
}

TEST(Crosshair, PointsInADirectionCountClockwiseFromScreenUp) {
    const struct {
        double distance;
        double degrees;
        PixelPoint expected;
    } cases[] = {
        {50, 0, {0, -50}},   {50, 90, {50, 0}}, {50, 180, {0, 50}},
        {50, 270, {-50, 0}}, {10, 135, {7, 7}}, {30, 56.5, {25, -17}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(PointInDirection({0, 0}, entry.distance, entry.degrees), entry.expected)
            << entry.distance << " at " << entry.degrees;
    }
}

} // namespace
} // namespace korvane
