/*
 * Works out which part of a scanned map bitmap lies under the print frame and stretches only that
 * part onto the page. MapPartUnderFrame builds a linear map-pixel-to-page-pixel mapping for each
 * axis from the view's zoom and base size, the layout's k and the frame offsets ox and oy. It
 * converts the frame's edges back to map pixels, rounds them outward and clamps them to the
 * bitmap, then maps that rectangle forward to page pixels. DrawPrintedMap draws the result with a
 * clip set on the frame.
 */
#include "core/printing/print_map_image.h"

#include <algorithm>
#include <cmath>

#include "core/base/rounding.h"

namespace korvane {

namespace {

// Page pixels of one map pixel on one axis: the window's pixels per map pixel at this zoom (as
// the screen stretches the map) over the window's pixels per printer pixel.
struct AxisPlacement {
    double pagePerMapPixel = 1.0;
    double origin = 0.0; // the page pixel of the map's edge, relative to the frame's edge

    double PageAt(double mapPixel) const { return origin + mapPixel * pagePerMapPixel; }
    double MapAt(double pagePixel) const { return (pagePixel - origin) / pagePerMapPixel; }
};

AxisPlacement Placement(double zoom, std::int32_t baseExtent, int mapExtent, double k, std::int64_t offset) {
    const double windowExtent = RoundHalfEven(zoom * baseExtent);
    // Example: zoom 2 on a base width of 1000 gives a window of 2000 pixels, so a 4000-pixel map
    // takes 0.5 window pixels per map pixel, and with k 0.5 one page pixel. The map's edge sits at
    // minus the offset, relative to the frame.
    return {windowExtent / mapExtent / k, -static_cast<double>(offset)};
}

} // namespace

std::optional<PrintedMapPart> MapPartUnderFrame(const PageLayout& layout, const ViewState& view,
                                                PixelSize mapSize) {
    // Zero or negative sizes would divide by zero; the negated comparison also rejects a k that is
    // NaN.
    if (mapSize.width <= 0 || mapSize.height <= 0 || view.BaseWidth <= 0 || view.BaseHeight <= 0 ||
        !(layout.k > 0.0)) {
        return std::nullopt;
    }
    const AxisPlacement x = Placement(view.ZoomFactor, view.BaseWidth, mapSize.width, layout.k, layout.ox);
    const AxisPlacement y = Placement(view.ZoomFactor, view.BaseHeight, mapSize.height, layout.k, layout.oy);
    // The start rounds down and the end rounds up, so partly covered map pixels are included; both
    // are clamped to the bitmap.
    const auto first = [](double value, int count) {
        return static_cast<int>(std::clamp(std::floor(value), 0.0, static_cast<double>(count)));
    };
    const auto end = [](double value, int count) {
        return static_cast<int>(std::clamp(std::ceil(value), 0.0, static_cast<double>(count)));
    };
    PrintedMapPart part;
    part.source = {first(x.MapAt(0.0), mapSize.width), first(y.MapAt(0.0), mapSize.height),
                   end(x.MapAt(layout.width), mapSize.width), end(y.MapAt(layout.height), mapSize.height)};
    if (part.source.Empty()) {
        return std::nullopt;
    }
    const PixelRect frame = layout.Frame();
    const auto onPage = [](double value, int edge) { return edge + static_cast<int>(RoundHalfEven(value)); };
    part.target = {
        onPage(x.PageAt(part.source.left), frame.left), onPage(y.PageAt(part.source.top), frame.top),
        onPage(x.PageAt(part.source.right), frame.left), onPage(y.PageAt(part.source.bottom), frame.top)};
    // The target can still be empty after rounding when the whole source shrinks to less than one
    // page pixel.
    if (part.target.Empty()) {
        return std::nullopt;
    }
    return part;
}

void DrawPrintedMap(Canvas& canvas, const PageLayout& layout, const ViewState& view, const BitmapView& map) {
    const std::optional<PrintedMapPart> part = MapPartUnderFrame(layout, view, {map.width, map.height});
    if (!part) {
        return;
    }
    // Outward rounding lets the target spill past the frame, and the clip trims it. The clip is
    // lifted afterwards so that the frame and legend drawn next are not cut.
    canvas.SetClipRect(layout.Frame());
    canvas.StretchBitmap(part->target, map, part->source);
    canvas.SetClipRect(std::nullopt);
}

} // namespace korvane
