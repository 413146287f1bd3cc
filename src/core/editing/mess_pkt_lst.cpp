/*
 * Stores the vertices of a measurement, rounded to 6-byte real precision, and draws the legs
 * between them with a not-xor pen. DrawAll walks consecutive vertex pairs. DrawSegment chooses a
 * straight pixel line or a great-circle polyline by the view's scale number.
 */
#include "core/editing/mess_pkt_lst.h"

#include "core/base/real48.h"
#include "core/geodesy/great_circle.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

constexpr Pen kLegPen{kBlack, 1, PenMode::NotXor};

} // namespace

void TMessPktLst::Add(MapPosition position, double legDistance) {
    // This is the same rounding the measuring tool applies to its own positions, so a leg drawn
    // from stored vertices falls on the same pixels as the rubber line drawn earlier.
    vertices_.push_back({RoundReal48(position.lon), RoundReal48(position.lat)});
    total_ = RoundReal48(total_ + legDistance);
}

void TMessPktLst::DrawSegment(Canvas& canvas, MapPosition from, MapPosition to) const {
    if (view_.ScaleNumber < kGreatCircleScale) {
        canvas.Line(MapToPixel(view_, from.lon, from.lat), MapToPixel(view_, to.lon, to.lat), kLegPen);
        return;
    }
    const GreatCirclePolyline path = GreatCirclePath(from.lat, from.lon, to.lat, to.lon);
    std::vector<LineSegment> lines;
    PixelPoint pen = MapToPixel(view_, path[0].longitude, path[0].latitude);
    for (std::size_t index = 1; index < path.size(); ++index) {
        const PixelPoint next = MapToPixel(view_, path[index].longitude, path[index].latitude);
        // A piece whose penUp is nonzero is not drawn, but the pen still moves to its end, which
        // leaves a gap in the path.
        if (path[index].penUp == 0) {
            lines.push_back({pen, next});
        }
        pen = next;
    }
    canvas.Lines(lines, kLegPen);
}

void TMessPktLst::DrawAll(Canvas& canvas) const {
    // Begins at 1, so one vertex draws nothing and n vertices draw n - 1 legs.
    for (std::size_t index = 1; index < vertices_.size(); ++index) {
        DrawSegment(canvas, vertices_[index - 1], vertices_[index]);
    }
}

void TMessPktLst::Clear() {
    vertices_.clear();
    total_ = 0.0;
}

} // namespace korvane
