#pragma once

#include <cstddef>
#include <vector>

#include "core/view/canvas.h"
#include "core/view/crosshair.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/view_state.h"

namespace korvane {

// The live position on the map while the real-time plot runs: the crosshair across the map
// with the error circle and the course arrow, at the last fix that lay inside the map. It is
// drawn in not-xor, so drawing it again where it stands takes it off; every paint of the map
// draws it again, at the fix's pixel at the zoom of that paint.
class LiveMarker final : public MapFigure {
public:
    LiveMarker(const ViewState& view, MapDrawing& map) : view_(view), map_(map) {}

    void Repaint(Canvas& canvas) override;

    // Puts the marker at `fix` with `shape` and draws it.
    void Place(MapPosition fix, LiveMarkerShape shape);
    // Takes the marker off the map and forgets it; nothing when none is shown.
    void Remove();

    bool Shown() const { return shown_; }
    MapPosition Fix() const { return fix_; }
    LiveMarkerShape Shape() const { return shape_; }

private:
    const ViewState& view_;
    MapDrawing& map_;
    bool shown_ = false;
    MapPosition fix_;
    LiveMarkerShape shape_;
};

// The path travelled while the real-time plot runs with path drawing on: a line from fix to
// fix in the current object's track colour, drawn over the map as it comes and again by every
// paint, since the map moves under it at every fix.
class LivePath final : public MapFigure {
public:
    // At most this many legs are kept: a day and more at one fix every three seconds.
    static constexpr std::size_t kMaxLegs = 32767;

    LivePath(const ViewState& view, MapDrawing& map) : view_(view), map_(map) {}

    void Repaint(Canvas& canvas) override;

    // Draws a leg and keeps it.
    void Extend(MapPosition from, MapPosition to, TColor color);
    void Clear() { legs_.clear(); }
    std::size_t LegCount() const { return legs_.size(); }

private:
    struct Leg {
        MapPosition from;
        MapPosition to;
        TColor color;
    };
    void Draw(Canvas& canvas, const Leg& leg) const;

    const ViewState& view_;
    MapDrawing& map_;
    std::vector<Leg> legs_;
};

} // namespace korvane
