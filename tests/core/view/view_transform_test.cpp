/*
 * Checks how a view is fitted to data and converted between map positions and pixels. FitToData
 * sets the base box, degrees per pixel and base size from an extent and a scroll box. ZoomBy
 * derives the zoomed degrees, offsets and view size from those and refuses factors past its
 * limits. The zoom operations return an outcome with a scroll position, and the map-area helpers
 * size the paint box and scrolling.
 */
#include "core/view/view_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geodesy/datum_record.h"
#include "core/view/map_area_geometry.h"
#include "core/view/screen_measures.h"
#include "core/view/zoom_operations.h"

namespace korvane {
namespace {

// 4 pixels per millimetre both ways, so 30 mm are 120 pixels.
constexpr ScreenMeasures kScreen{1280, 1024, 320.0, 256.0};
constexpr PixelSize kScrollBox{832, 632}; // 800 x 600 pixels of map after the 32-pixel border

// Widening a fresh extent by both corners gives the box the corners span.
MapExtent Extent(double minLon, double minLat, double maxLon, double maxLat) {
    MapExtent extent;
    extent.Widen(minLon, minLat);
    extent.Widen(maxLon, maxLat);
    return extent;
}

// Only FitToData runs here, with WGS84; ZoomBy is not called, so the view sizes stay as FitToData
// leaves them.
ViewState Fitted(const MapExtent& extent, PixelSize scrollBox = kScrollBox) {
    ViewState view;
    FitToData(view, extent, scrollBox, kScreen, Wgs84DatumRecord());
    return view;
}

TEST(FitToData, OneWaypointIsShownInABoxOfTwelveByFourDegreesWithMargins) {
    // The single point gets a 12 × 4 degree box, 4..16 by 48..52, then 10 % margins of 0.6 and 0.2
    // a side.
    const ViewState view = Fitted(Extent(10.0, 50.0, 10.0, 50.0));
    EXPECT_DOUBLE_EQ(view.MapBox.west, 3.4);
    EXPECT_DOUBLE_EQ(view.MapBox.east, 16.6);
    EXPECT_DOUBLE_EQ(view.MapBox.north, 52.2);
    EXPECT_DOUBLE_EQ(view.MapBox.south, 47.8);
    EXPECT_EQ(view.ScaleState, kMapScaled);
}

TEST(FitToData, EdgesStopAtTheEndsOfTheWorld) {
    // The box 172..184 is cut to 172..180 before the margin is added. 10 % of 8 degrees gives 0.4
    // a side, so west is 171.6, and east, 180.4, is cut again.
    const ViewState east = Fitted(Extent(178.0, 89.0, 178.0, 89.0));
    EXPECT_DOUBLE_EQ(east.MapBox.east, 180.0);
    EXPECT_DOUBLE_EQ(east.MapBox.west, 171.6);
    EXPECT_DOUBLE_EQ(east.MapBox.north, 90.0);
    const ViewState west = Fitted(Extent(-179.0, -89.5, -179.0, -89.5));
    EXPECT_DOUBLE_EQ(west.MapBox.west, -180.0);
    EXPECT_DOUBLE_EQ(west.MapBox.south, -90.0);
}

TEST(FitToData, FitsByWidthWhenTheDataIsWide) {
    // With margins the data spans 11 × 2.2 degrees, and the width decides at 11 / 800. Latitude
    // per pixel shrinks by cos 1°, the middle latitude, and 2.2 / (cos 1° × 11 / 800) gives 160
    // rows.
    const ViewState view = Fitted(Extent(0.0, 0.0, 10.0, 2.0));
    EXPECT_EQ(view.BaseOffsetX, 0);
    EXPECT_EQ(view.BaseOffsetY, 0);
    EXPECT_DOUBLE_EQ(view.BaseDegX, 11.0 / 800.0);
    EXPECT_DOUBLE_EQ(view.BaseDegY, -std::cos(1.0 * M_PI / 180.0) * 11.0 / 800.0);
    EXPECT_EQ(view.BaseWidth, 800);
    EXPECT_EQ(view.BaseHeight, 160);
    // Until ZoomBy derives them, the zoomed sizes cover the scroll box.
    EXPECT_EQ(view.ViewWidth, 830);
    EXPECT_EQ(view.ViewHeight, 630);
}

TEST(FitToData, FitsByHeightWhenTheDataIsTall) {
    // Three times as tall as wide near the equator, where the cosine changes little.
    const ViewState view = Fitted(Extent(0.0, 0.0, 1.0, 3.0));
    EXPECT_EQ(view.BaseHeight, 600);
    EXPECT_DOUBLE_EQ(view.BaseDegY, -3.3 / 600.0);
    EXPECT_DOUBLE_EQ(view.BaseDegX, 3.3 / 600.0 / std::cos(1.5 * M_PI / 180.0));
    EXPECT_EQ(view.BaseWidth, 200);
}

// Points on one meridian are fitted by their height and centred across the width; points on
// one parallel are fitted by their width and centred down the height. Both axes keep the same
// ground distance per pixel at the middle latitude.
TEST(FitToData, PointsOnOneMeridianOrOneParallelAreFittedByTheOtherAxisAndCentred) {
    // The 2 degrees of latitude get 0.1 margin a side and set the scale; the full 800 pixels are
    // then centred on 8°.
    ViewState meridian = Fitted(Extent(8.0, 47.0, 8.0, 49.0));
    EXPECT_DOUBLE_EQ(meridian.MapBox.north, 49.0 + 0.1);
    EXPECT_DOUBLE_EQ(meridian.MapBox.south, 47.0 - 0.1);
    EXPECT_NEAR(meridian.BaseDegY, -2.2 / 600.0, 1e-15);
    EXPECT_NEAR(meridian.BaseDegX, 2.2 / 600.0 / std::cos(48.0 * M_PI / 180.0), 1e-15);
    EXPECT_EQ(meridian.BaseHeight, 600);
    EXPECT_EQ(meridian.BaseWidth, 800);
    EXPECT_NEAR(meridian.MapBox.west, 8.0 - 400 * meridian.BaseDegX, 1e-12);
    EXPECT_NEAR(meridian.MapBox.east, 8.0 + 400 * meridian.BaseDegX, 1e-12);
    ASSERT_TRUE(ZoomBy(meridian, 1.0, false));
    EXPECT_EQ(MapToPixel(meridian, 8.0, 49.0), (PixelPoint{400, 27})); // 0.1 / (2.2 / 600) = 27.3
    // (49.1 − 47) / (2.2 / 600) = 572.7 rounds to 573.
    EXPECT_EQ(MapToPixel(meridian, 8.0, 47.0), (PixelPoint{400, 573}));

    // 20 degrees plus one a side, with 50° centred on row 300 of 600.
    ViewState parallel = Fitted(Extent(5.0, 50.0, 25.0, 50.0));
    EXPECT_DOUBLE_EQ(parallel.MapBox.west, 4.0);
    EXPECT_DOUBLE_EQ(parallel.MapBox.east, 26.0);
    EXPECT_DOUBLE_EQ(parallel.BaseDegX, 22.0 / 800.0);
    EXPECT_DOUBLE_EQ(parallel.BaseDegY, -std::cos(50.0 * M_PI / 180.0) * 22.0 / 800.0);
    EXPECT_EQ(parallel.BaseWidth, 800);
    EXPECT_EQ(parallel.BaseHeight, 600);
    EXPECT_NEAR(parallel.MapBox.north, 50.0 - 300 * parallel.BaseDegY, 1e-12);
    EXPECT_NEAR(parallel.MapBox.south, 50.0 + 300 * parallel.BaseDegY, 1e-12);
    ASSERT_TRUE(ZoomBy(parallel, 1.0, false));
    EXPECT_EQ(MapToPixel(parallel, 5.0, 50.0), (PixelPoint{36, 300})); // 1 / 0.0275 = 36.4
    EXPECT_EQ(MapToPixel(parallel, 25.0, 50.0), (PixelPoint{764, 300}));
}

TEST(FitToData, PointsAKilometreApartOnOneMeridianOrParallelGetAScaleOfTheirOwn) {
    // 1 km and 10 % margins over 600 pixels, 150 mm of this screen: about 1:7 330. (A map as
    // wide as the flat axis once was widened, 12 degrees, would show them at 1:4.9 million.)
    const double kilometreOfLatitude = 1.0 / 111.2;
    const ViewState meridian = Fitted(Extent(8.0, 48.0, 8.0, 48.0 + kilometreOfLatitude));
    EXPECT_NEAR(meridian.ScaleAtZoom1, 1100.0 * 1000.0 / 150.0, 0.01 * meridian.ScaleAtZoom1);
    // Along the parallel the kilometre and its margins take the 200 mm of the width.
    const double kilometreOfLongitude = kilometreOfLatitude / std::cos(48.0 * M_PI / 180.0);
    const ViewState parallel = Fitted(Extent(8.0, 48.0, 8.0 + kilometreOfLongitude, 48.0));
    EXPECT_NEAR(parallel.ScaleAtZoom1, 1100.0 * 1000.0 / 200.0, 0.01 * parallel.ScaleAtZoom1);
}

TEST(FitToData, ACentredMeridianStopsAtTheEndOfTheWorld) {
    // Half the width would reach 15.6 degrees beyond the meridian of 179.99 degrees.
    const ViewState meridian = Fitted(Extent(179.99, 10.0, 179.99, 30.0));
    EXPECT_DOUBLE_EQ(meridian.MapBox.east, 180.0);
    EXPECT_NEAR(meridian.MapBox.west, 179.99 - 400 * meridian.BaseDegX, 1e-12);
    EXPECT_EQ(meridian.BaseWidth, 400);
}

TEST(FitToData, ATinyScrollBoxStillGivesAUsableScale) {
    // A 20 × 20 box is smaller than the 32-pixel border alone, so only finite degrees and positive
    // sizes are required.
    const ViewState view = Fitted(Extent(0.0, 0.0, 1.0, 1.0), {20, 20});
    EXPECT_TRUE(std::isfinite(view.BaseDegX));
    EXPECT_TRUE(std::isfinite(view.BaseDegY));
    EXPECT_GT(view.BaseWidth, 0);
    EXPECT_GT(view.BaseHeight, 0);
}

TEST(FitToData, ComputesTheScaleAtZoomOne) {
    const ViewState view = Fitted(Extent(8.0, 48.0, 9.0, 49.0));
    // 100 pixels vertically cover DegY * 100 degrees of latitude, about 111 km per degree.
    const double metres = -view.DegY * 100.0 * 111200.0;
    // 100 of the 1024 rows are 25 mm of the 256-mm screen, so the scale is metres × 1000 / 25 = 40
    // × metres.
    EXPECT_NEAR(view.ScaleAtZoom1, 10.0 * 1024.0 * metres / 256.0, view.ScaleAtZoom1 * 0.01);
}

TEST(MapToPixel, ConvertsWithOffsetsAndRoundsHalfToEven) {
    ViewState view;
    view.MapBox = {10.0, 20.0, 50.0, 40.0};
    view.OffsetX = 7;
    view.OffsetY = 3;
    view.DegX = 0.5;
    view.DegY = -0.25;
    // x = (12 − 10) / 0.5 + 7 = 11 and y = (49 − 50) / −0.25 + 3 = 7, measured from the west and
    // north edges.
    EXPECT_EQ(MapToPixel(view, 12.0, 49.0), (PixelPoint{11, 7}));
    EXPECT_EQ(MapToPixel(view, 10.25, 50.0), (PixelPoint{7, 3})); // 0.5 rounds to 0
    EXPECT_EQ(MapToPixel(view, 10.75, 50.0), (PixelPoint{9, 3})); // 1.5 rounds to 2
    EXPECT_EQ(MapToPixel(view, 1e12, 50.0).x, 2147483647);        // held within 32 bits
    const MapPosition back = PixelToMap(view, 11, 7);
    EXPECT_DOUBLE_EQ(back.lon, 12.0);
    EXPECT_DOUBLE_EQ(back.lat, 49.0);
}

TEST(MapToPixel, PixelToMapAndBackGivesTheSamePixel) {
    ViewState view = Fitted(Extent(7.1, 46.3, 9.9, 48.2));
    // ZoomBy by 1 derives the zoomed values from the fitted base before any conversion.
    ASSERT_TRUE(ZoomBy(view, 1.0, false));
    // The zoom runs 1.5, 2.25, 1.5, 1 and about 0.67; the pixels include ones left of and below
    // the map.
    for (const double zoom : {1.5, 1.5, 1.0 / 1.5, 1.0 / 1.5, 1.0 / 1.5}) {
        ASSERT_TRUE(ZoomBy(view, zoom, false));
        for (const PixelPoint pixel : {PixelPoint{0, 0}, PixelPoint{1, 1}, PixelPoint{417, 293},
                                       PixelPoint{799, 599}, PixelPoint{-40, 1200}}) {
            const MapPosition position = PixelToMap(view, pixel.x, pixel.y);
            EXPECT_EQ(MapToPixel(view, position.lon, position.lat), pixel) << "zoom " << view.ZoomFactor;
        }
    }
}

class ZoomByTest : public ::testing::Test {
protected:
    ZoomByTest() {
        view_ = Fitted(Extent(8.0, 48.0, 9.0, 49.0));
        ZoomBy(view_, 1.0, false);
    }
    ViewState view_;
};

TEST_F(ZoomByTest, DerivesTheZoomedValues) {
    view_.BaseOffsetX = 11;
    view_.BaseOffsetY = 5;
    ASSERT_TRUE(ZoomBy(view_, 1.5, false));
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 1.5);
    EXPECT_DOUBLE_EQ(view_.DegX, view_.BaseDegX / 1.5);
    EXPECT_DOUBLE_EQ(view_.DegY, view_.BaseDegY / 1.5);
    EXPECT_EQ(view_.OffsetX, 16); // 16.5 rounds to the even 16
    EXPECT_EQ(view_.OffsetY, 8);  // 7.5 rounds to the even 8
    EXPECT_EQ(view_.ViewWidth, static_cast<int>(std::lround(1.5 * view_.BaseWidth)));
}

TEST_F(ZoomByTest, WithABitmapTheZoomStaysBelowThree) {
    EXPECT_TRUE(ZoomBy(view_, 1.5, true));
    EXPECT_TRUE(ZoomBy(view_, 1.5, true));
    const ViewState before = view_;
    // 3.375 would reach three, so the call returns false and leaves the view as it was.
    EXPECT_FALSE(ZoomBy(view_, 1.5, true));
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 2.25);
    EXPECT_EQ(view_.ViewWidth, before.ViewWidth);
}

