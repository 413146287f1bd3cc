#include "core/printing/page_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/geodesy/geo_distance.h"
#include "core/view/view_transform.h"
#include "support/point_notation.h"

namespace korvane {
namespace {

const PageDevice kA4At600{{4961, 7016}, 600.0, 600.0};
const TDatumRecord kWgs84 = Wgs84DatumRecord();

// The scale a layout shows, measured independently of LayOutPage: the ground distance down the
// frame's left edge over the frame's height in whole millimetres.
double MeasuredScale(const PageLayout& layout, const ViewState& view, const PageDevice& device) {
    const PrintTransform transform(layout, view);
    const double metres = GeoDistance(transform.LatAt(0), transform.LonAt(0), transform.LatAt(layout.height),
                                      transform.LonAt(0), kWgs84.Da, kWgs84.Df)
                              .distance;
    return metres * 1000.0 / std::round(layout.height / device.dpiY * 25.4);
}

TEST(PageGeometryTest, MarginsAreMillimetresRoundedToDevicePixels) {
    const PageLayout layout = LayOutPage(kA4At600, testing::PlainView(), {{0, 0}, {600, 400}}, {}, kWgs84);
    EXPECT_EQ(layout.left, 331); // 14 mm = 330.7 pixels
    EXPECT_EQ(layout.right, 142);
    EXPECT_EQ(layout.top, 331);
    EXPECT_EQ(layout.width, 4961 - 331 - 142);
    EXPECT_EQ(MillimetresToPixels(14.0, 300.0), 165);
    EXPECT_EQ(MillimetresToPixels(0.5, 1200.0), 24);
}

TEST(PageGeometryTest, AWideSourceFillsThePrintableWidth) {
    const ViewState view = testing::PlainView();
    const PageLayout layout = LayOutPage(kA4At600, view, {{0, 0}, {600, 400}}, {}, kWgs84);
    EXPECT_DOUBLE_EQ(layout.k, 600.0 / 4488.0);
    EXPECT_EQ(layout.height, 2992); // 400 window pixels at the same k
    EXPECT_DOUBLE_EQ(layout.sx, 0.01 * layout.k);
    EXPECT_DOUBLE_EQ(layout.sy, -0.01 * layout.k);
    EXPECT_NEAR(layout.scaleNumber, MeasuredScale(layout, view, kA4At600), 1e-6 * layout.scaleNumber);
}

TEST(PageGeometryTest, ATallSourceIsFittedByHeightAndTheFrameKeepsTheFullWidth) {
    const PageLayout layout = LayOutPage(kA4At600, testing::PlainView(), {{0, 0}, {200, 800}}, {}, kWgs84);
    // 11 mm (260 pixels) stay free under the frame.
    EXPECT_EQ(layout.height, 7016 - 331 - 260);
    EXPECT_DOUBLE_EQ(layout.k, 800.0 / 6425.0);
    EXPECT_EQ(layout.Frame(), (PixelRect{331, 331, 4961 - 142, 331 + 6425}));
}

TEST(PageGeometryTest, ToScaleThePageShowsExactlyTheChosenScaleWhateverTheZoom) {
    ViewState view = testing::PlainView();
    for (const double zoom : {1.0, 2.5}) {
        view.DegX = view.BaseDegX / zoom;
        view.DegY = view.BaseDegY / zoom;
        const PageLayout layout = LayOutPage(kA4At600, view, {{120, 40}, {600, 400}}, 25000, kWgs84);
        EXPECT_EQ(layout.height, 7016 - 331 - 236); // 10 mm under the frame
        EXPECT_EQ(layout.scaleNumber, 25000.0);
        EXPECT_NEAR(MeasuredScale(layout, view, kA4At600), 25000.0, 25000.0 * 1e-4) << zoom;
    }
}

TEST(PageGeometryTest, TheSourceAreasCornerLandsOnTheFramesCorner) {
    ViewState view = testing::PlainView();
    view.OffsetX = 20; // the map's west edge lies 20 window pixels in
    const PrintSource source{{300, 100}, {600, 400}};
    const PageLayout layout = LayOutPage(kA4At600, view, source, {}, kWgs84);
    EXPECT_EQ(layout.ox, static_cast<int>(std::round(300 / layout.k)));
    EXPECT_EQ(layout.oy, static_cast<int>(std::round(100 / layout.k)));
    const PrintTransform transform(layout, view);
    // Window pixel (300, 100) shows longitude 2.8 and latitude -1.
    EXPECT_NEAR(transform.OffsetX(2.8), 0.0, 0.5);
    EXPECT_NEAR(transform.OffsetY(-1.0), 0.0, 0.5);
    EXPECT_NEAR(transform.LonAt(layout.width), 2.8 + 6.0, 0.01 * layout.k);
}

TEST(PageGeometryTest, AScaleThatTakesTheAreaBeyond32BitsIsCountedRightAndRefused) {
    // A map zoomed in and scrolled far, printed at 1:1: the scroll position is billions of
    // printer pixels, and must neither wrap nor be printed.
    ViewState view = testing::PlainView();
    view.DegX = view.BaseDegX / 20.0;
    view.DegY = view.BaseDegY / 20.0;
    const PrintSource source{{9000, 5000}, {600, 400}};
    const PageLayout layout = LayOutPage(kA4At600, view, source, 1, kWgs84);
    EXPECT_GT(layout.ox, std::int64_t{INT32_MAX});
    EXPECT_EQ(layout.ox, std::llround(9000 / layout.k));
    EXPECT_EQ(layout.oy, std::llround(5000 / layout.k));
    EXPECT_FALSE(FitsThePage(layout));
    // The printed area still starts at the source area's corner.
    const PrintTransform transform(layout, view);
    const MapPosition corner = PixelToMap(view, 9000, 5000);
    EXPECT_NEAR(transform.OffsetX(corner.lon), 0.0, 0.5);
    EXPECT_NEAR(transform.OffsetY(corner.lat), 0.0, 0.5);

    EXPECT_TRUE(FitsThePage(LayOutPage(kA4At600, view, source, 25000, kWgs84)));
    EXPECT_TRUE(FitsThePage(LayOutPage(kA4At600, view, source, {}, kWgs84)));
}

} // namespace
} // namespace korvane
