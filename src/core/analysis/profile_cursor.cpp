#include "core/analysis/profile_cursor.h"

#include <array>

#include "core/view/view_transform.h"

namespace korvane {

void ProfileCursor::Repaint(Canvas& canvas) {
    if (!shown_) {
        return;
    }
    const PixelPoint at = MapToPixel(view_, position_.lon, position_.lat);
    // Each side runs up to the next corner without covering it, so every pixel of a square is
    // inverted exactly once.
    std::array<LineSegment, 8> sides;
    for (int ring = 0; ring < 2; ++ring) {
        const int r = kInnerRadius + ring;
        const PixelPoint topLeft{at.x - r, at.y - r};
        const PixelPoint topRight{at.x + r, at.y - r};
        const PixelPoint bottomRight{at.x + r, at.y + r};
        const PixelPoint bottomLeft{at.x - r, at.y + r};
        const auto first = static_cast<std::size_t>(ring * 4);
        sides[first] = {topLeft, topRight};
        sides[first + 1] = {topRight, bottomRight};
        sides[first + 2] = {bottomRight, bottomLeft};
        sides[first + 3] = {bottomLeft, topLeft};
    }
    canvas.Lines(sides, {kBlack, 1, PenMode::NotXor});
}

void ProfileCursor::Place(MapPosition position) {
    // Taken off and put back on the picture as it stands: a map painted afresh first already
    // shows the mark at its old place.
    map_.DrawOnMap([&](Canvas& canvas) {
        Repaint(canvas);
        position_ = position;
        shown_ = true;
        Repaint(canvas);
    });
}

void ProfileCursor::Remove() {
    if (shown_) {
        map_.DrawOnMap([this](Canvas& canvas) { Repaint(canvas); });
        shown_ = false;
    }
}

} // namespace korvane