TEST_F(ZoomByTest, WithoutABitmapTheZoomGrowsWhileTheMapStaysBelow30000Pixels) {
    EXPECT_TRUE(ZoomBy(view_, 1.5, false));
    EXPECT_TRUE(ZoomBy(view_, 1.5, false));
    EXPECT_TRUE(ZoomBy(view_, 1.5, false));
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 3.375);

    // Without a bitmap the view size is the bound, not the factor: 20 000 × 1.5 = 30 000 is
    // refused, and 19 999 × 1.5 = 29 998.5 passes.
    view_.ZoomFactor = 2.5;
    view_.ViewWidth = 20000;
    EXPECT_FALSE(ZoomBy(view_, 1.5, false)); // would make the map 30000 pixels wide
    view_.ViewWidth = 19999;
    view_.ViewHeight = 20000;
    EXPECT_FALSE(ZoomBy(view_, 1.5, false));
    view_.ViewHeight = 19999;
    EXPECT_TRUE(ZoomBy(view_, 1.5, false));
}

TEST_F(ZoomByTest, TheZoomStaysAboveOneFifth) {
    for (const bool bitmap : {false, true}) {
        view_.ZoomFactor = 0.25;
        // 0.25 × 2/3 = 0.167 would fall below 0.2, with or without a bitmap.
        EXPECT_FALSE(ZoomBy(view_, 2.0 / 3.0, bitmap));
        EXPECT_DOUBLE_EQ(view_.ZoomFactor, 0.25);
    }
    EXPECT_FALSE(ZoomBy(view_, 0.0, false));
    EXPECT_FALSE(ZoomBy(view_, -2.0, false));
    EXPECT_FALSE(ZoomBy(view_, std::nan(""), false));
}

