#include "core/view/view_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "core/base/rounding.h"
#include "core/view/map_scale.h"

namespace korvane {

namespace {

constexpr double kMaxZoomedPixels = 30000.0;

std::int32_t ClampToPixel(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t RoundToPixel(double value) {
    return ClampToPixel(RoundHalfEven(value));
}

// The offset plus the rounded distance from the edge; far-off positions stay within 32 bits.
std::int32_t OffsetPixel(std::int32_t offset, double pixelsFromEdge) {
    return ClampToPixel(std::int64_t{offset} + RoundToPixel(pixelsFromEdge));
}

struct Span {
    double smallest;
    double largest;
};

// A span widened by `margin` on both sides, within +-limit.
Span WidenedBy(Span span, double margin, double limit) {
    return {std::max(span.smallest - margin, -limit), std::min(span.largest + margin, limit)};
}

// The edges of an axis on which all points lie at `value`: `pixels` pixels of `degreesPerPixel`
// centred on it, within +-limit.
Span CentredOn(double value, std::int32_t pixels, double degreesPerPixel, double limit) {
    const double half = pixels / 2.0 * std::abs(degreesPerPixel);
    return {std::max(value - half, -limit), std::min(value + half, limit)};
}

// The pixels from the anchor to a position: the per-axis quotients for a map not turned, else
// the inverse of the turned relation.
ExactPixel PixelsFromAnchor(const ViewState& view, double lon, double lat) {
    const double east = lon - view.MapBox.west;
    const double north = lat - view.MapBox.north;
    if (IsPerAxis(view)) {
        return {east / view.DegX, north / view.DegY};
    }
    const double determinant = view.DegX * view.DegY - view.LonPerY * view.LatPerX;
    return {(view.DegY * east - view.LonPerY * north) / determinant,
            (view.DegX * north - view.LatPerX * east) / determinant};
}

} // namespace

PixelPoint MapToPixel(const ViewState& view, double lon, double lat) {
    const ExactPixel pixels = PixelsFromAnchor(view, lon, lat);
    return {OffsetPixel(view.OffsetX, pixels.x), OffsetPixel(view.OffsetY, pixels.y)};
}

ExactPixel MapToExactPixel(const ViewState& view, double lon, double lat) {
    const ExactPixel pixels = PixelsFromAnchor(view, lon, lat);
    return {pixels.x + view.OffsetX, pixels.y + view.OffsetY};
}

MapPosition PixelToMap(const ViewState& view, double x, double y) {
    if (IsPerAxis(view)) {
        return {view.MapBox.west + (x - view.OffsetX) * view.DegX,
                view.MapBox.north + (y - view.OffsetY) * view.DegY};
    }
    const double right = x - view.OffsetX;
    const double down = y - view.OffsetY;
    return {view.MapBox.west + right * view.DegX + down * view.LonPerY,
            view.MapBox.north + right * view.LatPerX + down * view.DegY};
}

double ScreenCourse(const ViewState& view, double course, double lat) {
    if (IsPerAxis(view)) {
        return course;
    }
    // A short step along the course on the ground, in degrees, and where it goes on screen.
    const double radians = course * std::numbers::pi / 180.0;
    const double latitude = std::clamp(lat, -89.0, 89.0) * std::numbers::pi / 180.0;
    const ExactPixel step = PixelsFromAnchor(view, view.MapBox.west + std::sin(radians) / std::cos(latitude),
                                             view.MapBox.north + std::cos(radians));
    const double degrees = std::atan2(step.x, -step.y) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

void FitToData(ViewState& view, const MapExtent& extent, PixelSize scrollBoxSize,
               const ScreenMeasures& screen, const TDatumRecord& datum) {
    const bool flatLon = extent.MaxLon - extent.MinLon == 0.0;
    const bool flatLat = extent.MaxLat - extent.MinLat == 0.0;
    // A single position is shown in a box of 12 by 4 degrees around it. Points on one meridian
    // (or one parallel) have no width (height) to fit: the other axis is fitted, and they are
    // centred across the width (height).
    const bool onePosition = flatLon && flatLat;
    const bool alongMeridian = flatLon && !onePosition;
    const bool alongParallel = flatLat && !onePosition;
    const Span lon = WidenedBy({extent.MinLon, extent.MaxLon}, onePosition ? 6.0 : 0.0, 180.0);
    const Span lat = WidenedBy({extent.MinLat, extent.MaxLat}, onePosition ? 2.0 : 0.0, 90.0);
    const double lonMargin = std::abs(lon.largest - lon.smallest) * 0.05;
    const double latMargin = std::abs(lat.largest - lat.smallest) * 0.05;
    MapBoxEdges& box = view.MapBox;
    box.west = std::max(lon.smallest - lonMargin, -180.0);
    box.south = std::max(lat.smallest - latMargin, -90.0);
    box.east = std::min(lon.largest + lonMargin, 180.0);
    box.north = std::min(lat.largest + latMargin, 90.0);

    const double middleLatitude = std::cos((box.north + box.south) / 2.0 * std::numbers::pi / 180.0);
    // A scroll box too small to leave a pixel for the map still gets a one-pixel map rather
    // than a division by zero.
    const std::int32_t widthRoom = std::max(scrollBoxSize.width - 32, 1);
    const std::int32_t heightRoom = std::max(scrollBoxSize.height - 32, 1);
    std::int32_t right = widthRoom;
    std::int32_t bottom = 0;
    view.BaseOffsetX = 0;
    view.BaseLonPerY = view.LonPerY = 0.0;
    view.BaseLatPerX = view.LatPerX = 0.0;
    view.BaseOffsetY = 0;
    if (!alongMeridian) {
        view.BaseDegX = (box.east - box.west) / right;
        view.BaseDegY = -middleLatitude * view.BaseDegX;
        bottom = RoundToPixel((box.south - box.north) / view.BaseDegY);
    }
    if (alongMeridian || bottom > scrollBoxSize.height - 32) {
        bottom = heightRoom;
        view.BaseDegY = (box.south - box.north) / bottom;
        view.BaseDegX = -view.BaseDegY / middleLatitude;
        right = RoundToPixel((box.east - box.west) / view.BaseDegX);
    }
    if (alongMeridian) {
        const Span centred = CentredOn(extent.MinLon, widthRoom, view.BaseDegX, 180.0);
        box.west = centred.smallest;
        box.east = centred.largest;
        right = RoundToPixel((box.east - box.west) / view.BaseDegX);
    } else if (alongParallel) {
        const Span centred = CentredOn(extent.MinLat, heightRoom, view.BaseDegY, 90.0);
        box.south = centred.smallest;
        box.north = centred.largest;
        bottom = RoundToPixel((box.south - box.north) / view.BaseDegY);
    }

    view.BaseWidth = right;
    view.BaseHeight = bottom;
    view.ViewWidth = scrollBoxSize.width - 2;
    view.ViewHeight = scrollBoxSize.height - 2;
    view.DegX = view.BaseDegX / view.ZoomFactor;
    view.DegY = view.BaseDegY / view.ZoomFactor;
    // The scale is measured through PixelToMap, so the offsets must already be those of the
    // new view.
    view.OffsetX = RoundToPixel(view.ZoomFactor * view.BaseOffsetX);
    view.OffsetY = RoundToPixel(view.ZoomFactor * view.BaseOffsetY);
    view.ScaleAtZoom1 = view.ZoomFactor * ComputeMapScale(view, screen, datum);
    view.ScaleState = kMapScaled;
}

bool ZoomBy(ViewState& view, double factor, bool bitmapNamed) {
    const double zoom = view.ZoomFactor * factor;
    const bool withinFreeRange = zoom > 0.2 && zoom < 3.0;
    if (!withinFreeRange) {
        const bool staysBelowLimit = view.ViewWidth < kMaxZoomedPixels / factor &&
                                     view.ViewHeight < kMaxZoomedPixels / factor && zoom > 0.2;
        if (bitmapNamed || !staysBelowLimit) {
            return false;
        }
    }
    view.ZoomFactor = zoom;
    DeriveZoomedValues(view);
    return true;
}

void DeriveZoomedValues(ViewState& view) {
    const double zoom = view.ZoomFactor;
    view.DegX = view.BaseDegX / zoom;
    view.DegY = view.BaseDegY / zoom;
    view.OffsetX = RoundToPixel(zoom * view.BaseOffsetX);
    view.OffsetY = RoundToPixel(zoom * view.BaseOffsetY);
    view.LonPerY = view.BaseLonPerY / zoom;
    view.LatPerX = view.BaseLatPerX / zoom;
    view.ViewWidth = RoundToPixel(zoom * view.BaseWidth);
    view.ViewHeight = RoundToPixel(zoom * view.BaseHeight);
}

} // namespace korvane
