/*
 * Checks the two-point scaling steps. These are the minimum spacing of the two reference clicks,
 * where the first click falls on the unzoomed bitmap, and the degrees per pixel and map extent
 * derived from two known points. The last test covers ScalingSecondClick, which chains the spacing
 * check, the scaling dialog and the computation.
 */
#include <gtest/gtest.h>

#include "core/calibration/scaling_dialog_model.h"
#include "core/calibration/two_point_scaling.h"
#include "support/scripted_dialogs.h"

namespace korvane {
namespace {

TEST(ReferenceSpacingTest, PointsMustBeFifteenPixelsApartOnBothAxes) {
    struct Case {
        // message is the number ReferenceSpacingMessage returns, 0 when the clicks are far enough
        // apart.
        int dx, dy, message;
    };
    // A distance is too small when its absolute value is below 15; the sign of the offset does not
    // matter.
    const Case cases[] = {
        {14, 100, 262},                                   // too close horizontally
        {15, 100, 0},                                     // just far enough
        {-14, -100, 262}, {-15, -100, 0}, {100, 14, 263}, // too close vertically
        {100, -15, 0},    {0, 0, 263},                    // both too close: the vertical message wins
        {3, 14, 263},
    };
    for (const Case& c : cases) {
        const ReferenceClicks clicks{200, 300, 200 + c.dx, 300 + c.dy};
        EXPECT_EQ(ReferenceSpacingMessage(clicks), c.message) << "dx " << c.dx << " dy " << c.dy;
    }
}

TEST(FirstReferencePointTest, KeepsTheClickAndItsBitmapPixelRoundedHalfEven) {
    // 375 / 1.5 = 250 and 45 / 1.5 = 30: the base offsets undo the zoom, while OffsetX and OffsetY
    // keep the click as made.
    const FirstReferencePoint point = FirstReferencePointAt(375, 45, 1.5);
    EXPECT_EQ(point.OffsetX, 375);
    EXPECT_EQ(point.OffsetY, 45);
    EXPECT_EQ(point.BaseOffsetX, 250);
    EXPECT_EQ(point.BaseOffsetY, 30);
    // 5 / 2 = 2.5 and 7 / 2 = 3.5 go to the even neighbours.
    EXPECT_EQ(FirstReferencePointAt(5, 7, 2.0).BaseOffsetX, 2);
    EXPECT_EQ(FirstReferencePointAt(5, 7, 2.0).BaseOffsetY, 4);
}

TEST(TwoPointScalingTest, DerivesDegreesPerPixelAndTheExtentOfThePaintBox) {
    // Point 1 at (100, 50) is 9° E 48° N; point 2, 400 pixels right and 300 down, 10° E 47.5° N.
    const ReferencePositions positions{9.0, 48.0, 10.0, 47.5};
    const ReferenceClicks clicks{100, 50, 500, 350};
    // Zoom 1.0, a 1200 × 900 view and an 800 × 600 area; the extent below is measured over the
    // last two numbers.
    const ScalingWindow window{1.0, 1200, 900, 800, 600};
    const TwoPointScalingResult result = ComputeTwoPointScaling(positions, clicks, window);

    // DegX = (10 − 9) / (500 − 100) = 1/400 and DegY = (47.5 − 48) / (350 − 50) = −0.5/300; at
    // zoom 1 the base values equal these.
    EXPECT_DOUBLE_EQ(result.DegX, 1.0 / 400);
    EXPECT_DOUBLE_EQ(result.DegY, -0.5 / 300);
    EXPECT_LT(result.BaseDegY, 0.0) << "north up gives a negative latitude scale";
    EXPECT_DOUBLE_EQ(result.BaseDegX, result.DegX);
    EXPECT_EQ(result.ViewWidth, 1200);
    EXPECT_EQ(result.ViewHeight, 900);
    // The extent runs from point 1 across the 800 × 600 area: 100 pixels left of it and 700 right,
    // 50 above and 550 below.
    EXPECT_DOUBLE_EQ(result.DataExtent.MinLon, 9.0 - 100.0 / 400);
    EXPECT_DOUBLE_EQ(result.DataExtent.MaxLon, 9.0 + 700.0 / 400);
    EXPECT_DOUBLE_EQ(result.DataExtent.MaxLat, 48.0 + 50 * 0.5 / 300);
    EXPECT_DOUBLE_EQ(result.DataExtent.MinLat, 48.0 - 550 * 0.5 / 300);
}

TEST(TwoPointScalingTest, ScalesMadeAtAZoomAreStoredPerBitmapPixel) {
    const ReferencePositions positions{9.0, 48.0, 10.0, 47.5};
    const ReferenceClicks clicks{150, 75, 750, 525}; // the same points as above at zoom 1.5
    const TwoPointScalingResult result =
        ComputeTwoPointScaling(positions, clicks, {1.5, 1800, 1350, 1800, 1350});
    // The clicks are 600 pixels apart, so DegX = 1/600; times the zoom 1.5 this gives the
    // per-bitmap 1/400, the same as at zoom 1.
    EXPECT_DOUBLE_EQ(result.DegX, 1.0 / 600);
    EXPECT_DOUBLE_EQ(result.BaseDegX, 1.0 / 400);
    EXPECT_DOUBLE_EQ(result.BaseDegY, -0.5 / 300);
}

TEST(ScalingSecondClickTest, RefusesCloseClicksAndScalesAfterTheDialog) {
    using testing::DialogStep;
    testing::ScriptedDialogs dialogs;
    ScalingDialogModel model;
    const CoordinateFormat deg(0, true);
    const ScalingWindow window{1.0, 1200, 900, 800, 600};
    ReferencePositions mapBox{9.0, 48.0, 0.0, 0.0};

    dialogs.Expect(262, kButtonOk, "Der horizontale Punktabstand ist zu gering.");
    // Clicks 14 pixels apart horizontally are refused with message 262 before any dialog opens.
    EXPECT_FALSE(ScalingSecondClick(dialogs, model, mapBox, deg, {100, 50, 114, 150}, window));

    dialogs.ExpectScalingDialog({DialogStep::Cancel()});
    // Cancel in the dialog yields no result.
    EXPECT_FALSE(ScalingSecondClick(dialogs, model, mapBox, deg, {100, 50, 500, 350}, window));

    dialogs.ExpectScalingDialog({DialogStep::Type(ScalingField::Latitude2, "47,5"),
                                 DialogStep::Type(ScalingField::Longitude2, "10"), DialogStep::Ok()});
    // OK writes point 2 into mapBox and returns the scaling, which matches the zoom-1 result
    // above.
    const auto scaled = ScalingSecondClick(dialogs, model, mapBox, deg, {100, 50, 500, 350}, window);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(mapBox, (ReferencePositions{9.0, 48.0, 10.0, 47.5}));
    EXPECT_DOUBLE_EQ(scaled->BaseDegX, 1.0 / 400);
}

} // namespace
} // namespace korvane
