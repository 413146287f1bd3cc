#pragma once

#include "core/model/map_extent.h"
#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

struct ScreenMeasures;
struct TDatumRecord;

// The paint-box pixel of a map position, each coordinate rounded half to even and held within
// the 32-bit range.
PixelPoint MapToPixel(const ViewState& view, double lon, double lat);
// The map position at a paint-box pixel; fractional pixels are allowed.
MapPosition PixelToMap(const ViewState& view, double x, double y);

// A paint-box pixel not rounded.
struct ExactPixel {
    double x = 0.0;
    double y = 0.0;
};

// The paint-box pixel of a map position before rounding: for a map not turned,
// (lon - west) / DegX + OffsetX and (lat - north) / DegY + OffsetY.
ExactPixel MapToExactPixel(const ViewState& view, double lon, double lat);

// The direction on screen, in degrees clockwise from up, of the direction `course` on the ground
// (degrees clockwise from north) at latitude `lat`. For a map not turned it is the course
// itself, as the map's north is up.
double ScreenCourse(const ViewState& view, double course, double lat);

// Sets up a view that shows the whole `extent` (which must hold at least one point) in a
// scroll box of `scrollBoxSize`, with a 5 % margin on each side and the same ground distance
// per pixel on both axes at the middle latitude, and computes the scale number at zoom 1.
// Sets ScaleState to kMapScaled. The zoomed values stay for the caller's ZoomBy(1.0).
//
// An extent of no width and no height (all points at one position) is widened by 6 degrees
// east and west and 2 degrees north and south; widened edges stop at +-180 and +-90 degrees.
// An extent flat on one axis only (all points on one meridian or one parallel) is fitted by
// its other axis, with the same margins, and centred on the flat one, which then spans the
// whole scroll box at the same ground distance per pixel (short of +-180 and +-90 degrees).
void FitToData(ViewState& view, const MapExtent& extent, PixelSize scrollBoxSize,
               const ScreenMeasures& screen, const TDatumRecord& datum);

// Multiplies ZoomFactor by `factor` and derives the zoomed values (the turn's too), or refuses and changes
// nothing. Zooms strictly between 0.2 and 3.0 are always accepted. Beyond them a map with a
// bitmap refuses; a map without one accepts while the zoomed map stays below 30000 pixels on
// both axes and the zoom above 0.2.
bool ZoomBy(ViewState& view, double factor, bool bitmapNamed);

// The values at the current zoom from those at zoom 1, as an accepted zoom derives them.
void DeriveZoomedValues(ViewState& view);

} // namespace korvane
