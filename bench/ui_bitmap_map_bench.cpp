// A scanned map of 10 000 x 8 000 pixels must open in reasonable time and scroll and zoom
// smoothly: a paint scales only the bitmap's pixels under the visible 1920 x 1080 area. The
// repaints run at scroll positions spread over the map, at zoom 1, zoomed in (1.5, 2.25) and
// zoomed out (0.5). The bitmap is made in /tmp on first use; KORVANE_BENCH_BITMAP names
// another one.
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

namespace korvane {
namespace {

constexpr int kWidth = 10000;
constexpr int kHeight = 8000;
constexpr PixelSize kClient{1920, 1080};
constexpr ScreenMeasures kScreen{1920, 1080, 508.0, 286.0};

std::string BitmapPath() {
    if (const char* named = std::getenv("KORVANE_BENCH_BITMAP")) {
        return named;
    }
    const std::string path = "/tmp/korvane_bench_10000x8000.bmp";
    if (!std::filesystem::exists(path)) {
        // Bands of colour with a grid, so that every row and column differs.
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                const bool grid = x % 250 == 0 || y % 250 == 0;
                line[x] = grid ? qRgb(0, 0, 0) : qRgb(x * 255 / kWidth, y * 255 / kHeight, (x + y) % 256);
            }
        }
        image.save(QString::fromStdString(path), "BMP");
    }
    return path;
}

// Nothing when the bitmap could not be read.
const MapImage* Bitmap() {
    static const std::unique_ptr<MapImage> bitmap = OpenGdalMapImage(BitmapPath());
    return bitmap.get();
}

void BM_OpenBitmap(benchmark::State& state) {
    const std::string path = BitmapPath();
    for (auto _ : state) {
        std::unique_ptr<MapImage> image = OpenGdalMapImage(path);
        if (!image) {
            state.SkipWithError("the bitmap could not be read");
            return;
        }
        benchmark::DoNotOptimize(image->Size());
    }
}
BENCHMARK(BM_OpenBitmap)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// One repaint of the visible area as the map area makes it, after a scroll to the next of 97
// positions spread over the zoomed map.
void BM_RepaintVisibleArea(benchmark::State& state) {
    if (Bitmap() == nullptr) {
        state.SkipWithError("the bitmap could not be read");
        return;
    }
    const BitmapView bitmap = Bitmap()->View();
    DocumentModel model;
    ViewState view;
    view.ScaleState = kMapScaled;
    view.BaseWidth = view.ViewWidth = kWidth;
    view.BaseHeight = view.ViewHeight = kHeight;
    view.BaseDegX = 0.0001;
    view.BaseDegY = -0.0001;
    ZoomBy(view, static_cast<double>(state.range(0)) / 100.0, true);
    QImage image(kClient.width, kClient.height, QImage::Format_RGB32);
    MapOverlays overlays;
    const int spanX = std::max(view.ViewWidth - kClient.width, 1);
    const int spanY = std::max(view.ViewHeight - kClient.height, 1);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 97;
        const PixelPoint scroll{spanX * step / 97, spanY * ((step * 31) % 97) / 97};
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
                             .bitmap = bitmap};
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-scroll.x, -scroll.y);
        QtCanvas canvas(painter);
        benchmark::DoNotOptimize(PaintMap(canvas, scene, overlays));
    }
}
BENCHMARK(BM_RepaintVisibleArea)
    ->ArgName("zoom%")
    ->Arg(100)
    ->Arg(150)
    ->Arg(225)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace korvane

int main(int argc, char** argv) {
    return RunBenchmarksInGuiApplication(argc, argv);
}
