#pragma once

#include <functional>

#include "core/messages/message_box.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/view_state.h"
#include "core/view/zoom_operations.h"

namespace korvane {

// Shows what a zoom did: the map at its new scroll position when the zoom was accepted,
// message 206 "Zoom nicht möglich!" when it was refused, nothing when nothing changed.
void ShowZoomOutcome(const ZoomOutcome& outcome, MapDrawing& map, MessageBoxes& messages);

// The zoom-in and zoom-out tools: a left click zooms by 1.5 or 2/3 and brings the clicked point
// to the centre of the map area.
class ZoomClickTool final : public MapTool {
public:
    enum class Direction { In, Out };
    ZoomClickTool(Direction direction, ViewState& view, MapDrawing& map, MessageBoxes& messages,
                  std::function<bool()> bitmapNamed)
        : direction_(direction), view_(view), map_(map), messages_(messages),
          bitmapNamed_(std::move(bitmapNamed)) {}

    void MouseDown(MouseButton button, PixelPoint at) override;

private:
    Direction direction_;
    ViewState& view_;
    MapDrawing& map_;
    MessageBoxes& messages_;
    std::function<bool()> bitmapNamed_;
};

} // namespace korvane
