#pragma once

#include <vector>

#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

// The vertices of one measurement, as map positions, so that the measurement survives zooming
// and scrolling, and the running sum of its legs.
//
// Legs are drawn in not-xor, so drawing a leg again takes it off the map. On a map of scale
// 1:500 000 or smaller a leg is drawn as the great circle between its ends; on larger scales
// as the straight line between their pixels.
class TMessPktLst {
public:
    explicit TMessPktLst(const ViewState& view) : view_(view) {}

    // A further vertex at `position`, and the length of the leg that ends there (metres).
    void Add(MapPosition position, double legDistance);
    // Draws the leg between two positions in not-xor.
    void DrawSegment(Canvas& canvas, MapPosition from, MapPosition to) const;
    // Draws every leg.
    void DrawAll(Canvas& canvas) const;
    // Forgets the vertices without drawing.
    void Clear();

    double Total() const { return total_; }
    bool Empty() const { return vertices_.empty(); }

private:
    const ViewState& view_;
    std::vector<MapPosition> vertices_; // oldest first
    double total_ = 0.0;                // metres, as a 6-byte real
};

// Legs of maps at this scale number or above are drawn as great circles.
inline constexpr double kGreatCircleScale = 500000.0;

} // namespace korvane
