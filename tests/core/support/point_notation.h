#pragma once

#include <string>
#include <string_view>

#include "core/model/document_model.h"
#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane::testing {

// Point lists written as text, one token per point in list order, separated by blanks:
//
//     "a:1 b:0 c:0* w:11"
//
// The name before the colon becomes the point's Ident (a name beginning with 'w' makes it a
// waypoint, any other a track point), the number after it its ObjectTag, and a trailing '*'
// marks it. Loading appends the points with AddPoint and marks them afterwards; Notation gives
// the list back in the same form.
void LoadPoints(DocumentModel& model, std::string_view notation);
std::string Notation(const DocumentModel& model);

// The number of marked points, counted on the points themselves.
int CountMarked(const DocumentModel& model);

// A view of a scaled map in which pixel (x, y) shows longitude x / 100 and latitude -y / 100,
// with the map 600 by 400 pixels at zoom 1.
ViewState PlainView();
// The position that PlainView shows at a pixel.
void PlacePoint(TGpsPoint& point, PixelPoint pixel);

} // namespace korvane::testing
