/*
 * Keeps the not-xor position markers right while the map picture changes: a figure drawn once
 * appears, and drawn again in the same place it vanishes. All drawing goes through DrawOnMap on
 * the picture as it stands.
 */
#include "core/editing/position_markers.h"

#include "core/view/crosshair.h"
#include "core/view/map_area_geometry.h"

namespace korvane {

void PositionMarkers::MoveCrosshair(PixelPoint at) {
    if (!crosshairShown_ || realTimeRunning_ || at == crossPos_) {
        return;
    }
    const PixelPoint old = crossPos_;
    crossPos_ = at;
    map_.DrawOnMap([&](Canvas& canvas) {
        // Drawing at the old position erases the crosshair there; drawing at the new one shows it.
        DrawMouseCrosshair(canvas, old);
        DrawMouseCrosshair(canvas, at);
    });
}

void PositionMarkers::DrawBeneath(const std::function<void(Canvas&)>& draw) {
    map_.DrawOnMap([&](Canvas& canvas) {
        Toggle(canvas);
        draw(canvas);
        Toggle(canvas);
    });
}

void PositionMarkers::Toggle(Canvas& canvas) {
    if (crosshairShown_) {
        DrawMouseCrosshair(canvas, crossPos_);
    }
    if (realTimeRunning_ && live_ != nullptr) {
        live_->Repaint(canvas);
    }
    if (profileCursor_ != nullptr) {
        profileCursor_->Repaint(canvas);
    }
}

void PositionMarkers::DrawMouseCrosshair(Canvas& canvas, PixelPoint at) {
    const MapViewport viewport = map_.Viewport();
    // The visible rectangle is the scrolled client area in map pixels; e.g. scroll (100, 40) with
    // a 600×400 client gives (100, 40)-(700, 440).
    const PixelRect visible{viewport.scroll.x, viewport.scroll.y, viewport.scroll.x + viewport.client.width,
                            viewport.scroll.y + viewport.client.height};
    DrawCrosshair(canvas, at, PaintBoxSize(view_, viewport.client), visible);
}

} // namespace korvane
