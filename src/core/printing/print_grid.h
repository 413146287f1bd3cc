#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/printing/page_geometry.h"
#include "core/view/canvas.h"

namespace korvane {

// The spacing of the printed grid in arc seconds for a frame `extentSeconds` of longitude wide:
// whole degrees from about two degrees on, whole minutes from about a minute on, else seconds.
// The printed page has its own steps, coarser than the screen grid's.
int PrintGridStep(int extentSeconds);

// The label of a parallel, one line for each part the angle has: the degrees (right-aligned in
// three characters) with "°", then, when there are minutes or seconds, the minutes with "'",
// then, when there are seconds, the seconds with a double quote.
std::vector<std::string> ParallelLabelLines(std::int64_t seconds);

// The printed grid: meridians and parallels on the multiples of the step across the frame, in
// the pen `pen`, each labelled outside the frame (meridians above it, parallels left of it)
// in ARIAL 3 mm, black.
void DrawPrintGrid(Canvas& canvas, const PageDevice& device, const PageLayout& layout,
                   const PrintTransform& transform, const Pen& pen);

} // namespace korvane
