#pragma once

#include <optional>

#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

// What a zoom operation did. Accepted: repaint with the new scroll positions. Refused: the
// view is unchanged and the caller shows message 206. Unchanged: nothing to do at all.
struct ZoomOutcome {
    enum class Result { Accepted, Refused, Unchanged };
    Result result = Result::Unchanged;
    PixelPoint scroll; // the new scroll positions, when accepted

    bool Accepted() const { return result == Result::Accepted; }
    bool Refused() const { return result == Result::Refused; }
};

// A click with the zoom-in tool (factor 1.5) or the zoom-out tool (2/3) at a paint-box pixel:
// the clicked point comes to the centre of the client area.
ZoomOutcome ZoomInAt(ViewState& view, PixelPoint click, PixelSize client, bool bitmapNamed);
ZoomOutcome ZoomOutAt(ViewState& view, PixelPoint click, PixelSize client, bool bitmapNamed);

// Space and Ctrl+Space: zoom by 1.5 or 2/3 about the centre of the visible area, which stays
// the centre.
ZoomOutcome ZoomInAtCentre(ViewState& view, PixelPoint scroll, PixelSize client, bool bitmapNamed);
ZoomOutcome ZoomOutAtCentre(ViewState& view, PixelPoint scroll, PixelSize client, bool bitmapNamed);

// Shift+Space: back to zoom 1 when the zoom is another, keeping the scroll positions.
ZoomOutcome ResetZoom(ViewState& view, PixelPoint scroll, bool bitmapNamed);

// Zooms so that the dragged rectangle fills the scroll box (less a 22-pixel border) and puts
// its top left corner at the top left. A rectangle without width or height does nothing.
ZoomOutcome ZoomToArea(ViewState& view, const ZoomRectangle& area, PixelSize scrollBoxSize, bool bitmapNamed);

// Command "Realgröße": zoom 1. With a bitmap the same map pixels stay at the top left; without
// one the view goes back to the top left.
ZoomOutcome RealSize(ViewState& view, PixelPoint scroll, bool bitmapNamed);

// A new scale number chosen for the map: zooms by old / new scale, and the centre of the
// visible area stays the centre.
ZoomOutcome ZoomToScale(ViewState& view, double oldScale, double newScale, PixelPoint scroll,
                        PixelSize client, bool bitmapNamed);

// Command "Bitmap Vollbild": the whole map fits into the scroll box (less its 2-pixel frame);
// the view goes to the scaled top left of ZoomArea.
ZoomOutcome BitmapFullView(ViewState& view, PixelSize scrollBoxSize, bool bitmapNamed);

} // namespace korvane
