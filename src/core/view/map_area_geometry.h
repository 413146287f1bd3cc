#pragma once

#include <optional>

#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

// The paint box is as large as the zoomed map, but never smaller than the scroll box's client
// area, so the white background always fills the window.
PixelSize PaintBoxSize(const ViewState& view, PixelSize client);

// One step of the scroll bars' arrows: a tenth of the client area.
PixelSize ScrollIncrements(PixelSize client);

// How far Page Up and Page Down move the map: 90 % of the scroll box's height.
int PageScrollStep(int scrollBoxHeight);

// Whether a change of the window's size fits the view to the data again: only a plain map of
// points (no bitmap named or open) that is scaled, shown at zoom 1 and holds points.
bool RefitsOnResize(const ViewState& view, bool bitmapNamed, bool bitmapOpen, bool pointsExist);

// When the rulers are switched at zoom 1, the map is made to cover the scroll box (less its
// 2-pixel frame) at least; with a bitmap named, it takes the larger of that and the bitmap.
void RaiseViewForRulers(ViewState& view, PixelSize scrollBoxSize,
                        const std::optional<PixelSize>& namedBitmapSize);

} // namespace korvane
