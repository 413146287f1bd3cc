/*
 * Checks the figures of a track against values worked out by hand: points, segments, length,
 * duration, moving time, the speeds, ascent and descent, and the extreme altitudes. Each case
 * gives its steps directly alongside the samples, so the positions of the samples play no part.
 * The figures are checked for all points, for the marked points only, and for each segment on its
 * own.
 */
#include "core/analysis/track_figures.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Short name so that missing times and altitudes stand out in the case tables.
constexpr double N = kNoValue;

// A point of a hand-made track: its time in seconds, its altitude, the metres of the step to it,
// whether it begins a segment and whether it is marked.
struct Point {
    double seconds;
    double elevation;
    // The step is given outright and is not worked out from positions. The first point of a
    // segment has a step of 0.
    double step;
    bool segmentStart = false;
    bool marked = false;
};

// An empty optional means the figure must be absent, not zero.
struct Expected {
    std::size_t points;
    std::size_t segments;
    double length;
    std::optional<double> duration;
    std::optional<double> movingTime;
    std::optional<double> averageSpeed;
    std::optional<double> movingSpeed;
    std::optional<double> maxSpeed;
    std::optional<double> ascent;
    std::optional<double> descent;
    std::optional<double> minElevation;
    std::optional<double> maxElevation;
};

// name is printed with every failed check, so the failing case can be found.
struct Case {
    const char* name;
    std::vector<Point> points;
    FigureSelection selection;
    Expected expected;
};

void ExpectFigure(const std::optional<double>& actual, const std::optional<double>& expected,
                  const char* what, const char* name) {
    // ASSERT returns only from this helper. Because of that, a missing value is never dereferenced
    // below, and the test goes on with the next figure.
    ASSERT_EQ(actual.has_value(), expected.has_value()) << name << ": " << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-9) << name << ": " << what;
    }
}

