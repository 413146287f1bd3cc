#pragma once

#include <cstdint>
#include <functional>

#include "core/model/document_model.h"
#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

// Marks lie on the points themselves (TGpsPoint::Marked); `markedCount` is their count (the
// document's MarkedCount), which every operation here keeps equal to the number of marked points.
// Interactive marking only ever marks points of the current object (its id `objectId`).

// Kind that HitTest accepts whatever the point's kind.
inline constexpr char kAnyKind = ' ';

// The first point in list order of object `objectId` whose window position lies less than 3
// pixels from `at` on both axes (a 5 x 5 box) and whose kind is `kind` (kAnyKind: any).
TGpsPoint* HitTest(DocumentModel& model, const ViewState& view, std::uint16_t objectId, PixelPoint at,
                   char kind = kAnyKind);

// Marks an unmarked point and unmarks a marked one.
void ToggleMark(TGpsPoint& point, std::int32_t& markedCount);

// Told of every point whose mark changed, to draw it again.
using MarkRedraw = std::function<void(const TGpsPoint&)>;

// Toggles the mark of every point of object `objectId` strictly inside the rectangle (corners
// in any order; a point on its border stays as it is), in one pass over the list. Returns the
// number of points toggled.
int ToggleRect(DocumentModel& model, const ViewState& view, std::uint16_t objectId, ZoomRectangle area,
               std::int32_t& markedCount, const MarkRedraw& redraw);

// Unmarks every point of every object.
void UnmarkAllPoints(DocumentModel& model, std::int32_t& markedCount);

// Marks every point of object `objectId` and unmarks the points of all others.
void MarkObject(DocumentModel& model, std::uint16_t objectId, std::int32_t& markedCount);

// With exactly one point marked: marks the whole segment it lies on (MarkSegment), or leaves
// only the segment's first and last point marked (MarkEndPoints; one point for a one-point
// segment). False, changing nothing, when not exactly one point is marked.
//
// A segment begins at a point with an odd tag. It never reaches beyond its object: where the
// object changes, a segment ends and another begins, as the map draws them, so marks stay on
// the object they were set on.
bool MarkSegment(DocumentModel& model, std::int32_t& markedCount);
bool MarkEndPoints(DocumentModel& model, std::int32_t& markedCount);

// Draws the point again after its mark changed: a track point's cross in full (wiping an old
// bold cross), a waypoint's square inverted. `symbol` is the current object's waypoint symbol.
void DrawMarkChange(Canvas& canvas, const ViewState& view, const TGpsPoint& point, int symbol, bool hideDots);

} // namespace korvane
