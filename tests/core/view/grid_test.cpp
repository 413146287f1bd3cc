#include "core/view/grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace korvane {
namespace {

using ::testing::ElementsAre;

TEST(GridStep, FollowsTheStepTable) {
    struct Case {
        double degreesPer30MM;
        int step;
    };
    const Case cases[] = {
        // Whole degrees from 1.5 degrees on, by the degrees truncated.
        {1.5, 3600},
        {2.0, 7200},
        {2.7, 7200},
        {3.0, 18000},
        {5.9, 18000},
        {6.0, 36000},
        {10.9, 36000},
        {11.0, 54000},
        {15.5, 54000},
        {16.0, 72000},
        {20.0, 72000},
        {21.0, 108000},
        {30.9, 108000},
        {31.0, 162000},
        {40.9, 162000},
        {41.0, 324000},
        {180.9, 324000},
        {250.0, 324000},
        // Minutes from 1.5 minutes on, by the minutes rounded.
        {1.49, 3600},
        {0.525, 3600},
        {0.5, 1800},
        {0.35, 1800},
        {0.34, 1200},
        {0.25, 900},
        {0.17, 600},
        {0.1, 600},
        {0.09, 300},
        {0.05, 300},
        {0.025, 120}, // 90 seconds: 1.5 minutes round to 2
        // Seconds below that, by the seconds rounded.
        {0.0249, 60},
        {0.008, 30},
        {0.0055, 20},
        {0.0042, 15},
        {0.0028, 10},
        {0.0014, 5},
        {0.0005, 2},
        {0.0001, 1},
        {0.0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridStep(c.degreesPer30MM), c.step) << c.degreesPer30MM << " degrees per 30 mm";
    }
}

class DrawGridTest : public ::testing::Test {
protected:
    DrawGridTest() {
        // 100 pixels per degree: longitude 0..10 and latitude 10..0 on 1000 x 1000 pixels.
        view_.MapBox = {0.0, 10.0, 10.0, 0.0};
        view_.DegX = 0.01;
        view_.DegY = -0.01;
    }
    ViewState view_;
    testing::RecordingCanvas canvas_;
};

TEST_F(DrawGridTest, DrawsMeridiansAndParallelsOnTheStepOverTheWholePaintBox) {
    // 120 pixels per 30 mm cover 1.2 degrees: a step of 1 degree.
    DrawGrid(canvas_, view_, {1000, 1000}, {0, 0, 1000, 1000}, 120);
    const auto& lines = canvas_.Records();
    ASSERT_EQ(lines.size(), 20u); // the lines at x = 1000 and y = 1000 lie just outside
    EXPECT_EQ(lines.front(), "line 0,0-0,1000 000000 w1 copy");
    EXPECT_EQ(lines[9], "line 900,0-900,1000 000000 w1 copy");
    EXPECT_EQ(lines[10], "line 0,900-1000,900 000000 w1 copy");
    EXPECT_EQ(lines.back(), "line 0,0-1000,0 000000 w1 copy");
}

TEST_F(DrawGridTest, DrawsOnlyWhatLiesInTheVisibleArea) {
    view_.OffsetX = 35;                                                // the grid moves with the map's edge
    DrawGrid(canvas_, view_, {1000, 1000}, {250, 250, 550, 550}, 240); // 2.4 degrees: a step of 2
    EXPECT_THAT(canvas_.Records(),
                ElementsAre("line 435,250-435,550 000000 w1 copy", "line 250,400-550,400 000000 w1 copy"));
}

TEST_F(DrawGridTest, NegativeCoordinatesStartTowardZero) {
    view_.MapBox = {-2.5, 7.5, 0.5, -9.5};
    // Longitude -2.5 at the left edge: the first meridian is -2 degrees, 50 pixels in.
    // Latitude -9.5 at the bottom: the parallels start at -9 and reach 0, 50 pixels down.
    DrawGrid(canvas_, view_, {1000, 1000}, {0, 0, 120, 60}, 120);
    EXPECT_THAT(canvas_.Records(),
                ElementsAre("line 50,0-50,60 000000 w1 copy", "line 0,50-120,50 000000 w1 copy"));
}

} // namespace
} // namespace korvane
