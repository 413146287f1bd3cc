/*
 * Drives the main window object through a fixture in its measuring tool, clicking and moving the
 * mouse at pixels of a plain view. It checks the three status panels, the recorded drawing and the
 * distance result dialogs. Expected lengths and courses come from the independent geodesy helpers,
 * not from the code under test. They are formatted with the same unit index the fixture uses to
 * pick the unit command. The first test pins those helpers to known meridian arcs so the other
 * tests can rest on them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/base/command_numbers.h"
#include "core/messages/message_codes.h"
#include "support/haupt_fixture.h"
#include "support/independent_geodesy.h"
#include "support/point_notation.h"

namespace korvane {
namespace {

using testing::IndependentDistance;
using testing::LengthText;
using testing::PlainView;

// The measurement A (1° E, 1° S) → B (1° E, 2° S) → C (3° E, 2° S) → D (3° E, 3.5° S), clicked
// at the pixels of PlainView (lon x / 100, lat -y / 100).
constexpr PixelPoint kA{100, 100};
constexpr PixelPoint kB{100, 200};
constexpr PixelPoint kC{300, 200};
constexpr PixelPoint kD{300, 350};

// Indexed by the same unit number that LengthText takes: 2 gives nautical miles and 4 kilometres,
// as the anchor test shows, and 3, the metres, is the fixture's default.
constexpr int kCommandOfUnit[] = {kCmdUnitFeet, kCmdUnitMiles, kCmdUnitNauticalMiles, kCmdUnitMetres,
                                  kCmdUnitKilometres};

// Rounds to whole degrees and pads to three digits, so 90.032 becomes "090°".
std::string CourseText(double course) {
    char text[16];
    std::snprintf(text, sizeof text, "%03.0f°", course);
    return text;
}

class MeasuringTest : public testing::HauptFixture {
protected:
    // Sets the plain view, shows the map area and picks the unit before switching to the measuring
    // tool. The fixture's recorded result dialogs keep accumulating across calls, which the unit
    // loop relies on.
    Haupt& Measuring(int unit = 3) {
        Haupt& haupt = Started();
        haupt.View() = PlainView();
        haupt.State().mapAreaShown = true;
        haupt.ExecuteCommand(kCommandOfUnit[unit]);
        haupt.ExecuteCommand(kCmdMeasureTool);
        return haupt;
    }

    // Total length, current leg and course, in the order of the tooltips checked in the first
    // panel test.
    std::vector<std::string> PanelTexts(const Haupt& haupt) const {
        return {haupt.Panels().Text(StatusPanel::Panel6), haupt.Panels().Text(StatusPanel::Panel7),
                haupt.Panels().Text(StatusPanel::Panel8)};
    }

    // Every line drawn between repaints that paints anything, with how often it was drawn.
    std::map<std::string, int> DrawnLines() const {
        std::map<std::string, int> lines;
        for (const std::string& line : window_.drawn.RecordsStartingWith("line ")) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // Records have the form "line x1,y1-x2,y2 ..." and are counted by their whole text, so
            // the same line with another pen counts separately.
            std::sscanf(line.c_str(), "line %d,%d-%d,%d", &x1, &y1, &x2, &y2);
            if (x1 != x2 || y1 != y2) { // a line from a pixel to itself paints nothing
                ++lines[line];
            }
        }
        return lines;
    }

    // A click is a press and a release at the same pixel.
    void Click(Haupt& haupt, PixelPoint at, MouseButton button = MouseButton::Left) {
        haupt.MapMouseDown(button, at);
        haupt.MapMouseUp(button, at);
    }
};

TEST_F(MeasuringTest, IndependentFiguresAnchorTheMeridian) {
    // The published WGS 84 meridian arcs: equator to 1° and to the pole.
    EXPECT_NEAR(testing::MeridianArc(1.0), 110574.389, 0.001);
    EXPECT_NEAR(testing::MeridianArc(90.0), 10001965.729, 0.001);
    // LengthText takes the unit index and writes two decimals for these units.
    EXPECT_EQ(LengthText(1852.0, 2), "1.00 nm");
    EXPECT_EQ(LengthText(1500.0, 4), "1.50 km");
}

TEST_F(MeasuringTest, PanelsFollowEachMoveAndClickOfAThreeLegMeasurement) {
    Haupt& haupt = Measuring();
    EXPECT_TRUE(haupt.Panels().PanelsBusy());
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel6), "Gesamtstrecke");
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel7), "Großkreis");
    EXPECT_EQ(haupt.Panels().Tooltip(StatusPanel::Panel8), "Kurs");
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre("", "", ""));

    // Arguments are latitude then longitude, with south negative, so this is A to B.
    const auto ab = IndependentDistance(-1, 1, -2, 1);
    const auto bc = IndependentDistance(-2, 1, -2, 3);
    const auto cd = IndependentDistance(-2, 3, -3.5, 3);
    EXPECT_NEAR(ab.course, 180.0, 1e-9);
    EXPECT_NEAR(bc.course, 90.032, 0.001); // east along a southern parallel bends towards the pole

    Click(haupt, kA);
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre("", "", ""));
    haupt.MapMouseMove({100, 150});
    haupt.MapMouseMove(kB);
    // After the first click the total is still 0 m, and moving shows the pending leg A→B and its
    // course due south.
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre("0 m", LengthText(ab.metres, 3), "180°"));
    Click(haupt, kB);
    // The click adds the leg to the total; the leg's own texts stay until the mouse moves.
    EXPECT_THAT(PanelTexts(haupt),
                ::testing::ElementsAre(LengthText(ab.metres, 3), LengthText(ab.metres, 3), "180°"));

    haupt.MapMouseMove(kC);
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre(LengthText(ab.metres, 3), LengthText(bc.metres, 3),
                                                          CourseText(bc.course)));
    // 90.032 rounds to 90, so the course text is "090°".
    EXPECT_EQ(CourseText(bc.course), "090°");
    Click(haupt, kC);
    haupt.MapMouseMove(kD);
    Click(haupt, kD);
    // The total after D is the sum of the three independently computed legs, and the course panel
    // shows C→D, due south.
    const double total = ab.metres + bc.metres + cd.metres;
    EXPECT_THAT(PanelTexts(haupt),
                ::testing::ElementsAre(LengthText(total, 3), LengthText(cd.metres, 3), "180°"));

    // The right click ends the measurement and opens exactly one result dialog.
    Click(haupt, kD, MouseButton::Right);
    ASSERT_EQ(dialogs_.DistanceResults().size(), 1u);
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre("", "", ""));
    EXPECT_FALSE(haupt.Measuring().Active());
    // What was drawn between repaints is all taken off again: each line an even number of times.
    for (const auto& [line, times] : DrawnLines()) {
        EXPECT_EQ(times % 2, 0) << line;
        EXPECT_THAT(line, ::testing::EndsWith("000000 w1 notxor"));
    }
}

TEST_F(MeasuringTest, TheResultWindowShowsTheMeasurementInEachUnit) {
    const auto ad = IndependentDistance(-1, 1, -3.5, 3);
    const double total = IndependentDistance(-1, 1, -2, 1).metres + IndependentDistance(-2, 1, -2, 3).metres +
                         IndependentDistance(-2, 3, -3.5, 3).metres;
    // Each pass starts a measurement in units 0 to 4 and must add exactly one more result dialog.
    for (int unit = 0; unit < 5; ++unit) {
        SCOPED_TRACE(unit);
        Haupt& haupt = Measuring(unit);
        for (const PixelPoint vertex : {kA, kB, kC, kD}) {
            haupt.MapMouseMove(vertex);
            Click(haupt, vertex);
        }
        Click(haupt, kD, MouseButton::Right);
        ASSERT_EQ(dialogs_.DistanceResults().size(), static_cast<std::size_t>(unit + 1));
        const DistanceResultModel& result = dialogs_.DistanceResults().back();
        // The result shows only the first and last clicked points, A and D. Its great circle runs
        // straight from A to D at about 141.2°, shown rounded.
        EXPECT_EQ(result.Latitude1(), "- 001.000000°");
        EXPECT_EQ(result.Longitude1(), "+ 001.000000°");
        EXPECT_EQ(result.Latitude2(), "- 003.500000°");
        EXPECT_EQ(result.Longitude2(), "+ 003.000000°");
        EXPECT_TRUE(result.PathLengthShown());
        EXPECT_EQ(result.PathLength(), LengthText(total, unit));
        EXPECT_EQ(result.GreatCircle(), LengthText(ad.metres, unit));
        EXPECT_EQ(result.Course(), "141°");
        EXPECT_NEAR(ad.course, 141.2, 0.01);
    }
}

TEST_F(MeasuringTest, AMeasurementBackToItsStartHasNoGreatCircleButItsWholeLength) {
    Haupt& haupt = Measuring();
    for (const PixelPoint vertex : {kA, kB, kC, kA}) {
        haupt.MapMouseMove(vertex);
        Click(haupt, vertex);
    }
    Click(haupt, kA, MouseButton::Right);
    ASSERT_EQ(dialogs_.DistanceResults().size(), 1u);
    const DistanceResultModel& result = dialogs_.DistanceResults().back();
    // With the last point equal to the first, the direct distance is 0 m and the course reads 0°.
    // The path length still sums all three legs, including C back to A.
    EXPECT_EQ(result.GreatCircle(), "0 m");
    EXPECT_EQ(result.Course(), "0°");
    EXPECT_EQ(result.PathLength(),
              LengthText(IndependentDistance(-1, 1, -2, 1).metres + IndependentDistance(-2, 1, -2, 3).metres +
                             IndependentDistance(-2, 3, -1, 1).metres,
                         3));
}

TEST_F(MeasuringTest, OneClickAndARightClickShowNothingAndClearThePanels) {
    Haupt& haupt = Measuring();
    Click(haupt, kA);
    haupt.MapMouseMove(kB);
    EXPECT_NE(haupt.Panels().Text(StatusPanel::Panel7), "");
    // With one click no leg was added, so the right click opens no dialog even though a leg text
    // was showing.
    Click(haupt, kB, MouseButton::Right);
    EXPECT_TRUE(dialogs_.DistanceResults().empty());
    EXPECT_THAT(PanelTexts(haupt), ::testing::ElementsAre("", "", ""));
    EXPECT_FALSE(haupt.Measuring().Active());
}

TEST_F(MeasuringTest, TwoClicksOnOnePixelAddALegOfLengthZero) {
    Haupt& haupt = Measuring();
    Click(haupt, kA);
    Click(haupt, kA);
    // Two clicks on A add a leg of 0 m. The right click still opens a dialog, but one that hides
    // the path length.
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel6), "0 m");
    Click(haupt, kA, MouseButton::Right);
    ASSERT_EQ(dialogs_.DistanceResults().size(), 1u);
    EXPECT_FALSE(dialogs_.DistanceResults().back().PathLengthShown());
}

TEST_F(MeasuringTest, AClickOutsideTheValidRangeIsRefusedAndMovesThereChangeNothing) {
    Haupt& haupt = Measuring();
    // Latitude 90° and longitude 181° are beyond the limits.
    dialogs_.Expect(kMsgOutOfRange);
    // -9000 in y is latitude 90°, so the click brings the out-of-range message and no measurement
    // starts.
    Click(haupt, {100, -9000});
    EXPECT_FALSE(haupt.Measuring().Active());
    Click(haupt, kA);
    haupt.MapMouseMove(kB);
    const auto texts = PanelTexts(haupt);
    const std::size_t drawn = window_.drawn.Records().size();
    // 18100 in x is longitude 181°, and the move leaves both the panels and the drawing untouched.
    haupt.MapMouseMove({18100, 100});
    EXPECT_EQ(PanelTexts(haupt), texts);
    EXPECT_EQ(window_.drawn.Records().size(), drawn);
    // Clicking there is refused too, and the measurement from A goes on with its texts.
    dialogs_.Expect(kMsgOutOfRange);
    Click(haupt, {18100, 100});
    EXPECT_EQ(PanelTexts(haupt), texts);
}

TEST_F(MeasuringTest, ZoomModesKeepTheMeasurementAndOtherModesEndIt) {
    Haupt& haupt = Measuring();
    Click(haupt, kA);
    haupt.MapMouseMove(kB);
    Click(haupt, kB);
    haupt.MapMouseMove(kC);
    const auto texts = PanelTexts(haupt);

    // A zoom mode frees the panels but keeps the measurement active.
    haupt.ExecuteCommand(kCmdZoomAreaTool);
    EXPECT_FALSE(haupt.Panels().PanelsBusy());
    EXPECT_TRUE(haupt.Measuring().Active());
    // A repaint in a zoom mode draws the legs and the rubber line again.
    testing::RecordingCanvas canvas;
    // The first line is the leg A→B and the second the rubber line from B to the mouse at C.
    haupt.PaintMapArea(canvas, {0, 0}, {600, 400});
    EXPECT_THAT(canvas.RecordsStartingWith("line "),
                ::testing::ElementsAre("line 100,100-100,200 000000 w1 notxor",
                                       "line 100,200-300,200 000000 w1 notxor"));

    // Returning to measuring takes the panels back with the same texts.
    haupt.ExecuteCommand(kCmdMeasureTool);
    EXPECT_TRUE(haupt.Panels().PanelsBusy());
    EXPECT_EQ(PanelTexts(haupt), texts);

    // Another tool ends the measurement without a result dialog.
    haupt.ExecuteCommand(kCmdMarkTool);
    EXPECT_FALSE(haupt.Measuring().Active());
    EXPECT_FALSE(haupt.Panels().PanelsBusy());
    EXPECT_TRUE(dialogs_.DistanceResults().empty());
    haupt.PaintMapArea(canvas, {0, 0}, {600, 400});
    // The reused canvas still holds only the two lines from the first paint.
    EXPECT_EQ(canvas.RecordsStartingWith("line ").size(), 2u) << "nothing more drawn";
}

TEST_F(MeasuringTest, SmallScaleMapsDrawLegsAsGreatCircles) {
    Haupt& haupt = Measuring();
    Click(haupt, kA);
    // With scale number 499999 the rubber line from A to the mouse at C is one straight line.
    haupt.View().ScaleNumber = 499999;
    haupt.MapMouseMove(kC);
    EXPECT_EQ(window_.drawn.RecordsStartingWith("line ").size(), 1u);

    // A paint at 1:500 000 sets the scale number from the view.
    haupt.View().ScaleAtZoom1 = 500000;
    testing::RecordingCanvas canvas;
    haupt.PaintMapArea(canvas, {0, 0}, {600, 400});
    const auto curve = canvas.RecordsStartingWith("line ");
    // Once the paint sets the scale number to 500000, the same line from A to C comes out as 31
    // short lines running from A's pixel to C's.
    EXPECT_EQ(curve.size(), 31u);
    EXPECT_EQ(curve.front().substr(0, 13), "line 100,100-");
    EXPECT_THAT(curve.back(), ::testing::HasSubstr("-300,200 000000 w1 notxor"));
}

} // namespace
} // namespace korvane
