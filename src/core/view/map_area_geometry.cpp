/*
 * Size arithmetic for the map area: how large the paint box is, how far the scroll bars and Page
 * Up and Page Down move, whether a resize fits the view again, and how far switching the rulers
 * enlarges the view. Only RaiseViewForRulers changes its argument; the others just return values.
 */
#include "core/view/map_area_geometry.h"

#include <algorithm>

#include "core/base/rounding.h"

namespace korvane {

PixelSize PaintBoxSize(const ViewState& view, PixelSize client) {
    return {std::max(view.ViewWidth, client.width), std::max(view.ViewHeight, client.height)};
}

PixelSize ScrollIncrements(PixelSize client) {
    return {client.width / 10, client.height / 10};
}

int PageScrollStep(int scrollBoxHeight) {
    // The height is taken in hundredths before scaling, so fractions survive: a height of 333
    // gives 299.7, rounded to 300.
    return static_cast<int>(RoundHalfEven(scrollBoxHeight / 100.0 * 90.0));
}

bool RefitsOnResize(const ViewState& view, bool bitmapNamed, bool bitmapOpen, bool pointsExist) {
    return !bitmapOpen && view.ZoomFactor == 1.0 && view.ScaleState == kMapScaled && !bitmapNamed &&
           pointsExist;
}

void RaiseViewForRulers(ViewState& view, PixelSize scrollBoxSize,
                        const std::optional<PixelSize>& namedBitmapSize) {
    if (view.ZoomFactor != 1.0) {
        return;
    }
    // Two pixels are taken off for the frame, so a box of 802 by 602 makes the view at least 800
    // by 600.
    const int width = scrollBoxSize.width - 2;
    const int height = scrollBoxSize.height - 2;
    if (namedBitmapSize) {
        view.ViewWidth = std::max(width, namedBitmapSize->width);
        view.ViewHeight = std::max(height, namedBitmapSize->height);
    } else {
        view.ViewWidth = std::max(view.ViewWidth, width);
        view.ViewHeight = std::max(view.ViewHeight, height);
    }
}

} // namespace korvane
