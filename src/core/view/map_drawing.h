#pragma once

#include <functional>

#include "core/view/canvas.h"

namespace korvane {

// Where the map area stands: the paint-box pixel at the top left of the visible area, the
// visible (client) area's size and the size of the whole scroll box with its bars.
struct MapViewport {
    PixelPoint scroll;
    PixelSize client;
    PixelSize scrollBox;
};

// What the map's tools ask of the map area they work on.
class MapDrawing {
public:
    virtual ~MapDrawing() = default;

    // Draws the whole visible map again.
    virtual void RepaintMap() = 0;
    virtual MapViewport Viewport() const = 0;
    // The view took a new size (zoom, fit): size the paint box to it, scroll to `scroll` and
    // draw the map again.
    virtual void ShowMapAt(PixelPoint scroll) = 0;
    // Shows the map from `scroll` with the view and the map unchanged: the picture moves and
    // only what comes into sight is painted.
    virtual void ScrollMapTo(PixelPoint scroll) { ShowMapAt(scroll); }
    // Points were added within `box` (paint-box pixels) and nowhere else: paints the map again
    // as far as their lines and crosses reach, as a full paint would paint it there.
    virtual void RepaintMapPart(const PixelRect& /*box*/) { RepaintMap(); }
    // Draws over the map as it stands, at once, in paint-box pixels: figures in not-xor that
    // the next call erases, points marked or set. What is drawn lasts until the next repaint.
    virtual void DrawOnMap(const std::function<void(Canvas&)>& draw) = 0;
};

} // namespace korvane
