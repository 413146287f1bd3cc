// The profile of a track of a million points: a repaint of the graph must stay under 20 ms.
// A repaint after a change of marks or size builds the graph's pixel columns from every point
// (per column the lowest and highest value) and paints them; a repaint for the mouse moving over
// the graph paints the columns it keeps. Beside them: what taking the track again after a
// recorded point costs, and the figures of the whole track.
//
// The points are a vector here: the list of the document holds no more than 32 767 today, and
// everything the profile reads of the points goes through their iteration alone.
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/analysis/profile_axes.h"
#include "core/analysis/profile_painter.h"
#include "core/analysis/profile_series.h"
#include "core/analysis/track_figures.h"
#include "ui/view/qt_canvas.h"

#include "qt_bench_main.h"

namespace korvane {
namespace {

constexpr std::size_t kPoints = 1000000;
constexpr std::uint16_t kObjectId = 10;
constexpr PixelSize kGraph{1200, 320};

// A walk of a million points, one a second and about a metre apart, over hills, with the
// altitude noise of a receiver and a new segment every hundred thousand points.
std::vector<TGpsPoint> MillionPoints() {
    std::mt19937 random(2024);
    std::normal_distribution<double> noise(0.0, 2.0);
    std::uniform_real_distribution<double> turn(-0.2, 0.2);
    std::vector<TGpsPoint> points(kPoints);
    double lon = 8.0;
    double lat = 47.5;
    double heading = 0.0;
    for (std::size_t i = 0; i < kPoints; ++i) {
        heading += turn(random);
        lon += 0.0000132 * std::cos(heading);
        lat += 0.0000090 * std::sin(heading);
        TGpsPoint& point = points[i];
        point.Lon = lon;
        point.Lat = lat;
        point.Alt = static_cast<std::int16_t>(1200 + 400 * std::sin(i / 20000.0) + noise(random));
        point.DateTime = 45000.0 + static_cast<double>(i) / 86400.0;
        point.ObjectTag = kObjectId + (i % 100000 == 0 ? 1 : 0);
        point.Marked = i > 300000 && i < 420000 ? 1 : 0;
    }
    return points;
}

struct MillionTrack {
    std::vector<TGpsPoint> points = MillionPoints();
    TrackData track;
    ProfileSeries series;

    MillionTrack() {
        track.Update(CollectTrackSamples(points, kObjectId));
        series = BuildProfileSeries(track, ProfileMode::ElevationOverDistance);
    }
};

MillionTrack& Track() {
    static MillionTrack track;
    return track;
}

ProfileAxes Axes(const ProfileSeries& series) {
    const PixelRect plot = ProfilePlotArea(kGraph);
    return ComputeProfileAxes(series, {DistanceUnit::kKilometre, SpeedUnit::kKilometresPerHour},
                              plot.Width() / 90, plot.Height() / 36);
}

void Paint(QImage& image, const ProfileAxes& axes, const std::vector<ProfileColumn>& columns) {
    QPainter painter(&image);
    QtCanvas canvas(painter);
    PaintProfile(canvas, {.size = kGraph,
                          .mode = ProfileMode::ElevationOverDistance,
                          .axes = axes,
                          .columns = columns,
                          .hoverX = 600,
                          .hoverY = 1300.0,
                          .draggedXs = std::nullopt,
                          .emptyText = {}});
}

// The columns built anew from a million points, then painted: a repaint after the marks, the
// size or the points changed.
void BM_RepaintWithNewColumns(benchmark::State& state) {
    MillionTrack& million = Track();
    QImage image(kGraph.width, kGraph.height, QImage::Format_RGB32);
    const ProfileAxes axes = Axes(million.series);
    const int width = ProfilePlotArea(kGraph).Width();
    for (auto _ : state) {
        const std::vector<ProfileColumn> columns =
            ProfileColumns(million.series, million.track.Samples(), width, axes.x);
        Paint(image, axes, columns);
    }
}
BENCHMARK(BM_RepaintWithNewColumns)->Unit(benchmark::kMillisecond);

// The kept columns painted again: a repaint as the mouse moves over the graph.
void BM_RepaintWithKeptColumns(benchmark::State& state) {
    MillionTrack& million = Track();
    QImage image(kGraph.width, kGraph.height, QImage::Format_RGB32);
    const ProfileAxes axes = Axes(million.series);
    const std::vector<ProfileColumn> columns =
        ProfileColumns(million.series, million.track.Samples(), ProfilePlotArea(kGraph).Width(), axes.x);
    for (auto _ : state) {
        Paint(image, axes, columns);
    }
}
BENCHMARK(BM_RepaintWithKeptColumns)->Unit(benchmark::kMillisecond);

// After a recorded point the track is taken again: every point gathered and compared, one new
// geodesic step, the series of the graph and the figures of the whole track.
void BM_RefreshAfterARecordedPoint(benchmark::State& state) {
    MillionTrack& million = Track();
    TrackData track;
    track.Update(CollectTrackSamples(million.points, kObjectId));
    std::vector<TrackSample> samples;
    bool shorter = false;
    for (auto _ : state) {
        CollectTrackSamples(million.points, kObjectId, samples);
        if (shorter) {
            samples.pop_back(); // every other round the last point comes, every other it goes
        }
        shorter = !shorter;
        benchmark::DoNotOptimize(track.Update(std::move(samples)));
        benchmark::DoNotOptimize(BuildProfileSeries(track, ProfileMode::ElevationOverDistance));
        benchmark::DoNotOptimize(ComputeTrackFigures(track.Samples(), track.Steps()));
    }
}
BENCHMARK(BM_RefreshAfterARecordedPoint)->Unit(benchmark::kMillisecond);

// The steps of a million points computed on the ellipsoid, as when the profile first opens.
void BM_GeodesicStepsOfAMillionPoints(benchmark::State& state) {
    MillionTrack& million = Track();
    for (auto _ : state) {
        TrackData track;
        benchmark::DoNotOptimize(track.Update(CollectTrackSamples(million.points, kObjectId)));
    }
}
BENCHMARK(BM_GeodesicStepsOfAMillionPoints)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace korvane

int main(int argc, char** argv) {
    return RunBenchmarksInGuiApplication(argc, argv);
}
