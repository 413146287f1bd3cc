// A map of today's size must paint as fast as a small one: a track of a million points in 20
// segments and 5 000 labelled waypoints, painted whole into a 1920 x 1080 visible area at zoom
// 1 (everything on screen) and zoomed in step by step up to the largest zoom the map allows
// (few points on screen). Every figure should stay under 20 ms. The copy of the points the
// painter reads is made once, as the main window keeps it from paint to paint; making it is
// measured on its own.
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#include "core/geodesy/datum_record.h"
#include "core/view/map_renderer.h"
#include "core/view/point_geometry.h"
#include "core/view/screen_measures.h"
#include "core/view/view_transform.h"
#include "ui/view/qt_canvas.h"

#include "hiking_map.h"
#include "qt_bench_main.h"

namespace korvane {
namespace {

constexpr PixelSize kClient{1920, 1080};
constexpr ScreenMeasures kScreen{1920, 1080, 508.0, 286.0};

struct MillionPointMap {
    DocumentModel model;
    ViewState fitted;
    ViewState view;

    MillionPointMap() {
        AddMillionPointMap(model);
        model.RecomputeExtent();
        FitToData(fitted, model.DataExtent, {kClient.width + 32, kClient.height + 32}, kScreen,
                  Wgs84DatumRecord());
        ZoomBy(fitted, 1.0, false);
    }

    std::optional<PixelPoint> ScrollAt(double zoom) {
        view = fitted;
        if (!ZoomBy(view, zoom, false)) {
            return std::nullopt;
        }
        return PixelPoint{std::max((view.ViewWidth - kClient.width) / 2, 0),
                          std::max((view.ViewHeight - kClient.height) / 2, 0)};
    }
};

MillionPointMap& Map() {
    static MillionPointMap map;
    return map;
}

void BM_PaintMillionPoints(benchmark::State& state) {
    MillionPointMap& map = Map();
    const std::optional<PixelPoint> zoomed = map.ScrollAt(static_cast<double>(state.range(0)));
    if (!zoomed) {
        state.SkipWithError("the zoom was refused");
        return;
    }
    const PixelPoint scroll = *zoomed;
    QImage image(kClient.width, kClient.height, QImage::Format_RGB32);
    MapViewFlags flags;
    flags.TracksShown = flags.WaypointsShown = flags.LabelsShown = true;
    PointGeometry points;
    points.Refresh(map.model);
    const MapScene scene{.model = map.model,
                         .points = &points,
                         .view = map.view,
                         .flags = flags,
                         .scroll = scroll,
                         .client = kClient,
                         .screen = kScreen,
                         .bitmap = std::nullopt};
    for (auto _ : state) {
        QPainter painter(&image);
        painter.translate(-scroll.x, -scroll.y);
        QtCanvas canvas(painter);
        benchmark::DoNotOptimize(PaintMap(canvas, scene));
    }
    state.counters["points"] = map.model.PointCount();
}
BENCHMARK(BM_PaintMillionPoints)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

// The copy of the points, made after any change of them but an append.
void BM_CopyMillionPoints(benchmark::State& state) {
    const DocumentModel& model = Map().model;
    for (auto _ : state) {
        PointGeometry points;
        points.Refresh(model);
        benchmark::DoNotOptimize(points.Points().data());
    }
}
BENCHMARK(BM_CopyMillionPoints)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane

int main(int argc, char** argv) {
    return RunBenchmarksInGuiApplication(argc, argv);
}
