/*
 * Passes a segment's start on when its first point is removed: the next point of the same object
 * inherits it, or else the leaving point is marked to stay apart.
 */
#include "core/model/successor_rule.h"

namespace korvane {

void ApplySuccessorRule(TGpsPoint& leaving, TGpsPoint* successor) {
    if (!BeginsSegment(leaving.ObjectTag)) {
        return;
    }
    // A successor that already begins a segment, or belongs to another object, does not continue
    // this one.
    const bool continued = successor != nullptr &&
                           ObjectIdOfTag(successor->ObjectTag) == ObjectIdOfTag(leaving.ObjectTag) &&
                           !BeginsSegment(successor->ObjectTag);
    if (continued) {
        successor->ObjectTag = WithSegmentDigit(successor->ObjectTag, kSegmentStart);
    } else {
        leaving.ObjectTag = WithSegmentDigit(leaving.ObjectTag, kSegmentStartKeptApart);
    }
}

} // namespace korvane
