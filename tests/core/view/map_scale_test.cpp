/*
 * Checks the view's scale arithmetic. ComputeMapScale turns the ground distance of 100 map pixels
 * into a scale through the screen's physical height. ScaleFromDistance divides a distance by a
 * length, MmToPixels converts type sizes, and ScreenMeasures gives pixels per millimetre.
 */
#include "core/view/map_scale.h"

#include <gtest/gtest.h>

#include "core/geodesy/datum_record.h"
#include "core/geodesy/geo_distance.h"

namespace korvane {
namespace {

TEST(ComputeMapScale, SetsTheDistanceOf100PixelsAgainstTheScreen) {
    const TDatumRecord datum = Wgs84DatumRecord();
    ViewState view;
    view.MapBox = {8.0, 9.0, 48.0, 47.0};
    view.DegX = 0.0001;
    view.DegY = -0.0000449; // about 500 m in 100 pixels
    const ScreenMeasures screen{1280, 1024, 400.0, 300.0};
    const double metres =
        GeoDistance(48.0 - 10 * 0.0000449, 8.001, 48.0 - 110 * 0.0000449, 8.001, 0, 0).distance;
    ASSERT_NEAR(metres, 500.0, 1.0);
    // 100 of 1024 rows are 300 × 100 / 1024 = 29.3 mm, so 500 m give 500 000 / 29.3 ≈ 17 067.
    EXPECT_NEAR(ComputeMapScale(view, screen, datum), 10.0 * 1024.0 * metres / 300.0, 1e-6);
    EXPECT_NEAR(ComputeMapScale(view, screen, datum), 17066.67, 35.0);
}

TEST(ScaleFromDistance, IsTheDistanceOverTheLength) {
    const TDatumRecord datum = Wgs84DatumRecord();
    const MapPosition a{8.0, 48.0};
    const MapPosition b{8.0, 48.01};
    const double metres = GeoDistance(48.0, 8.0, 48.01, 8.0, 0, 0).distance;
    EXPECT_DOUBLE_EQ(ScaleFromDistance(a, b, 100.0, datum), metres * 1000.0 / 100.0);
    EXPECT_EQ(ScaleFromDistance(a, b, 0.0, datum), 0.0);
}

TEST(MmToPixels, ConvertsTenthsOfAPointToWholePixels) {
    // Ten tenths are one point, 25.4 / 72 = 0.353 mm, which at 4 pixels per millimetre is 1.41
    // pixels.
    EXPECT_EQ(MmToPixels(4.0, 10), 1); // 1.41
    EXPECT_EQ(MmToPixels(4.0, 30), 4); // 4.23
    EXPECT_EQ(MmToPixels(4.0, 0), 0);
    EXPECT_EQ(MmToPixels(3.78, 100), 13); // 13.34
}

TEST(ScreenMeasures, PixelsPerMillimetreAndThirtyMillimetres) {
    const ScreenMeasures screen{1280, 1024, 320.0, 256.0};
    EXPECT_DOUBLE_EQ(screen.PixelsPerMMX(), 4.0);
    EXPECT_DOUBLE_EQ(screen.PixelsPerMMY(), 4.0);
    EXPECT_EQ(screen.PixelsIn30MM(), 120);
    // 1000 / 264 × 30 = 113.6 becomes 114, so the count is rounded and not cut.
    EXPECT_EQ(ScreenMeasures({1000, 800, 264.0, 211.0}).PixelsIn30MM(), 114); // 113.6
}

} // namespace
} // namespace korvane