class ZoomOperationsTest : public ::testing::Test {
protected:
    ZoomOperationsTest() {
        view_.BaseWidth = 1000;
        view_.BaseHeight = 500;
        view_.BaseDegX = 0.01;
        view_.BaseDegY = -0.01;
        ZoomBy(view_, 1.0, false);
    }
    ViewState view_;
};

TEST_F(ZoomOperationsTest, AClickBringsTheClickedPointToTheCentre) {
    // The clicked pixel, scaled by 1.5 to (150, 300), is put at the middle of the 600 × 400
    // window: (150 − 300, 300 − 200). The scroll position is not clamped and may be negative.
    const ZoomOutcome in = ZoomInAt(view_, {100, 200}, {600, 400}, false);
    ASSERT_TRUE(in.Accepted());
    EXPECT_EQ(in.scroll, (PixelPoint{-150, 100}));
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 1.5);
    // Across, 300 / 1.5 − 300 = −100.
    const ZoomOutcome out = ZoomOutAt(view_, {300, 301}, {600, 400}, false);
    ASSERT_TRUE(out.Accepted());
    EXPECT_EQ(out.scroll, (PixelPoint{-100, 1})); // 200.67 rounds to 201
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 1.0);
}

TEST_F(ZoomOperationsTest, TheKeyboardZoomKeepsTheCentre) {
    // The centre is the scroll position plus half the window.
    const ZoomOutcome in = ZoomInAtCentre(view_, {100, 50}, {600, 400}, false);
    ASSERT_TRUE(in.Accepted());
    EXPECT_EQ(in.scroll, (PixelPoint{300, 175})); // centre (400, 250) becomes (600, 375)
    const ZoomOutcome out = ZoomOutAtCentre(view_, in.scroll, {600, 400}, false);
    ASSERT_TRUE(out.Accepted());
    EXPECT_EQ(out.scroll, (PixelPoint{100, 50}));
}

