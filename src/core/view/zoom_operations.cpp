/*
 * Implements each zoom command as one call to ZoomBy, paired with the scroll position the map
 * should take if that zoom is accepted. Each command computes this scroll beforehand, from
 * paint-box pixels at the old zoom. Zoomed hands it back only when ZoomBy accepts, and ZoomBy
 * changes nothing when it refuses. Commands with nothing to do return the default Unchanged
 * outcome without calling ZoomBy.
 */
#include "core/view/zoom_operations.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/rounding.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

constexpr double kZoomStep = 1.5;

int Rounded(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

ZoomOutcome Zoomed(ViewState& view, double factor, bool bitmapNamed, PixelPoint scrollIfAccepted) {
    if (!ZoomBy(view, factor, bitmapNamed)) {
        return {ZoomOutcome::Result::Refused, {}};
    }
    return {ZoomOutcome::Result::Accepted, scrollIfAccepted};
}

// Scroll positions that bring the paint-box pixel `point`, moved by the zoom `scaled`, to the
// centre of the client area.
PixelPoint Centred(PixelPoint point, double scaled, PixelSize client) {
    // Example: a click at (300, 200) zoomed by 1.5 in an 800×600 client moves to (450, 300), so
    // the scroll becomes (450 - 400, 300 - 300) = (50, 0).
    return {Rounded(point.x * scaled) - client.width / 2, Rounded(point.y * scaled) - client.height / 2};
}

PixelPoint CentreOf(PixelPoint scroll, PixelSize client) {
    return {scroll.x + client.width / 2, scroll.y + client.height / 2};
}

} // namespace

ZoomOutcome ZoomInAt(ViewState& view, PixelPoint click, PixelSize client, bool bitmapNamed) {
    return Zoomed(view, kZoomStep, bitmapNamed, Centred(click, kZoomStep, client));
}

ZoomOutcome ZoomOutAt(ViewState& view, PixelPoint click, PixelSize client, bool bitmapNamed) {
    return Zoomed(view, 1.0 / kZoomStep, bitmapNamed, Centred(click, 1.0 / kZoomStep, client));
}

ZoomOutcome ZoomInAtCentre(ViewState& view, PixelPoint scroll, PixelSize client, bool bitmapNamed) {
    // The centre of the visible area in paint-box pixels is the scroll position plus half the
    // client size. Zooming about it keeps it at the centre.
    return ZoomInAt(view, CentreOf(scroll, client), client, bitmapNamed);
}

ZoomOutcome ZoomOutAtCentre(ViewState& view, PixelPoint scroll, PixelSize client, bool bitmapNamed) {
    return ZoomOutAt(view, CentreOf(scroll, client), client, bitmapNamed);
}

ZoomOutcome ResetZoom(ViewState& view, PixelPoint scroll, bool bitmapNamed) {
    if (view.ZoomFactor == 1.0) {
        return {};
    }
    // ZoomFactor is set to 1 first, so ZoomBy's multiplication by 1.0 lands at zoom 1 and derives
    // the zoomed values from there.
    view.ZoomFactor = 1.0;
    return Zoomed(view, 1.0, bitmapNamed, scroll);
}

ZoomOutcome ZoomToArea(ViewState& view, const ZoomRectangle& area, PixelSize scrollBoxSize,
                       bool bitmapNamed) {
    // A rectangle may be dragged in any direction, hence the absolute sizes here and the smaller
    // corner coordinates for the scroll.
    const int width = std::abs(area.x2 - area.x1);
    const int height = std::abs(area.y2 - area.y1);
    if (width == 0 || height == 0) {
        return {};
    }
    // The width is fitted first, and the height takes over when the width fit would overflow it.
    // Example: a box of 822×622 and an area of 200×100 give a factor of 800 / 200 = 4; 4 × 100 =
    // 400 is not above 600, so 4 stays.
    double factor = (scrollBoxSize.width - 22.0) / width;
    if (factor * height > scrollBoxSize.height - 22) {
        factor = (scrollBoxSize.height - 22.0) / height;
    }
    return Zoomed(
        view, factor, bitmapNamed,
        {Rounded(factor * std::min(area.x1, area.x2)), Rounded(factor * std::min(area.y1, area.y2))});
}

ZoomOutcome RealSize(ViewState& view, PixelPoint scroll, bool bitmapNamed) {
    const double oldZoom = view.ZoomFactor;
    // Dividing by the old zoom turns the scroll into zoom-1 pixels, so the same map pixels stay at
    // the top left. Example: (300, 150) at zoom 1.5 becomes (200, 100).
    const PixelPoint newScroll =
        bitmapNamed ? PixelPoint{Rounded(scroll.x / oldZoom), Rounded(scroll.y / oldZoom)} : PixelPoint{};
    view.ZoomFactor = 1.0;
    return Zoomed(view, 1.0, bitmapNamed, newScroll);
}

ZoomOutcome ZoomToScale(ViewState& view, double oldScale, double newScale, PixelPoint scroll,
                        PixelSize client, bool bitmapNamed) {
    // Going from a larger scale number to a smaller one zooms in: from 50000 to 25000 the factor
    // is 2.
    const double factor = oldScale / newScale;
    return Zoomed(view, factor, bitmapNamed, Centred(CentreOf(scroll, client), factor, client));
}

ZoomOutcome BitmapFullView(ViewState& view, PixelSize scrollBoxSize, bool bitmapNamed) {
    if (view.ViewWidth == 0 || view.ViewHeight == 0) {
        return {}; // no map to fit yet
    }
    // This is the same width-first, height-fallback fit as ZoomToArea, with a 2-pixel frame in
    // place of the 22-pixel border.
    double factor = (scrollBoxSize.width - 2.0) / std::abs(view.ViewWidth);
    if (scrollBoxSize.height - 2 < factor * view.ViewHeight) {
        factor = (scrollBoxSize.height - 2.0) / std::abs(view.ViewHeight);
    }
    return Zoomed(view, factor, bitmapNamed,
                  {Rounded(factor * view.ZoomArea.x1), Rounded(factor * view.ZoomArea.y1)});
}

} // namespace korvane
