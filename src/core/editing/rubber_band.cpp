/*
 * Drags the not-xor rectangle: the first corner lives in the shared ZoomRectangle and the moving
 * corner in dragPos_. Each change draws the old figure again to erase it, then draws the new one.
 * Toggle draws the current figure once through DrawOnMap, which takes it off the map.
 */
#include "core/editing/rubber_band.h"

#include <array>

namespace korvane {

void RubberBand::SetDragPos(PixelPoint at) {
    if (!dragging_) {
        dragPos_ = at;
    }
}

void RubberBand::Start(PixelPoint at) {
    if (dragging_) {
        Toggle();
    }
    dragging_ = true;
    area_.x1 = at.x;
    area_.y1 = at.y;
    dragPos_ = at;
}

void RubberBand::MoveTo(PixelPoint at) {
    if (!dragging_ || at == dragPos_) {
        return;
    }
    const PixelPoint old = dragPos_;
    dragPos_ = at;
    // The crosshair setting is read once, so the erasing and the new drawing use the same edges; a
    // change between them would leave stray lines.
    const bool crosshair = crosshairShown_;
    map_.DrawOnMap([&](Canvas& canvas) {
        Draw(canvas, First(), old, crosshair);
        Draw(canvas, First(), at, crosshair);
    });
}

ZoomRectangle RubberBand::Release(PixelPoint at) {
    if (dragging_) {
        Toggle();
    }
    ZoomRectangle result = area_;
    result.x2 = at.x;
    result.y2 = at.y;
    area_ = {};
    dragging_ = false;
    return result;
}

void RubberBand::Cancel() {
    if (dragging_) {
        Toggle();
    }
    area_.x1 = 0;
    area_.y1 = 0;
    dragging_ = false;
}

void RubberBand::Repaint(Canvas& canvas) {
    if (dragging_) {
        Draw(canvas, First(), dragPos_, crosshairShown_);
    }
}

void RubberBand::Toggle() {
    map_.DrawOnMap([this](Canvas& canvas) { Repaint(canvas); });
}

void RubberBand::Draw(Canvas& canvas, PixelPoint first, PixelPoint corner, bool crosshairShown) {
    // A rectangle of zero width or height draws nothing, e.g. first (10, 10) and corner (10, 50).
    // The same test holds when erasing it, so nothing is left behind.
    if (corner.x == first.x || corner.y == first.y) {
        return;
    }
    const Pen pen{kBlack, 1, PenMode::NotXor};
    // Left edge up to the first corner, then the top edge; each line leaves out its end pixel,
    // which the next line paints, so no pixel is inverted twice.
    const PixelPoint leftBottom{first.x, corner.y};
    const PixelPoint rightTop{corner.x, first.y};
    if (crosshairShown) {
        const std::array<LineSegment, 2> edges{{{leftBottom, first}, {first, rightTop}}};
        canvas.Lines(edges, pen);
        return;
    }
    const std::array<LineSegment, 4> edges{
        {{leftBottom, first}, {first, rightTop}, {rightTop, corner}, {corner, leftBottom}}};
    canvas.Lines(edges, pen);
}

} // namespace korvane
