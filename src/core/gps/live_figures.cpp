/*
 * Draws the live crosshair and the travelled path onto the map through MapDrawing, and draws both
 * again whenever the map calls Repaint. The marker tracks whether it is on the picture, since
 * drawing it twice removes it. The path keeps its legs so that every repaint can draw them again
 * at the current zoom.
 */
#include "core/gps/live_figures.h"

#include "core/view/map_area_geometry.h"
#include "core/view/view_transform.h"

namespace korvane {

void LiveMarker::Repaint(Canvas& canvas) {
    if (!shown_) {
        return;
    }
    const MapViewport viewport = map_.Viewport();
    // Only the scrolled-to client area is passed as the visible rectangle for the crosshair.
    const PixelRect visible{viewport.scroll.x, viewport.scroll.y, viewport.scroll.x + viewport.client.width,
                            viewport.scroll.y + viewport.client.height};
    DrawCrosshair(canvas, MapToPixel(view_, fix_.lon, fix_.lat), PaintBoxSize(view_, viewport.client),
                  visible, shape_);
}

void LiveMarker::Place(MapPosition fix, LiveMarkerShape shape) {
    fix_ = fix;
    shape_ = shape;
    // Shown only once the picture it goes onto stands: a map painted afresh first must not have
    // it already, or this drawing would take it off again.
    map_.DrawOnMap([this](Canvas& canvas) {
        shown_ = true;
        Repaint(canvas);
    });
}

void LiveMarker::Remove() {
    if (shown_) {
        // Drawing it where it stands takes it off; shown_ is cleared only afterwards, so this
        // Repaint does not return early.
        map_.DrawOnMap([this](Canvas& canvas) { Repaint(canvas); });
        shown_ = false;
    }
}

void LivePath::Repaint(Canvas& canvas) {
    for (const Leg& leg : legs_) {
        Draw(canvas, leg);
    }
}

void LivePath::Extend(MapPosition from, MapPosition to, TColor color) {
    const Leg leg{from, to, color};
    map_.DrawOnMap([this, &leg](Canvas& canvas) { Draw(canvas, leg); });
    // Past kMaxLegs a leg is still drawn once but not kept, so the next repaint loses it.
    if (legs_.size() < kMaxLegs) {
        legs_.push_back(leg);
    }
}

void LivePath::Draw(Canvas& canvas, const Leg& leg) const {
    canvas.Line(MapToPixel(view_, leg.from.lon, leg.from.lat), MapToPixel(view_, leg.to.lon, leg.to.lat),
                Pen{leg.color, 1, PenMode::Copy});
}

} // namespace korvane