TEST_F(ZoomOperationsTest, ARefusedZoomKeepsViewAndReportsIt) {
    view_.ZoomFactor = 2.25;
    const ViewState before = view_;
    // At 2.25 with a bitmap a further 1.5 is refused, and the view stays unchanged.
    const ZoomOutcome refused = ZoomInAt(view_, {10, 10}, {600, 400}, true);
    EXPECT_TRUE(refused.Refused());
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, before.ZoomFactor);
}

TEST_F(ZoomOperationsTest, ResetZoomGoesBackToOneOnlyWhenZoomed) {
    EXPECT_EQ(ResetZoom(view_, {5, 6}, false).result, ZoomOutcome::Result::Unchanged);
    ZoomBy(view_, 1.5, false);
    const ZoomOutcome reset = ResetZoom(view_, {5, 6}, false);
    ASSERT_TRUE(reset.Accepted());
    // The scroll is returned as given, and the view width goes back to the base width.
    EXPECT_EQ(reset.scroll, (PixelPoint{5, 6}));
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 1.0);
    EXPECT_EQ(view_.ViewWidth, 1000);
}

TEST_F(ZoomOperationsTest, ZoomToAreaFillsTheScrollBoxWithTheRectangle) {
    // 200 x 100 in a 400 x 300 area: the width decides.
    const ZoomOutcome byWidth = ZoomToArea(view_, {300, 100, 50, 150}, {422, 322}, false);
    ASSERT_TRUE(byWidth.Accepted());
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 2.0);
    EXPECT_EQ(byWidth.scroll, (PixelPoint{200, 100}));

    view_.ZoomFactor = 1.0;
    // 200 x 200 in 400 x 300: the height decides.
    const ZoomOutcome byHeight = ZoomToArea(view_, {100, 300, 250, 50}, {422, 322}, false);
    ASSERT_TRUE(byHeight.Accepted());
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 1.5);
    EXPECT_EQ(byHeight.scroll, (PixelPoint{150, 75}));

    // A rectangle with no width or no height leaves the zoom unchanged.
    EXPECT_EQ(ZoomToArea(view_, {100, 100, 50, 150}, {422, 322}, false).result,
              ZoomOutcome::Result::Unchanged);
    EXPECT_EQ(ZoomToArea(view_, {100, 200, 50, 50}, {422, 322}, false).result,
              ZoomOutcome::Result::Unchanged);
}

