#pragma once

#include "core/printing/page_geometry.h"
#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

// The part of a scanned map that lies under the frame, and where it goes on the page. The map
// lies on the page as on the screen: its pixels are the window's canvas at the view's zoom, so a
// turned map stands upright and only points and grid are turned.
struct PrintedMapPart {
    PixelRect source; // map pixels
    PixelRect target; // page pixels
};

// Nothing when the map does not reach into the frame.
std::optional<PrintedMapPart> MapPartUnderFrame(const PageLayout& layout, const ViewState& view,
                                                PixelSize mapSize);

// Draws the scanned map under the frame, clipped to it. The canvas reads only the map's pixels
// under the frame, at their own density or at the printer's where that is lower, so the page
// is as sharp as the scan and never holds a copy of the screen.
void DrawPrintedMap(Canvas& canvas, const PageLayout& layout, const ViewState& view, const BitmapView& map);

} // namespace korvane
