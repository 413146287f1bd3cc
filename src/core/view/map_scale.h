#pragma once

#include "core/view/screen_measures.h"
#include "core/view/view_state.h"

namespace korvane {

struct TDatumRecord;

// The scale number N of 1:N of the current view: the ground distance that 100 window pixels
// cover vertically, set against the physical size of 100 pixels on this screen.
double ComputeMapScale(const ViewState& view, const ScreenMeasures& screen, const TDatumRecord& datum);

// The scale number at which `lengthMM` millimetres of paper or screen cover the distance
// between two positions; 0 for a length of 0.
double ScaleFromDistance(const MapPosition& first, const MapPosition& second, double lengthMM,
                         const TDatumRecord& datum);

// A line width in tenths of a point as whole screen pixels, rounded half to even.
int MmToPixels(double pixelsPerMMX, int tenthsOfPoint);

} // namespace korvane