TEST_F(ZoomOperationsTest, RealSizeKeepsTheBitmapPixelsAtTheTopLeft) {
    ZoomBy(view_, 2.0, true);
    // With a bitmap the scroll is divided by the old zoom of 2, so the same bitmap pixel stays at
    // the top left.
    const ZoomOutcome withBitmap = RealSize(view_, {300, 101}, true);
    ASSERT_TRUE(withBitmap.Accepted());
    EXPECT_EQ(withBitmap.scroll, (PixelPoint{150, 50})); // 50.5 rounds to the even 50
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 1.0);

    ZoomBy(view_, 2.0, false);
    const ZoomOutcome plain = RealSize(view_, {300, 101}, false);
    ASSERT_TRUE(plain.Accepted());
    EXPECT_EQ(plain.scroll, (PixelPoint{0, 0}));
}

TEST_F(ZoomOperationsTest, BitmapFullViewFitsTheWholeMap) {
    view_.ZoomArea = {40, 0, 20, 0};
    // The 502 × 402 box less two against the 1000 × 500 base gives the smaller of 0.5 and 0.8. The
    // scroll is the ZoomArea's 40 and 20 times 0.5.
    const ZoomOutcome byWidth = BitmapFullView(view_, {502, 402}, true);
    ASSERT_TRUE(byWidth.Accepted());
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 0.5);
    EXPECT_EQ(byWidth.scroll, (PixelPoint{20, 10}));

    // Now 500 x 250: a box of 1002 x 202 leaves the height to decide.
    const ZoomOutcome byHeight = BitmapFullView(view_, {1002, 202}, true);
    ASSERT_TRUE(byHeight.Accepted());
    // 1000 / 1000 and 200 / 500: the base size decides again.
    EXPECT_DOUBLE_EQ(view_.ZoomFactor, 0.4);

    ViewState empty;
    EXPECT_EQ(BitmapFullView(empty, {502, 402}, true).result, ZoomOutcome::Result::Unchanged);
}

