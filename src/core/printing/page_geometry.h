#pragma once

#include <cstdint>
#include <optional>

#include "core/geodesy/datum_record.h"
#include "core/view/canvas.h"
#include "core/view/view_state.h"
#include "core/view/view_transform.h"

namespace korvane {

// The sheet a page is printed on: its whole size in device pixels (from the paper's corner,
// not from the printable area's) and the device's resolution in pixels per inch.
struct PageDevice {
    PixelSize page;
    double dpiX = 600.0;
    double dpiY = 600.0;
};

// Millimetres of paper as whole device pixels, rounded half to even.
int MillimetresToPixels(double millimetres, double dpi);

// The part of the map window that is printed, in window pixels: the whole paint box, or the
// part of it visible in the scroll box.
struct PrintSource {
    PixelPoint scroll;
    PixelSize size;
};

// Where the map lands on the page. The frame spans from the left margin to the right one; its
// height follows from how the source area was fitted. `k` is the number of window pixels in
// one printer pixel; sx and sy are the degrees per printer pixel.
struct PageLayout {
    int left = 0;   // L: 14 mm
    int right = 0;  // R: 6 mm
    int top = 0;    // T: 14 mm
    int width = 0;  // W: the printable width between the margins
    int height = 0; // H: the frame's height
    double k = 1.0;
    double sx = 0.0;
    double sy = 0.0;
    // The source area's scroll position in printer pixels. A scale far larger than the map's own
    // takes it beyond 32 bits; see FitsThePage.
    std::int64_t ox = 0;
    std::int64_t oy = 0;
    double scaleNumber = 0.0; // S, the n of 1:n the page shows

    // The map frame: (L, T) to (page width - R, T + H).
    PixelRect Frame() const { return {left, top, left + width, top + height}; }
};

// Lays the source area of the view out on the page. Without `toScale` the source fills the
// printable width, or, when it is too tall for that, the height down to 11 mm above the
// paper's bottom edge; the scale number is measured on the result. With it the frame runs down
// to 10 mm above the bottom edge and the map is scaled so that the page shows exactly 1:toScale.
PageLayout LayOutPage(const PageDevice& device, const ViewState& view, const PrintSource& source,
                      std::optional<std::int32_t> toScale, const TDatumRecord& datum);

// Whether the printed area can be drawn on the page: its position in printer pixels lies
// within the 32-bit pixel coordinates that pages and canvases use. Printing to a scale far
// larger than the map's own puts it beyond them; such a layout is refused, not printed.
bool FitsThePage(const PageLayout& layout);

// How map positions become page pixels in a layout: offsets from the frame's top left corner,
// unrounded, and back. On a map not turned each axis goes on its own (OffsetX, OffsetY, LonAt,
// LatAt); Offsets and PositionAt serve every map, a turned one too.
class PrintTransform {
public:
    PrintTransform(const PageLayout& layout, const ViewState& view);

    double OffsetX(double lon) const { return (lon - west_) / layout_.sx + referenceX_ - layout_.ox; }
    double OffsetY(double lat) const { return (lat - north_) / layout_.sy + referenceY_ - layout_.oy; }
    double LonAt(double offsetX) const { return west_ + layout_.sx * (offsetX + layout_.ox - referenceX_); }
    double LatAt(double offsetY) const { return north_ + layout_.sy * (offsetY + layout_.oy - referenceY_); }

    bool Turned() const { return !IsPerAxis(view_); }
    // Both offsets of a position at once: the window pixel of the view, reduced to the page.
    ExactPixel Offsets(double lon, double lat) const;
    MapPosition PositionAt(double offsetX, double offsetY) const;

private:
    ViewState view_;
    PageLayout layout_;
    double west_;
    double north_;
    double referenceX_; // the view's reference pixel in printer pixels
    double referenceY_;
};

} // namespace korvane
