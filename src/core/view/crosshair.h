#pragma once

#include "core/view/canvas.h"

namespace korvane {

inline constexpr PixelPoint kNoCrossPos{-1, -1};

// The crosshair through `at`: a line over the paint box's full width and one over its full
// height, in not-xor, so that drawing it again at the same place erases it. The mouse handling
// draws it with a 1-pixel pen, the real-time plot with a 2-pixel one.
void DrawCrosshair(Canvas& canvas, PixelPoint at, PixelSize paintBox, const PixelRect& visible,
                   int penWidth = 1);

} // namespace korvane