TEST(MapAreaGeometry, PaintBoxIncrementsAndPageStep) {
    ViewState view;
    view.ViewWidth = 2000;
    view.ViewHeight = 300;
    // Each side is the larger of the view and the scroll box.
    EXPECT_EQ(PaintBoxSize(view, {615, 407}), (PixelSize{2000, 407}));
    // A tenth of each side, cut to 61 and 40.
    EXPECT_EQ(ScrollIncrements({615, 407}), (PixelSize{61, 40}));
    // 0.9 × 410 = 369.
    EXPECT_EQ(PageScrollStep(410), 369);
    EXPECT_EQ(PageScrollStep(405), 364); // 364.5 rounds to the even 364
}

TEST(MapAreaGeometry, OnlyAPlainScaledMapAtZoomOneIsRefittedOnResize) {
    ViewState view;
    view.ScaleState = kMapScaled;
    // Refitting needs kMapScaled, zoom 1, both middle flags false and the last flag true; each
    // case below breaks one of these.
    EXPECT_TRUE(RefitsOnResize(view, false, false, true));
    EXPECT_FALSE(RefitsOnResize(view, true, false, true));
    EXPECT_FALSE(RefitsOnResize(view, false, true, true));
    EXPECT_FALSE(RefitsOnResize(view, false, false, false));
    view.ZoomFactor = 1.5;
    EXPECT_FALSE(RefitsOnResize(view, false, false, true));
    view.ZoomFactor = 1.0;
    view.ScaleState = kMapNotScaled;
    EXPECT_FALSE(RefitsOnResize(view, false, false, true));
}

TEST(MapAreaGeometry, RulersAtZoomOneMakeTheMapCoverTheScrollBox) {
    ViewState view;
    view.ViewWidth = 300;
    view.ViewHeight = 900;
    // At zoom 1 each side is raised to the scroll box less two: 300 becomes 600, while 900 already
    // exceeds 400.
    RaiseViewForRulers(view, {602, 402}, std::nullopt);
    EXPECT_EQ(view.ViewWidth, 600);
    EXPECT_EQ(view.ViewHeight, 900);

    // The given size replaces the view's own before the raise: max(500, 600) = 600 and max(700,
    // 400) = 700.
    RaiseViewForRulers(view, {602, 402}, PixelSize{500, 700});
    EXPECT_EQ(view.ViewWidth, 600);
    EXPECT_EQ(view.ViewHeight, 700);

    view.ZoomFactor = 2.0;
    // At zoom 2 nothing is raised.
    RaiseViewForRulers(view, {2002, 2002}, std::nullopt);
    EXPECT_EQ(view.ViewWidth, 600);
}

} // namespace
} // namespace korvane
