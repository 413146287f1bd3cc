#include "core/view/grid.h"

#include <algorithm>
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

namespace {

// The grid of a turned map: its meridians and parallels run slanted across the paint box. Each
// is drawn through the points where it meets two opposite edges of the paint box, over all the
// longitudes and latitudes that the paint box's corners span.
void DrawTurnedGrid(Canvas& canvas, const ViewState& view, PixelSize paintBox, const PixelRect& visible,
                    int pixelsIn30MM) {
    const double width = paintBox.width;
    const double height = paintBox.height;
    double west = PixelToMap(view, 0, 0).lon;
    double east = west;
    double south = PixelToMap(view, 0, 0).lat;
    double north = south;
    for (const MapPosition corner :
         {PixelToMap(view, width, 0), PixelToMap(view, 0, height), PixelToMap(view, width, height)}) {
        west = std::min(west, corner.lon);
        east = std::max(east, corner.lon);
        south = std::min(south, corner.lat);
        north = std::max(north, corner.lat);
    }
    const int step = GridStep(PixelToMap(view, pixelsIn30MM, 0).lon - PixelToMap(view, 0, 0).lon);
    // The column where the meridian of `lon` meets row y, and the row where the parallel of `lat`
    // meets column x.
    const auto meridianX = [&view](double lon, double y) {
        return view.OffsetX + (lon - view.MapBox.west - (y - view.OffsetY) * view.LonPerY) / view.DegX;
    };
    const auto parallelY = [&view](double lat, double x) {
        return view.OffsetY + (lat - view.MapBox.north - (x - view.OffsetX) * view.LatPerX) / view.DegY;
    };
    std::vector<LineSegment> lines;
    for (std::int64_t k = FirstMultiple(west, step); k / 3600.0 <= east; k += step) {
        const double lon = k / 3600.0;
        if (const auto line =
                SlantedLine(meridianX(lon, 0), 0, meridianX(lon, height), height, paintBox, visible)) {
            lines.push_back(*line);
        }
    }
    for (std::int64_t k = FirstMultiple(south, step); k / 3600.0 <= north; k += step) {
        const double lat = k / 3600.0;
        if (const auto line =
                SlantedLine(0, parallelY(lat, 0), width, parallelY(lat, width), paintBox, visible)) {
            lines.push_back(*line);
        }
    }
    canvas.Lines(lines, Pen{});
}

} // namespace

void DrawGrid(Canvas& canvas, const ViewState& view, PixelSize paintBox, const PixelRect& visible,
              int pixelsIn30MM) {
    if (!IsPerAxis(view)) {
        DrawTurnedGrid(canvas, view, paintBox, visible, pixelsIn30MM);
        return;
    }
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
