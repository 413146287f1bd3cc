#pragma once

#include <functional>

#include "core/view/canvas.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/view_state.h"

namespace korvane {

// The figures that mark a position on the map and live there in not-xor between paints: the
// crosshair at the mouse (while it is switched on), the live GPS position (while the real-time
// plot runs) and the point under the mouse in the profile. Drawing in copy mode over them would
// leave them broken, so whatever redraws points lifts them first and puts them back afterwards
// (DrawBeneath).
class PositionMarkers {
public:
    PositionMarkers(const ViewState& view, MapDrawing& map, const bool& crosshairShown,
                    const bool& realTimeRunning, PixelPoint& crossPos)
        : view_(view), map_(map), crosshairShown_(crosshairShown), realTimeRunning_(realTimeRunning),
          crossPos_(crossPos) {}

    // The live position's figure, drawn by the real-time plot; nil while there is none.
    void SetLiveMarker(MapFigure* live) { live_ = live; }
    // The profile's mark, which draws itself only while it is shown.
    void SetProfileCursor(MapFigure* cursor) { profileCursor_ = cursor; }

    // Moves the mouse crosshair to `at`: taken off at CrossPos, drawn again at `at`. Only while
    // the crosshair is on and no real-time plot runs (the live marker then owns the crosshair).
    void MoveCrosshair(PixelPoint at);

    // Draws over the map beneath the markers: they are taken off, `draw` runs, they are put back,
    // all on the picture as it stands.
    void DrawBeneath(const std::function<void(Canvas&)>& draw);

private:
    // Draws the markers once: on the picture they are on, that takes them off.
    void Toggle(Canvas& canvas);
    void DrawMouseCrosshair(Canvas& canvas, PixelPoint at);

    const ViewState& view_;
    MapDrawing& map_;
    const bool& crosshairShown_;
    const bool& realTimeRunning_;
    PixelPoint& crossPos_;
    MapFigure* live_ = nullptr;
    MapFigure* profileCursor_ = nullptr;
};

} // namespace korvane
