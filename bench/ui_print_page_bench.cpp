// Printing a full list must not keep the user waiting: the page of a list filled to its limit
// of 32 767 points, drawn into a PDF file of an A4 page at 600 dpi with grid, legend, colours,
// line widths and track point crosses, the whole map fitted to the page. Once with 32 767
// track points, once with 30 767 track points and 2 000 labelled waypoints. Goal: under 1 s
// for the whole document, from its beginning to the file written.
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "core/geodesy/datum_record.h"
#include "core/printing/print_page.h"
#include "core/view/screen_measures.h"
#include "core/view/view_transform.h"
#include "ui/base/qt_text.h"
#include "ui/printing/qt_print_output.h"

#include "hiking_map.h"
#include "qt_bench_main.h"

namespace korvane {
namespace {

constexpr PixelSize kClient{1920, 1080};
constexpr ScreenMeasures kScreen{1920, 1080, 508.0, 286.0};

struct PrintedMap {
    DocumentModel model;
    ViewState view;

    PrintedMap(int trackPoints, int waypoints) {
        AddHikingMap(model, trackPoints, 8, waypoints);
        model.RecomputeExtent();
        FitToData(view, model.DataExtent, {kClient.width + 32, kClient.height + 32}, kScreen,
                  Wgs84DatumRecord());
        ZoomBy(view, 1.0, false);
    }
};

void BM_PrintPageToPdf(benchmark::State& state) {
    const int waypoints = static_cast<int>(state.range(0));
    const PrintedMap map(32767 - waypoints, waypoints);
    const PrintPageParameters parameters{
        .model = map.model,
        .view = map.view,
        .source = {{0, 0}, {map.view.ViewWidth, map.view.ViewHeight}},
        .shown = {.TracksShown = true,
                  .WaypointsShown = true,
                  .LabelsShown = true,
                  .TrackDotsHidden = false,
                  .color = true,
                  .lineWidths = true},
        .datum = Wgs84DatumRecord(),
        .toScale = std::nullopt,
        .legend = true,
        .grid = true,
        .legendTexts = {"Korvane", "WGS 84", "", "13.12.2026", "Wanderwoche", "Erstellt mit Korvane"},
        .thousandsSeparator = ".",
    };
    QTemporaryDir directory;
    PdfFileOutput output(ToOsPath(directory.filePath(QStringLiteral("seite.pdf"))));
    std::string error;
    for (auto _ : state) {
        const bool printed = output.PrintDocument(
            [&parameters](Canvas& canvas, const PageDevice& device) {
                PrintPage(canvas, device, parameters);
            },
            error);
        if (!printed) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["PDF bytes"] =
        static_cast<double>(QFileInfo(directory.filePath(QStringLiteral("seite.pdf"))).size());
}
BENCHMARK(BM_PrintPageToPdf)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane

int main(int argc, char** argv) {
    return RunBenchmarksInGuiApplication(argc, argv);
}
