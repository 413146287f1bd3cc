#pragma once

#include "core/view/canvas.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/view_state.h"

namespace korvane {

// The rubber rectangle dragged over the map to mark points, zoom or choose a print region. It
// is drawn in not-xor from its first corner (ZoomArea x1, y1) to the moving corner DragPos, so
// that drawing it again erases it. With the crosshair on, the crosshair's lines stand in for
// its right and bottom edges and only the left and top edges are drawn.
//
// Between paints it lives on the picture as it stands; a paint of the map draws it again
// (Repaint), so a drag survives scrolling and exposure.
class RubberBand final : public MapFigure {
public:
    RubberBand(ZoomRectangle& area, MapDrawing& map, const bool& crosshairShown)
        : area_(area), map_(map), crosshairShown_(crosshairShown) {}

    bool Dragging() const { return dragging_; }
    PixelPoint DragPos() const { return dragPos_; }
    // Every left press remembers where it happened.
    void SetDragPos(PixelPoint at);

    // A drag begins at `at` (a rectangle already on the map is taken off first).
    void Start(PixelPoint at);
    // The moving corner follows the mouse while dragging.
    void MoveTo(PixelPoint at);
    // Ends the drag at `at`: the rectangle is taken off the map and returned with its second
    // corner; ZoomArea is all 0 again.
    ZoomRectangle Release(PixelPoint at);
    // Ends the drag without a result: the rectangle is taken off the map.
    void Cancel();

    void Repaint(Canvas& canvas) override;

    // The rectangle's figure from (x1, y1) to `corner`; nothing while the corner shares a column
    // or row with (x1, y1).
    static void Draw(Canvas& canvas, PixelPoint first, PixelPoint corner, bool crosshairShown);

private:
    void Toggle();
    PixelPoint First() const { return {area_.x1, area_.y1}; }

    ZoomRectangle& area_;
    MapDrawing& map_;
    const bool& crosshairShown_;
    bool dragging_ = false;
    PixelPoint dragPos_;
};

} // namespace korvane
