#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/model/document_model.h"

namespace korvane {

// What the map painter reads of one point; a waypoint's identifier is kept beside the points.
struct GeometryPoint {
    double lon = 0.0;
    double lat = 0.0;
    std::uint32_t ident = 0;     // a waypoint's index into PointGeometry::Idents
    std::uint16_t ObjectTag = 0; // object ids end at kLastObjectId, so a tag fits 16 bits here
    char Kind = kTrackPointKind;
    bool marked = false;
};

// Consecutive points of one object and one kind, at most PointGeometry::kRunLength of them,
// with the box of their positions: a run whose box lies off screen can be passed over whole.
struct PointRun {
    std::size_t first = 0;
    std::size_t end = 0; // one past the last
    std::uint16_t objectId = 0;
    char Kind = kTrackPointKind;
    double west = 0.0;
    double east = 0.0;
    double south = 0.0;
    double north = 0.0;
};

// A copy of PointList in one block of memory, in list order, cut into runs. A paint of a
// million points cannot afford to follow a million list nodes; this copy is brought up to date
// before each paint, from the appended points alone when the list has only grown.
class PointGeometry {
public:
    static constexpr std::size_t kRunLength = 64;

    // Copies the points again when the model's points changed since the last call.
    void Refresh(const DocumentModel& model);

    std::span<const GeometryPoint> Points() const { return points_; }
    std::span<const PointRun> Runs() const { return runs_; }
    std::string_view Ident(const GeometryPoint& waypoint) const { return idents_[waypoint.ident].view(); }

private:
    void Append(const TPointList<TGpsPoint>::Node* from);

    std::vector<GeometryPoint> points_;
    std::vector<PointRun> runs_;
    std::vector<FixedString<10>> idents_;
    const TPointList<TGpsPoint>::Node* tail_ = nullptr; // the last node copied
    std::uint64_t revision_ = 0;
    std::int32_t markedCount_ = 0;
    bool filled_ = false;
};

} // namespace korvane
