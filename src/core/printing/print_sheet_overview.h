#pragma once

#include "core/printing/page_geometry.h"
#include "core/printing/print_sheets.h"
#include "core/view/canvas.h"

namespace korvane {

// The small overview of a print on several pages, in the top right corner of the first page's
// frame on a white ground: every sheet as a box of the grid with its number, and for a print
// along a track the chain of sheets joined in the order they are numbered.
void DrawSheetOverview(Canvas& canvas, const PageDevice& device, const PixelRect& frame,
                       const SheetPlan& plan);

} // namespace korvane
