// Printing a scanned map to scale must be quick and small: the JPEG of 10 000 x 8 000 pixels
// (about 3.7 m a pixel) printed at 1:25 000 into a PDF file of A4 pages at 600 dpi, with grid
// and legend, from the map's own pixels under each frame. Once one page, once an area of three
// pages by two. Goals: one page within 2 s and 300 MB resident, six pages within 6 s. The
// counter "peak RSS MB" is the process's largest resident size so far (the map's opening and
// GDAL's block cache included).
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "core/calibration/gdal_map_image.h"
#include "core/geodesy/datum_record.h"
#include "core/printing/print_page.h"
#include "core/view/view_transform.h"
#include "ui/base/qt_text.h"
#include "ui/printing/qt_print_output.h"

#include "qt_bench_main.h"
#include "scanned_bench_maps.h"

namespace korvane {
namespace {

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The map at zoom 1 as its world file places it: 9.0 to 9.5 degrees east, 48.1 to 47.9 north.
ViewState MapView(PixelSize size) {
    ViewState view;
    view.ScaleState = kMapScaled;
    view.MapBox = {9.0, 9.5, 48.1, 47.9};
    view.BaseWidth = view.ViewWidth = size.width;
    view.BaseHeight = view.ViewHeight = size.height;
    view.BaseDegX = 0.5 / size.width;
    view.BaseDegY = -0.2 / size.height;
    view.ZoomFactor = 1.0;
    DeriveZoomedValues(view);
    return view;
}

// state.range(0): the pages wanted, 1 or 6. The source area is the window's for one page, and
// for six an area of 3 500 x 4 500 map pixels, 520 mm by 500 mm at the scale.
void BM_PrintScannedMapToScale(benchmark::State& state) {
    const std::string path = bench::MapPath(0);
    const std::unique_ptr<MapImage> map = path.empty() ? nullptr : OpenGdalMapImage(path);
    if (!map) {
        state.SkipWithError("the benchmark map could not be made or opened");
        return;
    }
    const DocumentModel model;
    const ViewState view = MapView(map->Size());
    const bool six = state.range(0) == 6;
    const PrintPageParameters parameters{
        .model = model,
        .view = view,
        .source = {{2000, 1500}, six ? PixelSize{3500, 4500} : PixelSize{1280, 960}},
        .shown = {},
        .datum = Wgs84DatumRecord(),
        .toScale = 25000,
        .legend = true,
        .grid = true,
        .legendTexts = {"Korvane", "WGS 84", "", "13.12.2026", "Wanderwoche", "Erstellt mit Korvane", ""},
        .thousandsSeparator = ".",
        .map = map->View(),
    };
    QTemporaryDir directory;
    PdfFileOutput output(ToOsPath(directory.filePath(QStringLiteral("karte.pdf"))));
    const SheetPlan plan = PlanPrintSheets(output.Sheet(), parameters, PageSpread::Auto);
    if (plan.Count() != state.range(0)) {
        state.SkipWithError("the area does not take the pages wanted");
        return;
    }
    std::string error;
    for (auto _ : state) {
        const bool printed = output.PrintPages(
            plan.Count(),
            [&](Canvas& canvas, const PageDevice& device, int index) {
                PrintSheet(canvas, device, parameters, plan, static_cast<std::size_t>(index));
            },
            error);
        if (!printed) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["PDF MB"] =
        static_cast<double>(QFileInfo(directory.filePath(QStringLiteral("karte.pdf"))).size()) / 1.0e6;
    state.counters["peak RSS MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_PrintScannedMapToScale)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace korvane

int main(int argc, char** argv) {
    return RunBenchmarksInGuiApplication(argc, argv);
}
