/*
 * A left press starts the rubber band. The left release ends it, zooms the view to the rectangle
 * and shows the outcome, and a print tool then calls its print callback.
 */
#include "core/editing/area_tool.h"

#include "core/view/zoom_click_tool.h"
#include "core/view/zoom_operations.h"

namespace korvane {

void AreaTool::MouseDown(MouseButton button, PixelPoint at) {
    // A print region may begin only on a scaled map, while zooming may begin on any.
    if (button == MouseButton::Left && (purpose_ == Purpose::Zoom || view_.ScaleState == kMapScaled)) {
        band_.Start(at);
    }
}

void AreaTool::MouseUp(MouseButton button, PixelPoint at) {
    // Only a rectangle begun with a left press on this map zooms.
    if (button != MouseButton::Left || !band_.Dragging()) {
        return;
    }
    const ZoomRectangle area = band_.Release(at);
    ShowZoomOutcome(ZoomToArea(view_, area, map_.Viewport().scrollBox, bitmapNamed_()), map_, messages_);
    if (purpose_ == Purpose::Print && printRegion_) {
        printRegion_();
    }
}

} // namespace korvane