// Every figure worked out by hand from the definitions: steps of 100 m in a minute are
// 6 km/h; a climb counts from the last low once it is 5 m above it.
TEST(TrackFigures, HandComputedCases) {
    // Worked cases. In the 3-m staircase, 100 to 106 passes the 5-m threshold and the climb counts
    // on to 112, giving 12. In the crawl case, 10 m in 60 s is 0.6 km/h and the 2000-m step takes
    // 600 s, so only the first minute is moving; its 3.33 m/s still sets the top speed. Across a
    // segment gap, the jump from 110 m to 200 m is neither climb nor length, but its time stays in
    // the duration.
    const Case cases[] = {
        {"a staircase counts every step up",
         {{0, 100, 0, true}, {60, 110, 100}, {120, 120, 100}, {180, 130, 100}, {240, 140, 100}},
         FigureSelection::All,
         {5, 1, 400, 240, 240, 400.0 / 240, 400.0 / 240, 100.0 / 60, 40, 0, 100, 140}},
        {"a staircase of 3-m steps counts from the low once 5 m are reached",
         {{0, 100, 0, true}, {60, 103, 100}, {120, 106, 100}, {180, 109, 100}, {240, 112, 100}},
         FigureSelection::All,
         {5, 1, 400, 240, 240, 400.0 / 240, 400.0 / 240, 100.0 / 60, 12, 0, 100, 112}},
        {"a noisy flat of +-2 m adds nothing",
         {{0, 500, 0, true},
          {60, 502, 100},
          {120, 498, 100},
          {180, 501, 100},
          {240, 499, 100},
          {300, 502, 100},
          {360, 498, 100}},
         FigureSelection::All,
         {7, 1, 600, 360, 360, 600.0 / 360, 600.0 / 360, 100.0 / 60, 0, 0, 498, 502}},
        {"noise on top of a climb and a descent counts the extremes once",
         {{0, 100, 0, true},
          {60, 120, 100},
          {120, 118, 100},
          {180, 121, 100},
          {240, 119, 100},
          {300, 100, 100}},
         FigureSelection::All,
         {6, 1, 500, 300, 300, 500.0 / 300, 500.0 / 300, 100.0 / 60, 21, 21, 100, 121}},
        {"exactly 5 m is a climb, 4 m is none",
         {{0, 100, 0, true}, {60, 105, 100}, {120, 101, 100}},
         FigureSelection::All,
         {3, 1, 200, 120, 120, 200.0 / 120, 200.0 / 120, 100.0 / 60, 5, 0, 100, 105}},
        {"a pause is in the duration, not in the moving time",
         {{0, 100, 0, true}, {60, 100, 100}, {660, 100, 0}, {720, 100, 100}},
         FigureSelection::All,
         {4, 1, 200, 720, 120, 200.0 / 720, 200.0 / 120, 100.0 / 60, 0, 0, 100, 100}},
        {"a crawl below 1 km/h and a step of more than 5 minutes are not moving",
         {{0, N, 0, true}, {60, N, 100}, {120, N, 10}, {720, N, 2000}},
         FigureSelection::All,
         {4, 1, 2110, 720, 60, 2110.0 / 720, 100.0 / 60, 2000.0 / 600, std::nullopt, std::nullopt,
          std::nullopt, std::nullopt}},
        {"a gap between segments is neither length, moving time nor climb",
         {{0, 100, 0, true}, {60, 110, 100}, {3660, 200, 0, true}, {3720, 190, 100}},
         FigureSelection::All,
         {4, 2, 200, 3720, 120, 200.0 / 3720, 200.0 / 120, 100.0 / 60, 10, 10, 100, 200}},
        {"points without altitude leave the altitudes of the others",
         {{0, 100, 0, true}, {60, N, 100}, {120, 110, 100}, {180, N, 100}},
         FigureSelection::All,
         {4, 1, 300, 180, 180, 300.0 / 180, 300.0 / 180, 100.0 / 60, 10, 0, 100, 110}},
        {"without times only the length and the altitudes",
         {{N, 100, 0, true}, {N, 90, 100}, {N, 80, 100}},
         FigureSelection::All,
         {3, 1, 200, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, 20, 80, 100}},
        {"one point has no length and no duration to divide by",
         {{0, 100, 0, true}},
         FigureSelection::All,
         {1, 1, 0, 0, 0, std::nullopt, std::nullopt, std::nullopt, 0, 0, 100, 100}},
        {"the marked middle of a staircase",
         {{0, 100, 0, true},
          {60, 110, 100, false, true},
          {120, 120, 100, false, true},
          {180, 130, 100, false, true},
          {240, 140, 100}},
         FigureSelection::Marked,
         {3, 1, 200, 120, 120, 200.0 / 120, 200.0 / 120, 100.0 / 60, 20, 0, 110, 130}},
        {"two marked stretches are two segments; the step between them is left out",
         {{0, 100, 0, true, true},
          {60, 110, 100, false, true},
          {120, 120, 100},
          {180, 130, 100, false, true},
          {240, 140, 100, false, true}},
         FigureSelection::Marked,
         {4, 2, 200, 240, 120, 200.0 / 240, 200.0 / 120, 100.0 / 60, 20, 0, 100, 140}},
        {"nothing marked",
         {{0, 100, 0, true}, {60, 110, 100}},
         FigureSelection::Marked,
         {0, 0, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
          std::nullopt, std::nullopt, std::nullopt}},
    };
    // Every sample sits at the same place, because ComputeTrackFigures takes the steps as a
    // separate vector.
    for (const Case& c : cases) {
        std::vector<TrackSample> samples;
        std::vector<double> steps;
        for (const Point& point : c.points) {
            samples.push_back({8.0, 47.0, point.seconds, point.elevation, point.segmentStart, point.marked});
            steps.push_back(point.step);
        }
        const TrackFigures figures = ComputeTrackFigures(samples, steps, c.selection);
        const Expected& e = c.expected;
        EXPECT_EQ(figures.points, e.points) << c.name;
        EXPECT_EQ(figures.segments, e.segments) << c.name;
        EXPECT_NEAR(figures.length, e.length, 1e-9) << c.name;
        ExpectFigure(figures.duration, e.duration, "duration", c.name);
        ExpectFigure(figures.movingTime, e.movingTime, "moving time", c.name);
        ExpectFigure(figures.averageSpeed, e.averageSpeed, "average speed", c.name);
        ExpectFigure(figures.movingSpeed, e.movingSpeed, "moving speed", c.name);
        ExpectFigure(figures.maxSpeed, e.maxSpeed, "maximum speed", c.name);
        ExpectFigure(figures.ascent, e.ascent, "ascent", c.name);
        ExpectFigure(figures.descent, e.descent, "descent", c.name);
        ExpectFigure(figures.minElevation, e.minElevation, "lowest point", c.name);
        ExpectFigure(figures.maxElevation, e.maxElevation, "highest point", c.name);
    }
}

// Splits at each segment start and computes each piece on its own, so the 3600-s gap counts in
// neither duration. The second segment falls from 200 m to 180 m: a descent of 20.
TEST(TrackFigures, EachSegmentOnItsOwn) {
    const std::vector<TrackSample> samples = {
        {8, 47, 0, 100, true},     {8, 47, 60, 110, false},   {8, 47, 3660, 200, true},
        {8, 47, 3720, 190, false}, {8, 47, 3780, 180, false},
    };
    const std::vector<double> steps = {0, 100, 0, 100, 100};
    const std::vector<TrackFigures> segments = ComputeSegmentFigures(samples, steps);
    ASSERT_EQ(segments.size(), 2U);
    EXPECT_EQ(segments[0].points, 2U);
    EXPECT_EQ(segments[0].segments, 1U);
    EXPECT_DOUBLE_EQ(segments[0].length, 100);
    EXPECT_DOUBLE_EQ(*segments[0].duration, 60);
    EXPECT_DOUBLE_EQ(*segments[0].ascent, 10);
    EXPECT_EQ(segments[1].points, 3U);
    EXPECT_DOUBLE_EQ(segments[1].length, 200);
    EXPECT_DOUBLE_EQ(*segments[1].duration, 120);
    EXPECT_DOUBLE_EQ(*segments[1].descent, 20);
    // No samples give no segments, not one empty set of figures.
    EXPECT_TRUE(ComputeSegmentFigures({}, {}).empty());
}

} // namespace
} // namespace korvane
