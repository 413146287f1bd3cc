#pragma once

#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

// The grid spacing in arc seconds for a map on which 30 mm of screen cover `degreesPer30MM`
// of longitude: the round angle nearest above it, 90 degrees for more than 180 degrees.
int GridStep(double degreesPer30MM);

// The degree grid: meridians and parallels on whole multiples of the grid step, each over the
// paint box's full height or width, black, 1 pixel, in copy mode; slanted on a turned map.
// Only the part within `visible` is drawn.
void DrawGrid(Canvas& canvas, const ViewState& view, PixelSize paintBox, const PixelRect& visible,
              int pixelsIn30MM);

} // namespace korvane
