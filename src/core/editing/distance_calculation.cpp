/*
 * Finds the first marked point, then walks forward one link at a time, adding up the link lengths
 * until it reaches the next marked point. There it returns the direct great circle from the first
 * marked point together with the summed path.
 */
#include "core/editing/distance_calculation.h"

#include "core/geodesy/distance_course_text.h"
#include "core/geodesy/geo_distance.h"

namespace korvane {

std::optional<DistanceResult> MarkedPointsDistance(const DocumentModel& model, const TDatumRecord& datum) {
    const auto* node = model.PointList().Head();
    while (node != nullptr && node->Item().Marked == 0) {
        node = node->Next();
    }
    if (node == nullptr) {
        return std::nullopt;
    }
    const TGpsPoint& first = node->Item();
    double pathLength = 0.0;
    // Once set, broken stays set for the rest of the walk, so any segment start or waypoint on the
    // way makes the path length 0, never a partial sum.
    bool broken = false;
    // Example: with points 2 and 5 marked, the links 2–3, 3–4 and 4–5 are added up; if point 4
    // begins a segment, the link 3–4 zeroes the sum and it stays 0.
    for (const auto* step = node; step->Next() != nullptr; step = step->Next()) {
        const TGpsPoint& from = step->Item();
        const TGpsPoint& to = step->Next()->Item();
        broken =
            broken || BeginsSegment(to.ObjectTag) || from.Kind == kWaypointKind || to.Kind == kWaypointKind;
        pathLength =
            broken
                ? 0.0
                : pathLength + GeoDistance(from.Lat, from.Lon, to.Lat, to.Lon, datum.Da, datum.Df).distance;
        if (to.Marked != 0) {
            const DistanceAndCourse direct =
                GeoDistance(first.Lat, first.Lon, to.Lat, to.Lon, datum.Da, datum.Df);
            return DistanceResult{{first.Lon, first.Lat},
                                  {to.Lon, to.Lat},
                                  direct.distance,
                                  pathLength,
                                  ShownCourse(direct.course)};
        }
    }
    // Reached when no second marked point follows the first, because the walk ran off the end of
    // the list.
    return std::nullopt;
}

} // namespace korvane
