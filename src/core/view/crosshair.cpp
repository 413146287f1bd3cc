/*
 * Draws the crosshair as two not-xor lines cut to the visible area and, for a live position, a
 * circle and a course arrow. PointInDirection turns a compass bearing into pixel offsets for the
 * arrow's ends; DrawLines widens the visible area by half the pen width before the lines are cut.
 */
#include "core/view/crosshair.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/base/rounding.h"
#include "core/view/paint_box_lines.h"

namespace korvane {

namespace {

constexpr int kLiveLineWidth = 2;
constexpr int kArrowWidth = 3;
constexpr double kShaftHalfLength = 50.0;
constexpr double kBarbLength = 30.0;
constexpr double kBarbAngle = 26.5;

// Both lines come from the paint box helpers, which give nothing when the line misses the widened
// area, so only the lines that show are drawn.
void DrawLines(Canvas& canvas, PixelPoint at, PixelSize paintBox, const PixelRect& visible, const Pen& pen) {
    // A wide pen reaches half its width beyond the line's own row and column; widen the visible
    // area by as much so the cut keeps every pixel it paints.
    const int half = pen.width / 2;
    // Example: a 2-pixel pen gives half 1, so a visible area from 0 to 100 becomes -1 to 101.
    const PixelRect reach{visible.left - half, visible.top - half, visible.right + half,
                          visible.bottom + half};
    if (const auto horizontal = FullWidthLine(at.y, paintBox, reach)) {
        canvas.Line(horizontal->from, horizontal->to, pen);
    }
    if (const auto vertical = FullHeightLine(at.x, paintBox, reach)) {
        canvas.Line(vertical->from, vertical->to, pen);
    }
}

} // namespace

PixelPoint PointInDirection(PixelPoint from, double distance, double degrees) {
    // Turns a bearing clockwise from north into a mathematical angle. Example: course 90 gives 0
    // radians, so the point lies `distance` to the right; course 0 gives 90 degrees, and y falls
    // because screen rows grow downward.
    const double radians = (90.0 - degrees) * std::numbers::pi / 180.0;
    return {from.x + static_cast<int>(RoundHalfEven(distance * std::cos(radians))),
            from.y - static_cast<int>(RoundHalfEven(distance * std::sin(radians)))};
}

void DrawCrosshair(Canvas& canvas, PixelPoint at, PixelSize paintBox, const PixelRect& visible,
                   const std::optional<LiveMarkerShape>& live) {
    if (!live) {
        DrawLines(canvas, at, paintBox, visible, Pen{kBlack, 1, PenMode::NotXor});
        return;
    }
    const Pen pen{kBlack, kLiveLineWidth, PenMode::NotXor};
    DrawLines(canvas, at, paintBox, visible, pen);
    const int r = live->radius;
    // A clear brush leaves the inside untouched, so only the 2-pixel ring is inverted.
    canvas.Ellipse({at.x - r, at.y - r, at.x + r, at.y + r}, pen, Brush{kWhite, true});

    const double course = live->course;
    // The shaft is centred on `at`, and its tail lies on the opposite bearing.
    const PixelPoint tail = PointInDirection(at, kShaftHalfLength, course + 180.0);
    const PixelPoint tip = PointInDirection(at, kShaftHalfLength, course);
    // Both barbs start at the tip, 50 pixels out, and end 30 pixels from `at`, so they point back
    // toward the centre.
    const std::array<LineSegment, 3> arrow{{
        {tail, tip},
        {tip, PointInDirection(at, kBarbLength, course + kBarbAngle)},
        {tip, PointInDirection(at, kBarbLength, course - kBarbAngle)},
    }};
    for (const LineSegment& line : arrow) {
        canvas.Line(line.from, line.to, Pen{kBlack, kArrowWidth, PenMode::NotXor});
    }
}

} // namespace korvane
