/*
 * Turns mouse presses on the map into mark changes for the current object's points. A left press
 * on a scaled map starts a rubber band. Its release either toggles the single point under the
 * mouse, when the band shrank to one pixel, or toggles every point strictly inside the band. Each
 * toggled point is drawn again beneath the position markers, and the host refreshes its edit state
 * afterwards. A right press cancels any band and opens the map's pop-up menu.
 */
#include "core/editing/marking_tool.h"

#include "core/editing/marking.h"
#include "core/view/view_transform.h"
#include "core/view/zeichnen.h"

namespace korvane {

void MarkingTool::MouseDown(MouseButton button, PixelPoint at) {
    if (button == MouseButton::Left) {
        if (Scaled()) {
            // A band starts only on a scaled map, and MouseUp goes on only while the band is
            // dragging, so an unscaled press does nothing on release.
            band_.Start(at);
        }
    } else if (button == MouseButton::Right) {
        band_.Cancel();
        host_.OpenMapPopup(at);
    }
}

void MarkingTool::MouseUp(MouseButton button, PixelPoint at) {
    if (button != MouseButton::Left || !Scaled() || !band_.Dragging()) {
        return;
    }
    const ZoomRectangle area = band_.Release(at);
    // A release at the press position gives a zero-size rectangle, which counts as a click; for
    // example, a press and release at (40, 20) give x1 == x2 and y1 == y2.
    if (area.x1 == area.x2 && area.y1 == area.y2) {
        // With no points in the document there is nothing to hit, so the click is skipped.
        if (model_.PointCount() > 0) {
            Click(at);
        }
    } else {
        ToggleInside(area);
    }
}

void MarkingTool::Click(PixelPoint at) {
    const TMapObject* current = model_.ObjectList.CurrentObject();
    if (current == nullptr) {
        return;
    }
    TGpsPoint* point = HitTest(model_, view_, current->ObjectId, at);
    if (point == nullptr) {
        return;
    }
    ToggleMark(*point, model_.MarkedCount);
    const int symbol = current->SymbolNumber;
    const bool hideDots = host_.TrackDotsHidden();
    markers_.DrawBeneath([&](Canvas& canvas) { DrawMarkChange(canvas, view_, *point, symbol, hideDots); });
    host_.RefreshEditState();
}

void MarkingTool::ToggleInside(const ZoomRectangle& area) {
    const TMapObject* current = model_.ObjectList.CurrentObject();
    if (current != nullptr) {
        const BusyScope busy(busy_);
        const int symbol = current->SymbolNumber;
        const bool hideDots = host_.TrackDotsHidden();
        // Only points near the visible area can change its picture; the others are drawn with
        // the next paint.
        const MapViewport viewport = map_.Viewport();
        // The reach is the client area in scrolled pixels, widened by kMarkerReach on every side,
        // so points just off the edge are drawn too; the right and bottom bounds are exclusive in
        // the test below.
        const PixelRect reach{viewport.scroll.x - kMarkerReach, viewport.scroll.y - kMarkerReach,
                              viewport.scroll.x + viewport.client.width + kMarkerReach,
                              viewport.scroll.y + viewport.client.height + kMarkerReach};
        markers_.DrawBeneath([&](Canvas& canvas) {
            ToggleRect(model_, view_, current->ObjectId, area, model_.MarkedCount,
                       [&](const TGpsPoint& point) {
                           const PixelPoint pixel = MapToPixel(view_, point.Lon, point.Lat);
                           if (pixel.x >= reach.left && pixel.x < reach.right && pixel.y >= reach.top &&
                               pixel.y < reach.bottom) {
                               DrawMarkChange(canvas, view_, point, symbol, hideDots);
                           }
                       });
        });
    }
    // Runs even without a current object.
    host_.RefreshEditState();
}

} // namespace korvane
