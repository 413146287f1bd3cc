#pragma once

#include "core/view/canvas.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/view_state.h"

namespace korvane {

// The map's mark of the point under the mouse in the profile: two nested squares around the
// point, in not-xor like every figure that lives on the map between paints, so that drawing it
// again where it stands takes it off. Every paint of the map draws it again while it is shown.
class ProfileCursor final : public MapFigure {
public:
    static constexpr int kInnerRadius = 6;

    ProfileCursor(const ViewState& view, MapDrawing& map) : view_(view), map_(map) {}

    void Repaint(Canvas& canvas) override;

    // Takes the mark off where it stood and puts it at `position`.
    void Place(MapPosition position);
    // Takes the mark off the map; nothing when none is shown.
    void Remove();

    bool Shown() const { return shown_; }
    MapPosition Position() const { return position_; }

private:
    const ViewState& view_;
    MapDrawing& map_;
    bool shown_ = false;
    MapPosition position_;
};

} // namespace korvane
