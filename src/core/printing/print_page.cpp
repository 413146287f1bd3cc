/*
 * Lays out and draws whole print pages, and plans prints of several sheets. Each entry point first
 * computes the first sheet's layout from the device and the parameters with LayOutPage. PrintPage
 * draws that layout directly. PlanPrintSheets turns it into a SheetPlan, and PrintSheet derives
 * the layout of a given sheet index from that plan. DrawPage paints in a fixed order: scanned map,
 * frame, legend, grid, then points clipped to the frame.
 */
#include "core/printing/print_page.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/printing/print_grid.h"
#include "core/printing/print_map_image.h"
#include "core/printing/print_sheet_overview.h"

namespace korvane {

namespace {

constexpr double kFramePenMM = 0.5;
constexpr double kPagePenMM = 0.15;
constexpr double kGridPenMM = 0.1;

Pen PagePen(double millimetres, const PageDevice& device) {
    // The width is at least one pixel, because a 0.1 mm grid pen at a low density such as 96 dpi
    // is under half a pixel and could otherwise round to nothing.
    return Pen{kBlack, std::max(MillimetresToPixels(millimetres, device.dpiX), 1), PenMode::Copy};
}

PageLayout FirstLayout(const PageDevice& device, const PrintPageParameters& parameters) {
    return LayOutPage(device, parameters.view, parameters.source, parameters.toScale, parameters.datum);
}

void DrawPage(Canvas& canvas, const PageDevice& device, const PrintPageParameters& parameters,
              const PageLayout& layout, const std::string& sheet) {
    const PrintTransform transform(layout, parameters.view);
    const PixelRect frame = layout.Frame();
    // The map goes first so that the frame, grid and points are drawn over it.
    if (parameters.map) {
        DrawPrintedMap(canvas, layout, parameters.view, *parameters.map);
    }

    const Pen framePen = PagePen(kFramePenMM, device);
    const std::array<LineSegment, 4> sides = {{{{frame.left, frame.top}, {frame.right, frame.top}},
                                               {{frame.right, frame.top}, {frame.right, frame.bottom}},
                                               {{frame.right, frame.bottom}, {frame.left, frame.bottom}},
                                               {{frame.left, frame.bottom}, {frame.left, frame.top}}}};
    canvas.Lines(sides, framePen);
    if (parameters.legend) {
        // The texts are copied because the scale and the sheet text depend on this layout; each
        // sheet gets its own scale number.
        LegendTexts texts = parameters.legendTexts;
        texts.scale = LegendScaleText(layout.scaleNumber, parameters.thousandsSeparator);
        texts.sheet = sheet;
        DrawLegend(canvas, device, layout, texts, framePen);
    }
    if (parameters.grid) {
        DrawPrintGrid(canvas, device, layout, transform, PagePen(kGridPenMM, device));
    }
    // The grid and legend labels lie outside the frame and are drawn before this clip; only the
    // points are confined to the frame, and the clip is cleared afterwards.
    canvas.SetClipRect(frame);
    DrawPrintedPoints(canvas, parameters.model, device, layout, transform, parameters.shown,
                      PagePen(kPagePenMM, device));
    canvas.SetClipRect(std::nullopt);
}

} // namespace

PageLayout PrintPage(Canvas& canvas, const PageDevice& device, const PrintPageParameters& parameters) {
    const PageLayout layout = FirstLayout(device, parameters);
    DrawPage(canvas, device, parameters, layout, {});
    return layout;
}

SheetPlan PlanPrintSheets(const PageDevice& device, const PrintPageParameters& parameters,
                          PageSpread spread) {
    const PageLayout first = FirstLayout(device, parameters);
    // Without a fixed scale, or when one sheet is asked for, the plan gets an area of zero size.
    if (!parameters.toScale || spread == PageSpread::One) {
        return PlanAreaSheets(first, device, {0, 0});
    }
    if (spread == PageSpread::AlongTrack) {
        const PrintTransform transform(first, parameters.view);
        return PlanTrackSheets(first, device, CurrentTrackOffsets(parameters.model, transform));
    }
    // The source area as the scale puts it on paper; its top left corner is the first frame's.
    const auto onPage = [&first](int extent) {
        // The source extent in window pixels divided by k gives page pixels, rounded up: 3000 at k
        // 0.25 is 12000. The cap keeps the int cast in range when k is tiny.
        return static_cast<int>(std::min(std::ceil(extent / first.k), 1.0e9));
    };
    return PlanAreaSheets(first, device,
                          {onPage(parameters.source.size.width), onPage(parameters.source.size.height)});
}

void PrintSheet(Canvas& canvas, const PageDevice& device, const PrintPageParameters& parameters,
                const SheetPlan& plan, std::size_t index) {
    const PageLayout layout = SheetLayout(FirstLayout(device, parameters), plan, index);
    const int count = plan.Count();
    // Sheet numbers in the text start at 1, and the text appears only on prints of more than one
    // sheet.
    DrawPage(canvas, device, parameters, layout,
             count > 1 ? SheetText(static_cast<int>(index) + 1, count) : std::string());
    // Only the first sheet gets the overview, drawn last so that it lies on top of that page.
    if (index == 0) {
        DrawSheetOverview(canvas, device, layout.Frame(), plan);
    }
}

} // namespace korvane
