/*
 * Tests the distance command. With exactly two marked points it shows a result dialog with the
 * great-circle distance, the course and both positions. When both points lie in one segment, it
 * adds the length along the track; any other number of marks gives a message instead. Expected
 * values come from IndependentDistance, which does not use the code under test.
 */
#include <gtest/gtest.h>

#include "core/base/command_numbers.h"
#include "core/messages/message_codes.h"
#include "support/haupt_fixture.h"
#include "support/independent_geodesy.h"
#include "support/point_notation.h"

namespace korvane {
namespace {

using testing::IndependentDistance;
using testing::LengthText;

struct Place {
    double lon;
    double lat;
};

// A track (id 0) of two segments and a waypoint of a second object (id 10), at the positions
// given, with the points marked as the notation says.
class DistanceCalculationTest : public testing::HauptFixture {
protected:
    // Places are assigned in list order. The iterator is advanced without a bound, so places must
    // hold at least as many entries as the notation has points.
    Haupt& WithPoints(std::string_view notation, std::initializer_list<Place> places) {
        Haupt& haupt = Started();
        DocumentModel& model = haupt.Model();
        testing::LoadPoints(model, notation);
        auto place = places.begin();
        for (TGpsPoint& point : model.PointList()) {
            point.Lon = place->lon;
            point.Lat = place->lat;
            ++place;
        }
        // Keeps the model's marked count in step with the marks the notation set on the points.
        haupt.Model().MarkedCount = testing::CountMarked(model);
        return haupt;
    }

    // Each test here expects exactly one result dialog to have been shown.
    const DistanceResultModel& Result() {
        EXPECT_EQ(dialogs_.DistanceResults().size(), 1u);
        return dialogs_.DistanceResults().back();
    }
};

const std::initializer_list<Place> kTour = {{8.0, 47.0}, {8.1, 47.05}, {8.3, 47.0},
                                            {8.4, 47.2}, {8.5, 47.3},  {8.2, 47.1}};

// Points a and c lie in one segment, so the path is a to b plus b to c, while the great circle
// runs straight from a to c. The course is rounded to whole degrees.
TEST_F(DistanceCalculationTest, TwoPointsOfOneSegmentGiveThePathAlongTheTrack) {
    Haupt& haupt = WithPoints("a:1* b:0 c:0* d:1 e:0 w:11", kTour);
    haupt.ExecuteCommand(kCmdCalculate);
    const double path =
        IndependentDistance(47.0, 8.0, 47.05, 8.1).metres + IndependentDistance(47.05, 8.1, 47.0, 8.3).metres;
    const auto direct = IndependentDistance(47.0, 8.0, 47.0, 8.3);
    const DistanceResultModel& result = Result();
    EXPECT_TRUE(result.PathLengthShown());
    EXPECT_EQ(result.PathLength(), LengthText(path, 3));
    EXPECT_EQ(result.GreatCircle(), LengthText(direct.metres, 3));
    char course[16];
    std::snprintf(course, sizeof course, "%.0f°", direct.course);
    EXPECT_EQ(result.Course(), course);
    EXPECT_EQ(result.Latitude1(), "+ 047.000000°");
    EXPECT_EQ(result.Longitude2(), "+ 008.300000°");
}

// Each marked pair here either spans the segment start d or includes the waypoint w, so no path
// length is shown.
TEST_F(DistanceCalculationTest, NoPathAcrossASegmentStartOrAWaypoint) {
    for (const char* notation :
         {"a:1* b:0 c:0 d:1 e:0* w:11", "a:1 b:0 c:0* d:1 e:0 w:11*", "a:1 b:0 c:0 d:1 e:0* w:11*"}) {
        SCOPED_TRACE(notation);
        dialogs_.Verify();
        Haupt& haupt = WithPoints(notation, kTour);
        // dialogs_ keeps its results across iterations, so the count before the command is taken
        // first.
        const std::size_t shown = dialogs_.DistanceResults().size();
        haupt.ExecuteCommand(kCmdCalculate);
        ASSERT_EQ(dialogs_.DistanceResults().size(), shown + 1);
        EXPECT_FALSE(dialogs_.DistanceResults().back().PathLengthShown());
    }
}

// Zero, one and three marks each give the message, and no result dialog is shown.
TEST_F(DistanceCalculationTest, OtherThanTwoMarkedPointsGiveMessage217) {
    for (const char* notation :
         {"a:1 b:0 c:0 d:1 e:0 w:11", "a:1* b:0 c:0 d:1 e:0 w:11", "a:1* b:0* c:0* d:1 e:0 w:11"}) {
        Haupt& haupt = WithPoints(notation, kTour);
        dialogs_.Expect(kMsgNoPointsMarked, kButtonOk, "da keine Punkte markiert sind!");
        haupt.ExecuteCommand(kCmdCalculate);
        dialogs_.Verify();
    }
    EXPECT_TRUE(dialogs_.DistanceResults().empty());
}

// A course of 359.96 rounds to 360 and is shown as 0. Points a and b form one segment, so the path
// equals the great circle.
TEST_F(DistanceCalculationTest, ACourseJustWestOfNorthShowsAsZero) {
    // 47° N 8° E to 48° N 7.999° E: a course of 359.96°.
    const auto leg = IndependentDistance(47.0, 8.0, 48.0, 7.999);
    EXPECT_NEAR(leg.course, 359.96, 0.005);
    Haupt& haupt = WithPoints("a:1* b:0*", {{8.0, 47.0}, {7.999, 48.0}});
    haupt.ExecuteCommand(kCmdUnitFeet);
    haupt.ExecuteCommand(kCmdCalculate);
    EXPECT_EQ(Result().Course(), "0°");
    EXPECT_EQ(Result().GreatCircle(), LengthText(leg.metres, 0));
    EXPECT_EQ(Result().PathLength(), LengthText(leg.metres, 0));
}

} // namespace
} // namespace korvane
