#pragma once

#include <optional>

#include "core/editing/distance_result.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"

namespace korvane {

// The distance between the first two marked points of the point list: the great circle from
// the first to the second with its course (a course that shows as 360° counts as 0), and the
// length of the track between them when both lie on one unbroken track segment (0 otherwise:
// a segment starts between them, or either end or a point between them is a waypoint).
// Nothing when fewer than two points are marked.
std::optional<DistanceResult> MarkedPointsDistance(const DocumentModel& model, const TDatumRecord& datum);

} // namespace korvane
