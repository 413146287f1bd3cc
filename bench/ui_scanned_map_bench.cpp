// Scanned maps as users have them, opened and painted as the map area paints them (1280 x 960
// pixels of it visible):
//   - a JPEG of 10 000 x 8 000 pixels with a world file,
//   - a tiled GeoTIFF of 30 000 x 30 000 pixels (JPEG-compressed) with overviews, the same
//     without them, and one DEFLATE-compressed without them, which GDAL cannot decode reduced.
// BM_OpenAndFirstPaint opens the map (its georeferencing too) and paints the top left of it at
// zoom 1, as the window's first paint after opening does. BM_Repaint paints the visible area at
// a zoom, each time at another of 97 scroll positions spread over the map; zoom 4 % is the
// whole 30 000-pixel map in the window ("Bitmap Vollbild"). Only the parts shown are read,
// through GDAL's block cache of 48 MB: the first repaints at a zoom read from the file, the
// later ones partly from the cache.
//
// The maps are made once in /tmp with GDAL's tools (gdal-bin); KORVANE_BENCH_MAPS names another
// directory holding karte.jpg (+ karte.wld), gross.tif, gross_ohne.tif and gross_deflate.tif.
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/calibration/gdal_map_image.h"
#include "core/model/document_model.h"
#include "core/view/map_renderer.h"
#include "core/view/view_transform.h"
#include "ui/view/qt_canvas.h"

#include "qt_bench_main.h"
#include "scanned_bench_maps.h"

namespace korvane {
namespace {

using bench::MapPath;

constexpr PixelSize kClient{1280, 960};
constexpr ScreenMeasures kScreen{1920, 1080, 508.0, 286.0};

const char* MapLabel(int which) {
    static constexpr const char* kLabels[] = {
        "JPEG 10000x8000 with world file", "GeoTIFF 30000x30000 with overviews",
        "GeoTIFF 30000x30000 without overviews", "GeoTIFF 30000x30000 DEFLATE without overviews"};
    return kLabels[which];
}

// Paints the visible area at `scroll` as the map area does.
void Paint(QImage& picture, const MapImage& map, const ViewState& view, PixelPoint scroll) {
    static const DocumentModel model;
    const MapScene scene{.model = model,
                         .view = view,
                         .flags = {},
                         .CrossPos = kNoCrossPos,
                         .ToolMode = 0,
                         .pathInProgress = false,
                         .realTimeRunning = false,
                         .scroll = scroll,
                         .client = kClient,
                         .screen = kScreen,
                         .thousandsSeparator = ".",
                         .bitmapNamed = true,
                         .bitmap = map.View()};
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(-scroll.x, -scroll.y);
    QtCanvas canvas(painter);
    benchmark::DoNotOptimize(PaintMap(canvas, scene));
}

ViewState ViewAtZoom(PixelSize size, double zoom) {
    ViewState view;
    view.ScaleState = kMapScaled;
    view.BaseWidth = view.ViewWidth = size.width;
    view.BaseHeight = view.ViewHeight = size.height;
    view.BaseDegX = 0.0001;
    view.BaseDegY = -0.0001;
    view.ZoomFactor = zoom;
    DeriveZoomedValues(view);
    return view;
}

void BM_OpenAndFirstPaint(benchmark::State& state) {
    const std::string path = MapPath(static_cast<int>(state.range(0)));
    state.SetLabel(MapLabel(static_cast<int>(state.range(0))));
    QImage picture(kClient.width, kClient.height, QImage::Format_RGB32);
    for (auto _ : state) {
        const std::unique_ptr<MapImage> map = OpenGdalMapImage(path);
        if (!map || map->Georeferencing().points.empty()) {
            state.SkipWithError("the map or its georeferencing could not be read");
            return;
        }
        Paint(picture, *map, ViewAtZoom(map->Size(), 1.0), {0, 0});
    }
}
BENCHMARK(BM_OpenAndFirstPaint)
    ->ArgName("map")
    ->DenseRange(0, 3)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Repaint(benchmark::State& state) {
    static std::unique_ptr<MapImage> maps[4];
    const int which = static_cast<int>(state.range(0));
    if (!maps[which]) {
        maps[which] = OpenGdalMapImage(MapPath(which));
    }
    if (!maps[which]) {
        state.SkipWithError("the map could not be read");
        return;
    }
    state.SetLabel(MapLabel(which));
    const ViewState view = ViewAtZoom(maps[which]->Size(), static_cast<double>(state.range(1)) / 100.0);
    QImage picture(kClient.width, kClient.height, QImage::Format_RGB32);
    const int spanX = std::max(view.ViewWidth - kClient.width, 1);
    const int spanY = std::max(view.ViewHeight - kClient.height, 1);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 97;
        Paint(picture, *maps[which], view, {spanX * step / 97, spanY * ((step * 31) % 97) / 97});
    }
}
BENCHMARK(BM_Repaint)
    ->ArgNames({"map", "zoom%"})
    ->ArgsProduct({{1}, {225, 100, 50, 25, 4}})
    ->ArgsProduct({{0}, {100, 25, 12}})
    ->ArgsProduct({{2, 3}, {100, 25, 4}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace
} // namespace korvane

int main(int argc, char** argv) {
    return RunBenchmarksInGuiApplication(argc, argv);
}
