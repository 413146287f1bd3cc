#pragma once

#include <optional>

#include "core/view/canvas.h"

namespace korvane {

// Lines that span the whole paint box (grid lines, the crosshair), cut to the part of them
// that lies in the visible area: the same pixels on screen, without drawing 30000 pixels of
// line that nobody sees. Nothing when the line misses the visible area.
std::optional<LineSegment> FullWidthLine(int y, PixelSize paintBox, const PixelRect& visible);
std::optional<LineSegment> FullHeightLine(int x, PixelSize paintBox, const PixelRect& visible);

} // namespace korvane
