#include "core/model/successor_rule.h"

namespace korvane {

void ApplySuccessorRule(TGpsPoint& leaving, TGpsPoint* successor) {
    if (!BeginsSegment(leaving.ObjectTag) || successor == nullptr ||
        ObjectIdOfTag(successor->ObjectTag) != ObjectIdOfTag(leaving.ObjectTag)) {
        return;
    }
    if (BeginsSegment(successor->ObjectTag)) {
        leaving.ObjectTag = WithSegmentDigit(leaving.ObjectTag, kSegmentStartKeptApart);
    } else {
        successor->ObjectTag = WithSegmentDigit(successor->ObjectTag, kSegmentStart);
    }
}

} // namespace korvane
