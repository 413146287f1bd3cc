/*
 * Checks how a track becomes a profile. Samples get x and y values for the chosen mode. Values
 * that cannot be shown become NaN and are left out of the shown indices. The nearest shown sample
 * is found for an x. Samples are folded into pixel columns that keep their extremes, their end
 * values and whether a line joins them to an earlier column. The axes get rounded steps and tick
 * labels in the user's units.
 */
#include "core/analysis/profile_series.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/analysis/profile_axes.h"

namespace korvane {
namespace {

constexpr double N = kNoValue;

// Points 0.001° of longitude apart on the equator (111.3 m each), one a minute.
TrackData Track(const std::vector<double>& elevations, const std::vector<bool>& segmentStarts = {},
                const std::vector<bool>& marks = {}) {
    std::vector<TrackSample> samples;
    for (std::size_t i = 0; i < elevations.size(); ++i) {
        // The first sample always begins a segment, whatever segmentStart says for it.
        const bool start = i == 0 || (i < segmentStarts.size() && segmentStarts[i]);
        const bool marked = i < marks.size() && marks[i];
        // Longitude grows 0.001° per sample and time 60 s per sample, so the x values over time
        // are 0, 60, 120 and so on.
        samples.push_back({0.001 * static_cast<double>(i), 0.0, 60.0 * static_cast<double>(i), elevations[i],
                           start, marked});
    }
    TrackData track;
    track.Update(std::move(samples));
    return track;
}

TEST(ProfileSeries, ModesTakeTheirValuesAndLeaveMissingOnesOpen) {
    TrackData track = Track({100, N, 120, 130}, {false, false, true});
    const ProfileSeries height = BuildProfileSeries(track, ProfileMode::ElevationOverDistance);
    EXPECT_EQ(height.x[1], track.Distances()[1]);
    EXPECT_TRUE(std::isnan(height.y[1]));
    // Index 1 has no altitude, so it keeps its x, gets a NaN y and is left out of shown. The y
    // extremes skip it too.
    EXPECT_EQ(height.shown, (std::vector<std::size_t>{0, 2, 3}));
    EXPECT_EQ(*height.yMin, 100);
    EXPECT_EQ(*height.yMax, 130);
    EXPECT_EQ(*height.xMax, track.Distances()[3]);

    const ProfileSeries overTime = BuildProfileSeries(track, ProfileMode::ElevationOverTime);
    // The fourth sample is three minutes after the first: 180 s.
    EXPECT_EQ(overTime.x[3], 180);
    EXPECT_EQ(*overTime.xMin, 0);

    const ProfileSeries speed = BuildProfileSeries(track, ProfileMode::SpeedOverDistance);
    // Speed is the step's metres over the 60 s between samples. Index 0 has no step before it, and
    // index 2 begins a segment, so both have no speed.
    EXPECT_TRUE(std::isnan(speed.y[0]));
    EXPECT_NEAR(speed.y[1], track.Steps()[1] / 60, 1e-12);
    EXPECT_TRUE(std::isnan(speed.y[2])); // a segment begins: no step to it
    EXPECT_EQ(speed.shown, (std::vector<std::size_t>{1, 3}));
}

TEST(ProfileSeries, TheNearestPointIsFoundByItsX) {
    const TrackData track = Track({100, 110, N, 130});
    const ProfileSeries series = BuildProfileSeries(track, ProfileMode::ElevationOverDistance);
    // An x before the start gives the first sample, and an x past the end gives the last.
    EXPECT_EQ(NearestSample(series, -5), 0U);
    EXPECT_EQ(NearestSample(series, track.Distances()[1] + 1), 1U);
    // The point without altitude is never the one found.
    EXPECT_EQ(NearestSample(series, track.Distances()[2] - 1), 1U);
    EXPECT_EQ(NearestSample(series, track.Distances()[2] + 1), 3U);
    EXPECT_EQ(NearestSample(series, 1e9), 3U);
    // When no sample is shown, no index is found at all.
    EXPECT_FALSE(NearestSample(BuildProfileSeries(Track({N, N}), ProfileMode::ElevationOverDistance), 0));

    // Times that run backwards are searched point by point.
    ProfileSeries unordered;
    unordered.x = {0, 100, 50};
    unordered.y = {1, 2, 3};
    unordered.shown = {0, 1, 2};
    unordered.xRising = false;
    // With xRising false, every x is compared. 60 lies 10 from x 50 and 40 from x 100, so index 2
    // is found.
    EXPECT_EQ(NearestSample(unordered, 60), 2U);
}

TEST(ProfileSeries, ColumnsHoldTheirPointsExtremesAndWhereTheLineComesFrom) {
    ProfileSeries series;
    series.x = {0, 1, 2, 3, 10, 10, 20, 30, 39};
    series.y = {5, 9, 1, 4, 7, N, 6, 8, 2};
    std::vector<TrackSample> samples(series.x.size());
    samples[0].segmentStart = true;
    samples[6].segmentStart = true;
    // Four columns over x 0 to 40 are 10 wide each. Column 0 takes x 0 to 3, column 1 the two
    // points at x 10, column 2 x 20, and column 3 x 30 and 39.
    const std::vector<ProfileColumn> columns = ProfileColumns(series, samples, 4, {0, 40});
    ASSERT_EQ(columns.size(), 4U);
    // Column 0: x 0 to 3; the curve begins there.
    EXPECT_TRUE(columns[0].hasValue);
    EXPECT_EQ(columns[0].min, 1);
    EXPECT_EQ(columns[0].max, 9);
    // first and last are the y values in x order, not the extremes.
    EXPECT_EQ(columns[0].first, 5);
    EXPECT_EQ(columns[0].last, 4);
    EXPECT_EQ(columns[0].joinFrom, -1);
    // Column 1 goes on from column 0's last value.
    EXPECT_EQ(columns[1].joinFrom, 0);
    EXPECT_EQ(columns[1].joinValue, 4);
    EXPECT_EQ(columns[1].first, 7);
    // Column 2 begins a segment after a point without a value: no line into it.
    EXPECT_EQ(columns[2].joinFrom, -1);
    // Column 3 joins column 2 because sample 7 follows sample 6 in the same segment.
    EXPECT_EQ(columns[3].joinFrom, 2);
    EXPECT_EQ(columns[3].min, 2);
    EXPECT_EQ(columns[3].max, 8);
}

TEST(ProfileSeries, AMillionPointsBecomeTheirColumnsExtremes) {
    ProfileSeries series;
    std::vector<TrackSample> samples(1000000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        series.x.push_back(static_cast<double>(i));
        // Each column of 1000 x values holds y values 0 to 999 once, so each column must find
        // exactly those extremes.
        series.y.push_back(static_cast<double>(i % 1000)); // a saw tooth, one tooth a column
    }
    samples[0].segmentStart = true;
    const std::vector<ProfileColumn> columns = ProfileColumns(series, samples, 1000, {0, 1000000});
    for (std::size_t c = 0; c < columns.size(); ++c) {
        ASSERT_TRUE(columns[c].hasValue) << c;
        EXPECT_EQ(columns[c].min, 0) << c;
        EXPECT_EQ(columns[c].max, 999) << c;
        // With a single segment, each column after the first joins the one before it.
        EXPECT_EQ(columns[c].joinFrom, c == 0 ? -1 : static_cast<int>(c) - 1) << c;
    }
}

TEST(ProfileSeries, MarkedPointsShadeTheirColumnsAndTheColumnsBetweenThem) {
    ProfileSeries series;
    series.x = {0, 10, 50, 60, 95};
    series.y = {1, 1, 1, 1, 1};
    std::vector<TrackSample> samples(series.x.size());
    samples[0].segmentStart = true;
    samples[1].marked = samples[2].marked = true; // a marked stretch from x 10 to x 50
    samples[4].marked = true;                     // a lone marked point
    const std::vector<ProfileColumn> columns = ProfileColumns(series, samples, 10, {0, 100});
    // Columns are 10 wide. Samples 1 and 2, at x 10 and 50, are both marked, so columns 1 to 5 are
    // shaded. Sample 3 at x 60 is not marked, so columns 6 to 8 stay clear. The lone marked sample
    // at x 95 shades only column 9.
    const std::vector<bool> expected = {false, true, true, true, true, true, false, false, false, true};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        EXPECT_EQ(columns[c].marked, expected[c]) << c;
    }
}

TEST(ProfileAxes, StepsOfOneTwoOrFiveInTheUsersUnits) {
    // Traced from these cases, the range divided by the count is raised to 1, 2 or 5 times a power
    // of ten. 10/5 = 2 stays 2, 1000/4 = 250 becomes 500, and 0.3/4 = 0.075 becomes 0.1.
    EXPECT_EQ(NiceStep(10, 5), 2);
    EXPECT_EQ(NiceStep(1000, 4), 500);
    EXPECT_EQ(NiceStep(7, 7), 1);
    EXPECT_NEAR(NiceStep(0.3, 4), 0.1, 1e-15);

    const TrackData track = Track({1277, 1290, 1481});
    const ProfileSeries series = BuildProfileSeries(track, ProfileMode::ElevationOverDistance);
    const ProfileAxes axes =
        ComputeProfileAxes(series, {DistanceUnit::kKilometre, SpeedUnit::kKilometresPerHour}, 4, 5);
    // The altitudes 1277 to 1481 span 204 m. 204/5 = 40.8 rises to a step of 50, and the ends are
    // rounded out to 1250 and 1500, which gives six ticks.
    EXPECT_EQ(axes.yLow, 1250);
    EXPECT_EQ(axes.yHigh, 1500);
    ASSERT_EQ(axes.yTicks.size(), 6U);
    EXPECT_EQ(axes.yTicks[0].label, "1.250 m");
    EXPECT_EQ(axes.yTicks[5].label, "1.500 m");
    // The x axis is not rounded out; it runs exactly from 0 to the last distance.
    EXPECT_EQ(axes.x.left, 0);
    EXPECT_EQ(axes.x.right, track.Distances()[2]);
    // 222.6 m divided by 4 gives 55.7 m, which rises to 100 m, so ticks fall at 0, 100 and 200 m.
    ASSERT_EQ(axes.xTicks.size(), 3U); // 222.6 m
    EXPECT_EQ(axes.xTicks[0].label, "0,0 km");
    EXPECT_EQ(axes.xTicks[2].label, "0,2 km");
    EXPECT_NEAR(axes.xTicks[2].value, 200, 1e-9);

    const ProfileAxes inFeet =
        ComputeProfileAxes(series, {DistanceUnit::kStatuteMile, SpeedUnit::kMilesPerHour}, 4, 5);
    // The span of 4190 to 4859 ft divided by 5 gives 134, which rises to 200 ft, and the floor of
    // 4190 to 200 ft is 4000.
    EXPECT_EQ(inFeet.yTicks.front().label, "4.000 ft"); // 1277 m are 4190 ft

    const ProfileAxes overTime =
        ComputeProfileAxes(BuildProfileSeries(track, ProfileMode::ElevationOverTime), {}, 4, 5);
    // Over time, 0 to 120 s gives ticks 30 s apart, labelled as hours, minutes and seconds.
    ASSERT_EQ(overTime.xTicks.size(), 5U);
    EXPECT_EQ(overTime.xTicks[1].value, 30);
    EXPECT_EQ(overTime.xTicks[1].label, "00:00:30");
}

} // namespace
} // namespace korvane
