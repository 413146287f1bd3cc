// A full paint of the map must feel instant: a list filled to its limit of 32 767 points
// (30 767 track points in 8 segments and 2 000 labelled waypoints) into a 1920 x 1080 visible
// area, at zoom 1 (everything on screen) and zoomed in eight times (most points off screen).
// The bare loop draws the same lines, crosses, symbols and labels with QPainter directly; the
// paint through the Canvas should cost at most 1.5 times as much.
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/geodesy/datum_record.h"
#include "core/view/map_renderer.h"
#include "core/view/screen_measures.h"
#include "core/view/view_transform.h"
#include "ui/view/qt_canvas.h"

#include "hiking_map.h"
#include "qt_bench_main.h"

namespace korvane {
namespace {

constexpr int kTrackPoints = 30767;
constexpr int kSegments = 8;
constexpr int kWaypoints = 2000;
constexpr PixelSize kClient{1920, 1080};
constexpr ScreenMeasures kScreen{1920, 1080, 508.0, 286.0};

// The hiking map, fitted to the visible area.
struct BenchMap {
    DocumentModel model;
    ViewState fitted; // the view at zoom 1, which every zoom starts from
    ViewState view;

    BenchMap() {
        AddHikingMap(model, kTrackPoints, kSegments, kWaypoints);
        model.RecomputeExtent();
        FitToData(fitted, model.DataExtent, {kClient.width + 32, kClient.height + 32}, kScreen,
                  Wgs84DatumRecord());
        ZoomBy(fitted, 1.0, false);
    }

    // Zooms the view to `zoom` and gives the visible area centred on the map; nothing when the
    // zoom is refused. The benchmark library calls each benchmark more than once, so every
    // call starts again at zoom 1.
    std::optional<PixelPoint> ScrollAt(double zoom) {
        view = fitted;
        if (!ZoomBy(view, zoom, false)) {
            return std::nullopt;
        }
        return PixelPoint{std::max((view.ViewWidth - kClient.width) / 2, 0),
                          std::max((view.ViewHeight - kClient.height) / 2, 0)};
    }
};

BenchMap& Map() {
    static BenchMap map;
    return map;
}

MapViewFlags Flags() {
    MapViewFlags flags;
    flags.TracksShown = true;
    flags.WaypointsShown = true;
    flags.LabelsShown = true;
    return flags;
}

void BM_PaintMap(benchmark::State& state) {
    BenchMap& map = Map();
    const std::optional<PixelPoint> zoomed = map.ScrollAt(static_cast<double>(state.range(0)));
    if (!zoomed) {
        state.SkipWithError("the zoom was refused");
        return;
    }
    const PixelPoint scroll = *zoomed;
    QImage image(kClient.width, kClient.height, QImage::Format_RGB32);
    MapOverlays overlays;
    const MapScene scene{.model = map.model,
                         .view = map.view,
                         .flags = Flags(),
                         .scroll = scroll,
                         .client = kClient,
                         .screen = kScreen,
                         .bitmap = std::nullopt};
    for (auto _ : state) {
        QPainter painter(&image);
        painter.translate(-scroll.x, -scroll.y);
        QtCanvas canvas(painter);
        benchmark::DoNotOptimize(PaintMap(canvas, scene, overlays));
    }
}
BENCHMARK(BM_PaintMap)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The same figures in the same order, straight to QPainter, with no Canvas and no culling.
void BM_BareQPainterLoop(benchmark::State& state) {
    BenchMap& map = Map();
    const std::optional<PixelPoint> zoomed = map.ScrollAt(static_cast<double>(state.range(0)));
    if (!zoomed) {
        state.SkipWithError("the zoom was refused");
        return;
    }
    const PixelPoint scroll = *zoomed;
    const ViewState& view = map.view;
    QImage image(kClient.width, kClient.height, QImage::Format_RGB32);
    const QPen trackPen(QColor(200, 0, 0), 1, Qt::SolidLine, Qt::FlatCap);
    const QPen black(Qt::black, 1, Qt::SolidLine, Qt::FlatCap);
    const QFont font("ARIAL", 8);
    const auto cross = [&](QPainter& painter, QPoint at) {
        painter.setPen(black);
        painter.drawLine(at.x() - 2, at.y(), at.x() + 3, at.y());
        painter.drawLine(at.x(), at.y() - 2, at.x(), at.y() + 3);
    };
    for (auto _ : state) {
        QPainter painter(&image);
        painter.translate(-scroll.x, -scroll.y);
        painter.fillRect(QRect(scroll.x, scroll.y, kClient.width, kClient.height), Qt::white);
        painter.setFont(font);
        QPoint last;
        for (const TGpsPoint& point : map.model.PointList()) {
            const QPoint at(
                static_cast<int>(std::lround((point.Lon - view.MapBox.west) / view.DegX + view.OffsetX)),
                static_cast<int>(std::lround((point.Lat - view.MapBox.north) / view.DegY + view.OffsetY)));
            if (point.Kind == kTrackPointKind) {
                if (!BeginsSegment(point.ObjectTag)) {
                    painter.setPen(trackPen);
                    painter.drawLine(last, at);
                    cross(painter, last);
                }
                cross(painter, at);
                last = at;
            } else {
                painter.setPen(black);
                painter.setBrush(Qt::white);
                painter.drawEllipse(QRectF(at.x() - 3.5, at.y() - 3.5, 9, 9));
                painter.setBrush(Qt::black);
                painter.drawEllipse(QRectF(at.x() - 0.5, at.y() - 0.5, 3, 3));
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QColor(0, 0, 160));
                painter.drawText(at + QPoint(5, 5 + 10),
                                 QString::fromLatin1(point.Ident.view().data(),
                                                     static_cast<qsizetype>(point.Ident.size())));
            }
        }
    }
}
BENCHMARK(BM_BareQPainterLoop)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane

int main(int argc, char** argv) {
    return RunBenchmarksInGuiApplication(argc, argv);
}
