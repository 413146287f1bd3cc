#include "core/analysis/track_data.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/analysis/geodesic_distance.h"
#include "core/analysis/track_figures.h"

namespace korvane {
namespace {

TrackSample At(double lon, double lat, bool segmentStart = false) {
    return {lon, lat, kNoValue, kNoValue, segmentStart, false};
}

// Takes a copy of the samples, which the test goes on changing.
TrackChange Take(TrackData& track, std::vector<TrackSample> samples) {
    return track.Update(std::move(samples));
}

// The steps and distances a TrackData taking these samples first would give.
void ExpectAsIfTakenFresh(const TrackData& track) {
    TrackData fresh;
    fresh.Update(std::vector<TrackSample>(track.Samples().begin(), track.Samples().end()));
    ASSERT_EQ(track.Steps().size(), fresh.Steps().size());
    for (std::size_t i = 0; i < fresh.Steps().size(); ++i) {
        EXPECT_EQ(track.Steps()[i], fresh.Steps()[i]) << i;
        EXPECT_EQ(track.Distances()[i], fresh.Distances()[i]) << i;
    }
}

TEST(GeodesicDistance, KnownDistancesOnWgs84) {
    // One degree of longitude on the equator is a of WGS 84 times pi / 180.
    EXPECT_NEAR(GeodesicDistance(0, 0, 0, 1), 6378137.0 * M_PI / 180.0, 1e-6);
    // The quarter meridian of WGS 84.
    EXPECT_NEAR(GeodesicDistance(0, 0, 90, 0), 10001965.729, 1e-3);
    EXPECT_EQ(GeodesicDistance(47.5, 8.5, 47.5, 8.5), 0.0);
    // Across the 180th meridian the short way round.
    EXPECT_NEAR(GeodesicDistance(0, 179.5, 0, -179.5), 6378137.0 * M_PI / 180.0, 1e-6);
}

TEST(TrackData, StepsStayWithinSegmentsAndAddUpAlongTheTrack) {
    TrackData track;
    EXPECT_EQ(track.Update({At(0, 0, true), At(0.001, 0), At(0.002, 0), At(1, 1, true), At(1, 1.001)}),
              TrackChange::Points);
    const double step = GeodesicDistance(0, 0, 0, 0.001);
    EXPECT_EQ(track.Steps()[0], 0.0);
    EXPECT_DOUBLE_EQ(track.Steps()[1], step);
    EXPECT_EQ(track.Steps()[3], 0.0); // the gap to the second segment has no known way
    EXPECT_DOUBLE_EQ(track.Distances()[2], 2 * step);
    EXPECT_DOUBLE_EQ(track.Distances()[3], 2 * step);
    EXPECT_DOUBLE_EQ(track.Distances()[4], 2 * step + GeodesicDistance(1, 1, 1.001, 1));
}

// A hundred thousand one-metre steps up a meridian add up to the meridian arc they cover, to the
// millimetre.
TEST(TrackData, ManyOneMetreStepsAddUpToTheWhole) {
    constexpr int kSteps = 100000;
    const double degreesPerMetre = 1.0 / 110574.0; // about a metre near the equator
    std::vector<TrackSample> samples;
    for (int i = 0; i <= kSteps; ++i) {
        samples.push_back(At(8.0, i * degreesPerMetre, i == 0));
    }
    TrackData track;
    Take(track, samples);
    const double whole = GeodesicDistance(0, 8.0, kSteps * degreesPerMetre, 8.0);
    EXPECT_NEAR(whole, kSteps, 50.0);
    EXPECT_NEAR(ComputeTrackFigures(track.Samples(), track.Steps()).length, whole, 1e-3);
}

TEST(TrackData, TellsWhatChanged) {
    TrackData track;
    std::vector<TrackSample> samples = {At(8, 47, true), At(8.001, 47), At(8.002, 47)};
    Take(track, samples);
    EXPECT_EQ(Take(track, samples), TrackChange::None);
    samples[1].marked = true;
    EXPECT_EQ(Take(track, samples), TrackChange::Marks);
    samples[1].elevation = 400;
    EXPECT_EQ(Take(track, samples), TrackChange::Points);
    samples[2].seconds = 10;
    EXPECT_EQ(Take(track, samples), TrackChange::Points);
    samples.pop_back();
    EXPECT_EQ(Take(track, samples), TrackChange::Points);
}

// Whatever changed, the steps kept from before are those a fresh computation gives.
TEST(TrackData, KeepsOnlyTheStepsThatStillHold) {
    std::vector<TrackSample> samples;
    for (int i = 0; i < 20; ++i) {
        samples.push_back(At(8 + i * 0.001, 47 + (i % 3) * 0.0005, i == 0 || i == 12));
    }
    TrackData track;
    Take(track, samples);

    std::vector<TrackSample> appended = samples;
    appended.push_back(At(8.1, 47.1));
    Take(track, appended);
    ExpectAsIfTakenFresh(track);

    std::vector<TrackSample> cut;
    for (std::size_t i = 0; i < appended.size(); ++i) {
        if (i < 5 || i >= 9) {
            cut.push_back(appended[i]);
        }
    }
    Take(track, cut);
    ExpectAsIfTakenFresh(track);

    std::vector<TrackSample> moved = cut;
    moved[7].lat += 0.01;
    Take(track, moved);
    ExpectAsIfTakenFresh(track);

    std::vector<TrackSample> split = moved;
    split[3].segmentStart = true;
    Take(track, split);
    ExpectAsIfTakenFresh(track);

    std::vector<TrackSample> inserted = {At(7.9, 47.0, true)};
    for (const TrackSample& sample : split) {
        inserted.push_back(sample);
    }
    inserted[1].segmentStart = false;
    Take(track, inserted);
    ExpectAsIfTakenFresh(track);

    track.Update({});
    EXPECT_TRUE(track.Steps().empty());
}

TEST(TrackData, SpeedToAPointNeedsAStepAndTimeToIt) {
    TrackData track;
    std::vector<TrackSample> samples = {At(0, 0, true), At(0, 0.001), At(0, 0.002), At(0, 0.003, true)};
    samples[0].seconds = 0;
    samples[1].seconds = 10;
    samples[2].seconds = 10; // no time passed
    samples[3].seconds = 20;
    Take(track, samples);
    EXPECT_TRUE(std::isnan(track.SpeedTo(0)));
    EXPECT_DOUBLE_EQ(track.SpeedTo(1), track.Steps()[1] / 10);
    EXPECT_TRUE(std::isnan(track.SpeedTo(2)));
    EXPECT_TRUE(std::isnan(track.SpeedTo(3))); // begins a segment
}

} // namespace
} // namespace korvane
