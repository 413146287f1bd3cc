#pragma once

#include <optional>

#include "core/view/canvas.h"

namespace korvane {

inline constexpr PixelPoint kNoCrossPos{-1, -1};

// What the real-time plot adds to the crosshair at the live position: a circle of the error
// radius and an arrow along the course.
struct LiveMarkerShape {
    int radius = 0;      // pixels
    double course = 0.0; // degrees clockwise from north (screen up)
};

// The crosshair through `at`, the one figure that marks the mouse position and the live GPS
// position: a line over the paint box's full width and one over its full height (cut to the
// visible area), all in not-xor, so that drawing it again at the same place erases it.
//
// Without `live` the lines are 1 pixel wide. With it they are 2 pixels wide, and the circle of
// the live marker's radius (2-pixel pen) and the course arrow (3-pixel pen) are added: a shaft
// from 50 pixels behind `at` to 50 pixels ahead of it along the course, and two barbs from that
// tip back to the points 30 pixels from `at` at 26.5 degrees either side of the course.
void DrawCrosshair(Canvas& canvas, PixelPoint at, PixelSize paintBox, const PixelRect& visible,
                   const std::optional<LiveMarkerShape>& live = std::nullopt);

// The point `distance` pixels from `from` in the direction `degrees` clockwise from screen up,
// each coordinate rounded half to even.
PixelPoint PointInDirection(PixelPoint from, double distance, double degrees);

} // namespace korvane
