#pragma once

#include "core/model/gps_point.h"

namespace korvane {

// Keeps segments whole when `leaving` is about to be taken out of the point list and
// `successor` (nullptr when there is none) is the point after it. When `leaving` begins a
// segment and the successor belongs to the same object: a successor that continued the segment
// becomes its new start; a successor that begins its own segment leaves `leaving` with digit 4,
// so that putting `leaving` back (undo, paste) keeps the two segments apart.
void ApplySuccessorRule(TGpsPoint& leaving, TGpsPoint* successor);

} // namespace korvane
