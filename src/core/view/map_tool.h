#pragma once

#include "core/view/canvas.h"
#include "core/view/mouse_button.h"

namespace korvane {

// Something drawn over the map that outlives a paint (a measurement, an unfinished path, the
// live position). Every paint of the map ends by letting it draw itself again as it stood, or
// by telling it to drop what it keeps when the tool mode no longer shows it.
class MapFigure {
public:
    virtual ~MapFigure() = default;
    virtual void Repaint(Canvas& canvas) = 0;
    virtual void Forget() {}
};

// A tool that works on the map while its tool mode is chosen (zooming by click, scaling by
// reference points, marking, measuring, setting points, choosing a print region). The main
// window passes it the mouse events of the map, in paint-box pixels, while its mode is on.
class MapTool : public MapFigure {
public:
    virtual void MouseDown(MouseButton button, PixelPoint at) = 0;
    virtual void MouseMove(PixelPoint /*at*/) {}
    virtual void MouseUp(MouseButton /*button*/, PixelPoint /*at*/) {}
    // A tool that keeps nothing on the map draws nothing again.
    void Repaint(Canvas& /*canvas*/) override {}
};

} // namespace korvane
