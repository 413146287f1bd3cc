/*
 * Routes each mouse event on the map first to the current tool, then runs the steps common to
 * every mode. These are remembering a left press, going back to zoom 1 on a right press in the
 * zoom and print-region modes, and updating the rubber band, crosshair and position panel on a
 * move.
 */
#include "core/editing/map_mouse.h"

#include "core/editing/editing_texts.h"
#include "core/view/view_transform.h"
#include "core/view/zoom_click_tool.h"
#include "core/view/zoom_operations.h"

namespace korvane {

namespace {

bool ResetsZoomOnRightPress(ToolModeNumber mode) {
    return mode == kToolZoomArea || mode == kToolZoomIn || mode == kToolZoomOut || mode == kToolPrintArea;
}

} // namespace

void MapMouse::MouseDown(MouseButton button, PixelPoint at) {
    // The mode is read before the tool sees the press, so a tool that switches mode on this press
    // does not change the right-press step.
    const ToolModeNumber mode = host_.ToolMode();
    if (MapTool* tool = host_.CurrentTool()) {
        tool->MouseDown(button, at);
    }
    if (button == MouseButton::Left) {
        band_.SetDragPos(at);
    } else if (button == MouseButton::Right && ResetsZoomOnRightPress(mode) && view_.ZoomFactor != 1.0) {
        // The rectangle's corners would mean other places at zoom 1.
        band_.Cancel();
        ShowZoomOutcome(ResetZoom(view_, map_.Viewport().scroll, host_.BitmapNamed()), map_, messages_);
    }
}

void MapMouse::MouseMove(PixelPoint at) {
    if (MapTool* tool = host_.CurrentTool()) {
        tool->MouseMove(at);
    }
    band_.MoveTo(at);
    markers_.MoveCrosshair(at);
    if (view_.ScaleState == kMapScaled && !host_.RealTimeRunning()) {
        host_.ShowMousePosition(PositionText(at));
    }
}

void MapMouse::MouseUp(MouseButton button, PixelPoint at) {
    if (MapTool* tool = host_.CurrentTool()) {
        tool->MouseUp(button, at);
    }
}

std::string MapMouse::PositionText(PixelPoint at) const {
    const MapPosition position = PixelToMap(view_, at.x, at.y);
    // The bounds are exclusive: a position exactly on ±180 longitude or ±90 latitude shows the
    // out-of-range text.
    if (position.lon > -180.0 && position.lon < 180.0 && position.lat > -90.0 && position.lat < 90.0) {
        return coordinates_.PairText(position.lon, position.lat);
    }
    return std::string(kOutOfRangeText);
}

} // namespace korvane
