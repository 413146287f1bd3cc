#include "core/view/crosshair.h"

#include "core/view/paint_box_lines.h"

namespace korvane {

void DrawCrosshair(Canvas& canvas, PixelPoint at, PixelSize paintBox, const PixelRect& visible,
                   int penWidth) {
    const Pen pen{kBlack, penWidth, PenMode::NotXor};
    // A wide pen reaches half its width beyond the line's own row and column; widen the visible
    // area by as much so the cut keeps every pixel it paints.
    const int half = penWidth / 2;
    const PixelRect reach{visible.left - half, visible.top - half, visible.right + half,
                          visible.bottom + half};
    if (const auto horizontal = FullWidthLine(at.y, paintBox, reach)) {
        canvas.Line(horizontal->from, horizontal->to, pen);
    }
    if (const auto vertical = FullHeightLine(at.x, paintBox, reach)) {
        canvas.Line(vertical->from, vertical->to, pen);
    }
}

} // namespace korvane
