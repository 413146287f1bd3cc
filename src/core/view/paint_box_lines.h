#pragma once

#include <optional>

#include "core/view/canvas.h"

namespace korvane {

// Lines that span the whole paint box (grid lines, the crosshair), cut to the part of them
// that lies in the visible area: the same pixels on screen, without drawing 30000 pixels of
// line that nobody sees. Nothing when the line misses the visible area.
std::optional<LineSegment> FullWidthLine(int y, PixelSize paintBox, const PixelRect& visible);
std::optional<LineSegment> FullHeightLine(int x, PixelSize paintBox, const PixelRect& visible);

// A slanted line through the points (x1, y1) and (x2, y2), from one edge of the paint box to
// the other, cut to the visible area and rounded to whole pixels. Nothing when it misses.
std::optional<LineSegment> SlantedLine(double x1, double y1, double x2, double y2, PixelSize paintBox,
                                       const PixelRect& visible);

} // namespace korvane
