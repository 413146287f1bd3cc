#pragma once

#include "core/model/gps_point.h"

namespace korvane {

// Keeps segments whole when `leaving` is about to be taken out of the point list and
// `successor` (nullptr when there is none) is the point after it. When `leaving` begins a
// segment: a successor of the same object that continued the segment becomes its new start;
// otherwise the segment did not go on after `leaving`, which then leaves with digit 4, so that
// putting it back (undo, paste) keeps it apart from whatever follows it then. That holds also
// when no point of its object followed it: points added at the end of the list later, or pasted
// after it, must not be joined to it.
void ApplySuccessorRule(TGpsPoint& leaving, TGpsPoint* successor);

} // namespace korvane
