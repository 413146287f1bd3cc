#include "core/view/paint_box_lines.h"

#include <algorithm>

namespace korvane {

std::optional<LineSegment> FullWidthLine(int y, PixelSize paintBox, const PixelRect& visible) {
    const int left = std::max(0, visible.left);
    const int right = std::min(paintBox.width, visible.right);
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

} // namespace korvane
