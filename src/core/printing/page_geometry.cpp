#include "core/printing/page_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/rounding.h"
#include "core/base/units_per_inch.h"
#include "core/view/map_scale.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

constexpr double kLeftMarginMM = 14.0;
constexpr double kRightMarginMM = 6.0;
constexpr double kTopMarginMM = 14.0;
// Room kept below the frame: for the legend when the map is fitted, less when printed to scale.
constexpr double kFittedBottomMM = 11.0;
constexpr double kToScaleBottomMM = 10.0;

int RoundToInt(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

bool WithinPixelRange(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// The scale number of a page on which `k` window pixels make one printer pixel: the ground
// distance down the frame's left edge over the frame's height in whole millimetres. The
// edge is measured where the printed area begins, the top of the source area.
double ScaleNumberFor(double k, int frameHeight, const PageDevice& device, const ViewState& view,
                      const PrintSource& source, const TDatumRecord& datum) {
    const double frameMM =
        static_cast<double>(RoundHalfEven(frameHeight / device.dpiY * kMillimetresPerInch));
    const MapPosition top = PixelToMap(view, source.scroll.x, source.scroll.y);
    const MapPosition bottom = PixelToMap(view, source.scroll.x, source.scroll.y + frameHeight * k);
    return ScaleFromDistance(top, bottom, frameMM, datum);
}

} // namespace

int MillimetresToPixels(double millimetres, double dpi) {
    return RoundToInt(millimetres * dpi / kMillimetresPerInch);
}

PageLayout LayOutPage(const PageDevice& device, const ViewState& view, const PrintSource& source,
                      std::optional<std::int32_t> toScale, const TDatumRecord& datum) {
    PageLayout layout;
    layout.left = MillimetresToPixels(kLeftMarginMM, device.dpiX);
    layout.right = MillimetresToPixels(kRightMarginMM, device.dpiX);
    layout.top = MillimetresToPixels(kTopMarginMM, device.dpiY);
    layout.width = device.page.width - layout.left - layout.right;

    // A page narrower than its margins, or an empty source, still gets a finite layout.
    const double printableWidth = std::max(layout.width, 1);
    const double sourceWidth = std::max(source.size.width, 1);
    const double sourceHeight = std::max(source.size.height, 1);
    double k = sourceWidth / printableWidth;
    if (!toScale) {
        const double available =
            std::max(device.page.height - layout.top - MillimetresToPixels(kFittedBottomMM, device.dpiY), 1);
        if (sourceHeight / k > available) {
            k = sourceHeight / available;
        }
        layout.height = RoundToInt(sourceHeight / k);
        layout.scaleNumber = ScaleNumberFor(k, layout.height, device, view, source, datum);
    } else {
        layout.height =
            std::max(device.page.height - layout.top - MillimetresToPixels(kToScaleBottomMM, device.dpiY), 0);
        const double measured = ScaleNumberFor(k, layout.height, device, view, source, datum);
        // A frame of no height measures nothing; the map then stays as wide as the page.
        if (measured > 0.0) {
            k *= *toScale / measured;
        }
        layout.scaleNumber = *toScale;
    }
    layout.k = k;
    layout.sx = view.DegX * k;
    layout.sy = view.DegY * k;
    layout.ox = RoundHalfEven(source.scroll.x / k);
    layout.oy = RoundHalfEven(source.scroll.y / k);
    return layout;
}

bool FitsThePage(const PageLayout& layout) {
    return  std::isfinite(layout.k) && layout.k > 0.0 && WithinPixelRange(layout.ox) &&
           WithinPixelRange(layout.oy);
}

PrintTransform::PrintTransform(const PageLayout& layout, const ViewState& view)
    : view_(view), layout_(layout), west_(view.MapBox.west), north_(view.MapBox.north),
      referenceX_(view.OffsetX / layout.k), referenceY_(view.OffsetY / layout.k) {}

ExactPixel PrintTransform::Offsets(double lon, double lat) const {
    if (!Turned()) {
        return {OffsetX(lon), OffsetY(lat)};
    }
    const ExactPixel window = MapToExactPixel(view_, lon, lat);
    return {window.x / layout_.k - layout_.ox, window.y / layout_.k - layout_.oy};
}

MapPosition PrintTransform::PositionAt(double offsetX, double offsetY) const {
    if (!Turned()) {
        return {LonAt(offsetX), LatAt(offsetY)};
    }
    return PixelToMap(view_, (offsetX + layout_.ox) * layout_.k, (offsetY + layout_.oy) * layout_.k);
}

} // namespace korvane
