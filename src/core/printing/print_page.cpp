#include "core/printing/print_page.h"

#include <array>

#include "core/printing/print_grid.h"

namespace korvane {

namespace {

constexpr double kFramePenMM = 0.5;
constexpr double kPagePenMM = 0.15;
constexpr double kGridPenMM = 0.1;

Pen PagePen(double millimetres, const PageDevice& device) {
    return Pen{kBlack, std::max(MillimetresToPixels(millimetres, device.dpiX), 1), PenMode::Copy};
}

} // namespace

PageLayout PrintPage(Canvas& canvas, const PageDevice& device, const PrintPageParameters& parameters) {
    const PageLayout layout =
        LayOutPage(device, parameters.view, parameters.source, parameters.toScale, parameters.datum);
    const PrintTransform transform(layout, parameters.view);
    const PixelRect frame = layout.Frame();

    const Pen framePen = PagePen(kFramePenMM, device);
    const std::array<LineSegment, 4> sides = {{{{frame.left, frame.top}, {frame.right, frame.top}},
                                               {{frame.right, frame.top}, {frame.right, frame.bottom}},
                                               {{frame.right, frame.bottom}, {frame.left, frame.bottom}},
                                               {{frame.left, frame.bottom}, {frame.left, frame.top}}}};
    canvas.Lines(sides, framePen);
    if (parameters.legend) {
        LegendTexts texts = parameters.legendTexts;
        texts.scale = LegendScaleText(layout.scaleNumber, parameters.thousandsSeparator);
        DrawLegend(canvas, device, layout, texts, framePen);
    }
    if (parameters.grid) {
        DrawPrintGrid(canvas, device, layout, transform, PagePen(kGridPenMM, device));
    }
    canvas.SetClipRect(frame);
    DrawPrintedPoints(canvas, parameters.model, device, layout, transform, parameters.shown,
                      PagePen(kPagePenMM, device));
    canvas.SetClipRect(std::nullopt);
    return layout;
}

} // namespace korvane
