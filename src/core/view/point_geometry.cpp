/*
 * Keeps a flat copy of the model's point list that is either rebuilt whole or extended at its
 * tail. Refresh compares the model's point revision, marked count and list length with those of
 * the last copy. When only the length has grown, Append continues after the remembered tail node.
 * Otherwise the points, runs and idents are cleared and refilled from the head.
 */
#include "core/view/point_geometry.h"

#include <algorithm>

namespace korvane {

void PointGeometry::Refresh(const DocumentModel& model) {
    const TPointList<TGpsPoint>& list = model.PointList();
    // A longer list with the same revision and marked count counts as grown, so only its new nodes
    // are copied.
    const bool unchanged = filled_ && model.PointRevision() == revision_ &&
                           model.MarkedCount == markedCount_ &&
                           static_cast<std::size_t>(list.Count()) >= points_.size();
    if (unchanged && static_cast<std::size_t>(list.Count()) == points_.size()) {
        return;
    }
    // A null tail means no node was copied yet, so the copy starts again at the head.
    if (unchanged && tail_ != nullptr) {
        Append(tail_->Next());
    } else {
        points_.clear();
        runs_.clear();
        idents_.clear();
        Append(list.Head());
    }
    revision_ = model.PointRevision();
    markedCount_ = model.MarkedCount;
    filled_ = true;
}

void PointGeometry::Append(const TPointList<TGpsPoint>::Node* from) {
    for (const TPointList<TGpsPoint>::Node* node = from; node != nullptr; node = node->Next()) {
        const TGpsPoint& point = node->Item();
        const std::uint16_t objectId = ObjectIdOfTag(point.ObjectTag);
        // A run ends on a change of object or kind, or after kRunLength points; the new run's box
        // starts at this point.
        if (runs_.empty() || runs_.back().objectId != objectId || runs_.back().Kind != point.Kind ||
            runs_.back().end - runs_.back().first == kRunLength) {
            runs_.push_back({points_.size(), points_.size(), objectId, point.Kind, point.Lon, point.Lon,
                             point.Lat, point.Lat});
        }
        PointRun& run = runs_.back();
        run.west = std::min(run.west, point.Lon);
        run.east = std::max(run.east, point.Lon);
        run.south = std::min(run.south, point.Lat);
        run.north = std::max(run.north, point.Lat);
        ++run.end;
        std::uint32_t ident = 0;
        // Only waypoints take a slot in idents_; other points keep ident 0.
        if (point.Kind == kWaypointKind) {
            ident = static_cast<std::uint32_t>(idents_.size());
            idents_.push_back(point.Ident);
        }
        points_.push_back({point.Lon, point.Lat, ident, static_cast<std::uint16_t>(point.ObjectTag),
                           point.Kind, point.Marked != 0});
        tail_ = node;
    }
}

} // namespace korvane
