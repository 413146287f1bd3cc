/*
 * Checks how the coordinate rulers are labelled. ChooseLabelStep picks a round step in arc seconds
 * from the angle between StartValue and StepReference. LayOutRulerLabels turns the fields into
 * texts at pixel points, and PaintRulerLabels chooses the step itself before writing.
 * ComputeRulerSettings derives both rulers from a view and its visible area.
 */
#include "core/view/ruler_labels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace korvane {
namespace {

using ::testing::ElementsAre;

constexpr PixelSize kHorizontal{600, 30};
constexpr PixelSize kVertical{30, 400};
constexpr int kTextHeight = 10;

// ApplyRulerSetting runs first because the step is chosen from the StartValue and StepReference it
// fills in; the origins are 0 and the length is 500.
TGRulerFields Fields(double start, double end, double degPerPixel, double stepReference, int leftDist) {
    TGRulerFields fields;
    ApplyRulerSetting(fields, {0.0, 0.0, degPerPixel, 500, start, end, stepReference});
    fields.LeftDist = leftDist;
    fields.LabelStep = ChooseLabelStep(fields);
    return fields;
}

TEST(RulerLabelStep, ChoosesARoundAngleNearThirtyMillimetres) {
    struct Case {
        double angle;
        int step;
    };
    // Steps are arc seconds: 3600 is a degree and 60 a minute.
    const Case cases[] = {
        {1.2, 3600},                 // 72 minutes: 1 degree
        {2.7, 7200},                 // 2 degrees
        {0.01, 60},                  // 1 minute rounds to less than 2: 36 seconds give a 1-minute step
        {0.004, 15},                 // 14 seconds
        {45.0, 324000}, {200.0, 60}, // beyond the table the step stays a minute
    };
    for (const Case& c : cases) {
        TGRulerFields fields;
        fields.StartValue = 10.0;
        fields.StepReference = 10.0 - c.angle; // the distance counts, not its direction
        EXPECT_EQ(ChooseLabelStep(fields), c.step) << c.angle;
    }
    EXPECT_EQ(ChooseLabelStep(TGRulerFields{}), 36000); // creation values: 10 degrees
}

TEST(RulerLabels, TheFirstValueLeftOfTheVisibleStartIsNotDrawn) {
    // The step comes from 11.5 − 10.3 = 1.2 degrees, so it is 3600. 11 degrees lies (11 − 10.3) /
    // 0.01 = 70 pixels in, and LeftDist 31 makes x 101; each further degree adds 100.
    const TGRulerFields fields = Fields(10.3, 13.0, 0.01, 11.5, 31);
    // 10 degrees lies left of the start; 13 degrees, exactly the end, is still drawn.
    EXPECT_THAT(
        LayOutRulerLabels(fields, kHorizontal, kTextHeight),
        ElementsAre(RulerText{{101, 26}, "11°"}, RulerText{{201, 26}, "12°"}, RulerText{{301, 26}, "13°"}));
}

TEST(RulerLabels, AHorizontalRulerWritesOneLineAVerticalOneUpToThree) {
    // 48 degrees 30 minutes 15 seconds at the top of a ruler with a 15-second step.
    const TGRulerFields vertical = Fields(48.50417, 48.5, -0.001, 48.50417 - 0.0042, 1);
    ASSERT_EQ(vertical.LabelStep, 15);
    // 48°30'15" lies about 1 pixel down, so its three lines stand at −9, 1 and 11. 48°30' lies
    // (48.50417 − 48.5) / 0.001 + 1 = 5.2 pixels down, so its lines start at 5.
    EXPECT_THAT(LayOutRulerLabels(vertical, kVertical, kTextHeight),
                ElementsAre(RulerText{{28, -9}, "48°"}, RulerText{{28, 1}, "30'"},
                            RulerText{{28, 11}, "15\""},
                            // whole minutes: the first line's base line on the point
                            RulerText{{28, 5}, "48°"}, RulerText{{28, 15}, "30'"}));

    // The whole span is 0.4 pixels and 48°30'15" falls on pixel 0, so one label is written on one
    // line.
    const TGRulerFields horizontal = Fields(48.5041, 48.5045, 0.001, 48.5041 + 0.0042, 0);
    EXPECT_THAT(LayOutRulerLabels(horizontal, kHorizontal, kTextHeight),
                ElementsAre(RulerText{{0, 26}, "48°30'15\""}));
}

TEST(RulerLabels, AWholeDegreeSitsHalfALineBelowThePoint) {
    // The degrees lie 100 pixels apart from y 1, and half the text height, 5, is added.
    const TGRulerFields fields = Fields(50.0, 48.0, -0.01, 48.8, 1);
    EXPECT_THAT(
        LayOutRulerLabels(fields, kVertical, kTextHeight),
        ElementsAre(RulerText{{28, 6}, "50°"}, RulerText{{28, 106}, "49°"}, RulerText{{28, 206}, "48°"}));
}

TEST(RulerLabels, NeverGoPastTheEndsOfTheWorld) {
    // Only 180° is drawn, (180 − 179.5) / 0.01 = 50 pixels in, though the end value lies beyond
    // it; likewise only −90° appears, at 50 + 5.
    EXPECT_THAT(LayOutRulerLabels(Fields(179.5, 200.0, 0.01, 180.7, 0), kHorizontal, kTextHeight),
                ElementsAre(RulerText{{50, 26}, "180°"}));
    EXPECT_THAT(LayOutRulerLabels(Fields(-89.5, -120.0, -0.01, -90.7, 0), kVertical, kTextHeight),
                ElementsAre(RulerText{{28, 55}, "-90°"}));
}

TEST(RulerLabels, ValuesJustBelowZeroKeepTheirSign) {
    // 0.25 degrees are 900 seconds, a 15-minute step. The degree part of −0.75 is 0, so the minus
    // sign has to be written on its own.
    const TGRulerFields fields = Fields(-0.75, -0.25, 0.01, -0.5, 0);
    ASSERT_EQ(fields.LabelStep, 900);
    EXPECT_THAT(LayOutRulerLabels(fields, kHorizontal, kTextHeight),
                ElementsAre(RulerText{{0, 26}, "-0°45'"}, RulerText{{25, 26}, "-0°30'"},
                            RulerText{{50, 26}, "-0°15'"}));
}

TEST(RulerLabels, PaintChoosesTheStepAndWritesOnTheRulersBackground) {
    TGRulerFields fields = Fields(10.3, 11.0, 0.01, 11.5, 31);
    // The stale step of 60 shows that PaintRulerLabels recomputes it.
    fields.LabelStep = 60;
    testing::RecordingCanvas canvas;
    const FontSpec font{"Courier New", 12, FontUnit::Pixels, 0, kBlack};
    PaintRulerLabels(canvas, fields, kHorizontal, font, RgbColor(192, 192, 192));
    EXPECT_EQ(fields.LabelStep, 3600);
    EXPECT_THAT(canvas.Records(), ElementsAre("text 101,26 11° Courier New 12px 000000 basecentre C0C0C0"));
}

TEST(RulerSettings, DescribeTheVisibleAreaForBothRulers) {
    ViewState view;
    view.MapBox = {5.0, 20.0, 50.0, 40.0};
    view.OffsetX = 10;
    view.OffsetY = 20;
    view.DegX = 0.01;
    view.DegY = -0.005;
    // With scroll (100, 40), a visible size of 500 × 300 and 120 pixels, StartValue = 5 + (100 −
    // 10) × 0.01 = 5.9 and StepReference = 5.9 + 120 × 0.01 = 7.1.
    const RulerSettings rulers = ComputeRulerSettings(view, {100, 40}, {500, 300}, 120);
    const RulerSetting& h = rulers.horizontal;
    EXPECT_DOUBLE_EQ(h.OriginValue, 5.0);
    EXPECT_DOUBLE_EQ(h.OriginPixel, 10.0);
    EXPECT_DOUBLE_EQ(h.DegPerPixel, 0.01);
    EXPECT_EQ(h.Laenge, 500);
    EXPECT_DOUBLE_EQ(h.StartValue, 5.9);
    EXPECT_DOUBLE_EQ(h.EndValue, 10.9);
    EXPECT_DOUBLE_EQ(h.StepReference, 7.1);
    const RulerSetting& v = rulers.vertical;
    EXPECT_DOUBLE_EQ(v.OriginValue, 50.0);
    EXPECT_DOUBLE_EQ(v.OriginPixel, 20.0);
    EXPECT_DOUBLE_EQ(v.DegPerPixel, -0.005);
    EXPECT_EQ(v.Laenge, 300);
    // 50 + (40 − 20) × −0.005 = 49.9, and 300 rows further down is 48.4.
    EXPECT_DOUBLE_EQ(v.StartValue, 49.9);
    EXPECT_DOUBLE_EQ(v.EndValue, 48.4);
    // The latitude ruler steps by the longitude span of 30 mm.
    EXPECT_DOUBLE_EQ(v.StepReference, 49.9 - (7.1 - 5.9));
}

TEST(RulerOrientation, FollowsTheShape) {
    EXPECT_EQ(OrientationOf({100, 30}), RulerOrientation::Horizontal);
    EXPECT_EQ(OrientationOf({30, 100}), RulerOrientation::Vertical);
    EXPECT_EQ(OrientationOf({30, 30}), RulerOrientation::Vertical);
}

} // namespace
} // namespace korvane
