#include "core/view/grid.h"

#include <cstdint>
#include <vector>

#include "core/base/rounding.h"
#include "core/view/angle_step.h"
#include "core/view/paint_box_lines.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

constexpr int kNinetyDegrees = 324000;

// The first multiple of `step` at or after `degrees` toward zero, in arc seconds.
std::int64_t FirstMultiple(double degrees, int step) {
    return TruncateTowardZero(degrees * 3600.0) / step * step;
}

int Rounded(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

} // namespace

int GridStep(double degreesPer30MM) {
    return RoundAngleStep(degreesPer30MM, kNinetyDegrees);
}

void DrawGrid(Canvas& canvas, const ViewState& view, PixelSize paintBox, const PixelRect& visible,
              int pixelsIn30MM) {
    const double leftLongitude = PixelToMap(view, 0, 0).lon;
    const double rightLongitude = PixelToMap(view, paintBox.width, 0).lon;
    const double topLatitude = PixelToMap(view, 0, 0).lat;
    const double bottomLatitude = PixelToMap(view, 0, paintBox.height).lat;
    const int step = GridStep(PixelToMap(view, pixelsIn30MM, 0).lon - leftLongitude);

    std::vector<LineSegment> lines;
    // Written as "while not beyond" so that a view without numbers (NaN) draws nothing.
    for (std::int64_t k = FirstMultiple(leftLongitude, step); k / 3600.0 <= rightLongitude; k += step) {
        const int x = Rounded((k / 3600.0 - view.MapBox.west) / view.DegX + view.OffsetX);
        if (const auto line = FullHeightLine(x, paintBox, visible)) {
            lines.push_back(*line);
        }
    }
    for (std::int64_t k = FirstMultiple(bottomLatitude, step); k / 3600.0 <= topLatitude; k += step) {
        const int y = Rounded((k / 3600.0 - view.MapBox.north) / view.DegY + view.OffsetY);
        if (const auto line = FullWidthLine(y, paintBox, visible)) {
            lines.push_back(*line);
        }
    }
    canvas.Lines(lines, Pen{});
}

} // namespace korvane
