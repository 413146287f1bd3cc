#pragma once

#include <string>

#include "core/base/window_services.h"

#include "core/editing/position_markers.h"
#include "core/editing/rubber_band.h"
#include "core/geodesy/coordinate_format.h"
#include "core/messages/message_box.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/tool_mode.h"
#include "core/view/view_state.h"

namespace korvane {

// What the map's mouse handling needs from the main window.
class MapMouseHost : public virtual WindowServices {
public:
    virtual ~MapMouseHost() = default;
    // The tool of the current tool mode; nil when the mode has none.
    virtual MapTool* CurrentTool() = 0;
    virtual ToolModeNumber ToolMode() const = 0;
    virtual bool RealTimeRunning() const = 0;
    // The position panel shows the position under the mouse.
    virtual void ShowMousePosition(std::string text) = 0;
};

// The mouse on the map. Each event goes first to the tool of the current tool mode (marking,
// zooming, scaling, printing a region, measuring, setting points), which does what its mode
// does; then the steps that are the same in every mode run:
// - a left press remembers where it happened (DragPos);
// - a right press in a zoom mode or the print-region mode, at any zoom but 1, goes back to
//   zoom 1;
// - a move drags the rubber rectangle when one is being dragged, moves the crosshair when it is
//   on, and shows the position under the mouse on a scaled map (or "ungültiger Bereich" beyond
//   the valid range).
// None of this runs while the real-time plot owns the crosshair and the position panel.
class MapMouse {
public:
    MapMouse(ViewState& view, MapDrawing& map, MessageBoxes& messages, const CoordinateFormat& coordinates,
             RubberBand& band, PositionMarkers& markers, MapMouseHost& host)
        : view_(view), map_(map), messages_(messages), coordinates_(coordinates), band_(band),
          markers_(markers), host_(host) {}

    void MouseDown(MouseButton button, PixelPoint at);
    void MouseMove(PixelPoint at);
    void MouseUp(MouseButton button, PixelPoint at);

    // The text of the position panel for the mouse at `at` on a scaled map.
    std::string PositionText(PixelPoint at) const;

private:
    ViewState& view_;
    MapDrawing& map_;
    MessageBoxes& messages_;
    const CoordinateFormat& coordinates_;
    RubberBand& band_;
    PositionMarkers& markers_;
    MapMouseHost& host_;
};

} // namespace korvane
