/*
 * Cuts lines that cross the whole paint box down to the part that falls in the visible area. The
 * straight lines clamp the visible rectangle to the box and test their fixed coordinate against
 * it. The slanted line is extended both ways and its parameter range is clipped against each axis
 * in turn. Its two end points are then rounded half to even.
 */
#include "core/view/paint_box_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/base/rounding.h"

namespace korvane {

std::optional<LineSegment> FullWidthLine(int y, PixelSize paintBox, const PixelRect& visible) {
    const int left = std::max(0, visible.left);
    const int right = std::min(paintBox.width, visible.right);
    // Half-open test: with visible rows 0 to 100, y 99 gives a line and y 100 gives nothing.
    if (y < visible.top || y >= visible.bottom || left >= right) {
        return std::nullopt;
    }
    return LineSegment{{left, y}, {right, y}};
}

std::optional<LineSegment> FullHeightLine(int x, PixelSize paintBox, const PixelRect& visible) {
    const int top = std::max(0, visible.top);
    const int bottom = std::min(paintBox.height, visible.bottom);
    if (x < visible.left || x >= visible.right || top >= bottom) {
        return std::nullopt;
    }
    return LineSegment{{x, top}, {x, bottom}};
}

std::optional<LineSegment> SlantedLine(double x1, double y1, double x2, double y2, PixelSize paintBox,
                                       const PixelRect& visible) {
    // A pixel beyond the visible area on every side, so that rounding leaves no gap at its edge.
    const double left = std::max(0, visible.left - 1);
    const double top = std::max(0, visible.top - 1);
    const double right = std::min(paintBox.width, visible.right + 1);
    const double bottom = std::min(paintBox.height, visible.bottom + 1);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Equal points give no direction to extend, and non-finite deltas would carry NaN through the
    // divisions below.
    if (!(left < right && top < bottom) || !std::isfinite(dx) || !std::isfinite(dy) ||
        (dx == 0.0 && dy == 0.0)) {
        return std::nullopt;
    }
    // The part of the whole line within the box, as the range of t along x1 + t dx, y1 + t dy.
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    const auto cut = [&enter, &leave](double start, double delta, double low, double high) {
        // A line parallel to this axis keeps its whole t range if it starts between the edges, and
        // misses the box otherwise.
        if (delta == 0.0) {
            return start >= low && start <= high;
        }
        // For example, x1 0, dx 10 and edges 0 and 50 give a = 0 and b = 5.
        double a = (low - start) / delta;
        double b = (high - start) / delta;
        // A negative delta reaches the high edge first, so the two values are swapped to keep a as
        // the entry.
        if (a > b) {
            std::swap(a, b);
        }
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        // The y cut narrows the range left by the x cut, so an empty overlap means the line misses
        // the box.
        return enter <= leave;
    };
    if (!cut(x1, dx, left, right) || !cut(y1, dy, top, bottom)) {
        return std::nullopt;
    }
    const auto at = [&](double t) {
        return PixelPoint{static_cast<int>(RoundHalfEven(x1 + t * dx)),
                          static_cast<int>(RoundHalfEven(y1 + t * dy))};
    };
    return LineSegment{at(enter), at(leave)};
}

} // namespace korvane
