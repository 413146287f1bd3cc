#pragma once

#include <functional>

#include "core/editing/rubber_band.h"
#include "core/messages/message_box.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/view_state.h"

namespace korvane {

// The tools that zoom to a dragged rectangle: zooming to an area (on any map, also while a
// bitmap is being scaled) and choosing a print region (on a scaled map), which then prints
// what the view was zoomed to. A rectangle without width or height zooms nothing; a zoom that
// is refused shows message 206 and leaves the view as it was.
class AreaTool final : public MapTool {
public:
    enum class Purpose { Zoom, Print };

    AreaTool(Purpose purpose, ViewState& view, MapDrawing& map, MessageBoxes& messages, RubberBand& band,
             std::function<bool()> bitmapNamed, std::function<void()> printRegion = {})
        : purpose_(purpose), view_(view), map_(map), messages_(messages), band_(band),
          bitmapNamed_(std::move(bitmapNamed)), printRegion_(std::move(printRegion)) {}

    void MouseDown(MouseButton button, PixelPoint at) override;
    void MouseUp(MouseButton button, PixelPoint at) override;

private:
    Purpose purpose_;
    ViewState& view_;
    MapDrawing& map_;
    MessageBoxes& messages_;
    RubberBand& band_;
    std::function<bool()> bitmapNamed_;
    std::function<void()> printRegion_;
};

} // namespace korvane
