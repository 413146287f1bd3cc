// A map whose grid is turned against the meridians (or sheared) goes through the same view as
// any other: positions, the grid, the rulers and the live marker's course all follow its turn.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "core/view/grid.h"
#include "core/view/ruler_values.h"
#include "core/view/view_transform.h"
#include "support/recording_canvas.h"

namespace korvane {
namespace {

// A map at the equator turned so that north lies `degrees` clockwise from screen up, with
// 1e-4 degrees to the pixel both ways, anchored at pixel (100, 50) = 9 E 0 N.
ViewState TurnedBy(double degrees) {
    const double turn = degrees * std::numbers::pi / 180.0;
    constexpr double size = 1e-4;
    ViewState view;
    view.ScaleState = kMapScaled;
    view.MapBox.west = 9.0;
    view.MapBox.north = 0.0;
    view.BaseOffsetX = 100;
    view.BaseOffsetY = 50;
    view.BaseDegX = size * std::cos(turn);
    view.BaseLonPerY = size * std::sin(turn);
    view.BaseLatPerX = size * std::sin(turn);
    view.BaseDegY = -size * std::cos(turn);
    view.BaseWidth = 2000;
    view.BaseHeight = 1500;
    DeriveZoomedValues(view);
    return view;
}

TEST(TurnedView, PixelsAndPositionsGoBothWaysAtEveryZoom) {
    ViewState view = TurnedBy(3.0);
    EXPECT_FALSE(IsPerAxis(view));
    for (const double zoom : {1.0, 1.5, 0.5}) {
        ASSERT_TRUE(ZoomBy(view, zoom / view.ZoomFactor, true));
        for (const PixelPoint pixel :
             {PixelPoint{0, 0}, PixelPoint{100, 50}, PixelPoint{1999, 7}, PixelPoint{-40, 1400}}) {
            const MapPosition at = PixelToMap(view, pixel.x, pixel.y);
            EXPECT_EQ(MapToPixel(view, at.lon, at.lat), pixel) << zoom;
            const ExactPixel exact = MapToExactPixel(view, at.lon, at.lat);
            EXPECT_NEAR(exact.x, pixel.x, 1e-6);
            EXPECT_NEAR(exact.y, pixel.y, 1e-6);
        }
    }
    // Going right, longitude and latitude both grow on a map turned clockwise.
    ASSERT_TRUE(ZoomBy(view, 1.0 / view.ZoomFactor, true));
    const MapPosition anchor = PixelToMap(view, 100, 50);
    const MapPosition right = PixelToMap(view, 200, 50);
    EXPECT_EQ(anchor.lon, 9.0);
    EXPECT_GT(right.lon, anchor.lon);
    EXPECT_GT(right.lat, anchor.lat);
}

// Each meridian of the grid is a slanted line along which the longitude stays its own; each
// parallel likewise.
TEST(TurnedView, TheGridRunsSlantedAlongTheMeridiansAndParallels) {
    const ViewState view = TurnedBy(5.0);
    testing::RecordingCanvas canvas;
    // 300 pixels per 30 mm span 0.03 degrees, 108 arc seconds: a step of 2 minutes of arc.
    DrawGrid(canvas, view, {2000, 1500}, {0, 0, 2000, 1500}, 300);
    int meridians = 0;
    int parallels = 0;
    for (const std::string& record : canvas.Records()) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_EQ(std::sscanf(record.c_str(), "line %d,%d-%d,%d", &x1, &y1, &x2, &y2), 4) << record;
        const MapPosition from = PixelToMap(view, x1, y1);
        const MapPosition to = PixelToMap(view, x2, y2);
        // Half a pixel of rounding at each end is at most 1e-4 degrees.
        const bool meridian = std::abs(from.lon - to.lon) < 1e-4;
        if (meridian) {
            ++meridians;
            EXPECT_NEAR(std::remainder(from.lon * 30.0, 1.0), 0.0, 3e-3) << record;
            EXPECT_NE(x1, x2) << record;
        } else {
            ++parallels;
            EXPECT_NEAR(from.lat, to.lat, 1e-4) << record;
            EXPECT_NEAR(std::remainder(from.lat * 30.0, 1.0), 0.0, 3e-3) << record;
            EXPECT_NE(y1, y2) << record;
        }
    }
    // 0.2 degrees across and 0.15 down, seen through a turn of 5 degrees.
    EXPECT_GE(meridians, 6);
    EXPECT_GE(parallels, 4);
}

// The rulers label the longitudes along the top edge of the visible area and the latitudes
// along its left edge.
TEST(TurnedView, TheRulersLabelWhereTheLinesCrossTheEdges) {
    const ViewState view = TurnedBy(5.0);
    const RulerSettings rulers = ComputeRulerSettings(view, {300, 200}, {800, 600}, 120);
    EXPECT_DOUBLE_EQ(rulers.horizontal.StartValue, PixelToMap(view, 300, 200).lon);
    EXPECT_DOUBLE_EQ(rulers.horizontal.EndValue, PixelToMap(view, 1100, 200).lon);
    EXPECT_DOUBLE_EQ(rulers.vertical.StartValue, PixelToMap(view, 300, 200).lat);
    EXPECT_DOUBLE_EQ(rulers.vertical.EndValue, PixelToMap(view, 300, 800).lat);
    // Along the edge, a label's pixel follows from its value by the ruler's own scale.
    const double lon = rulers.horizontal.StartValue + 500 * rulers.horizontal.DegPerPixel;
    EXPECT_NEAR(PixelToMap(view, 800, 200).lon, lon, 1e-12);
}

TEST(TurnedView, ACourseOnTheGroundTurnsWithTheMap) {
    const ViewState turned = TurnedBy(10.0);
    EXPECT_NEAR(ScreenCourse(turned, 0.0, 0.0), 10.0, 1e-9);
    EXPECT_NEAR(ScreenCourse(turned, 90.0, 0.0), 100.0, 1e-9);
    EXPECT_NEAR(ScreenCourse(turned, 355.0, 0.0), 5.0, 1e-9);
    const ViewState straight = TurnedBy(0.0);
    EXPECT_TRUE(IsPerAxis(straight));
    EXPECT_EQ(ScreenCourse(straight, 123.4, 47.0), 123.4);
}

} // namespace
} // namespace korvane
