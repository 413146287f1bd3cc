/*
 * Deletes the selected points from the document's point list: either the marked points or the
 * points of one object. The bool overload opens an UndoStepScope when asked and passes it to the
 * pointer overload, which walks the list nodes once and records each removal into that step.
 * SelectedCount uses the same selection test, so it predicts how many points the walk removes.
 */
#include "core/model/delete_points.h"

#include "core/model/successor_rule.h"

namespace korvane {

namespace {

// With kEveryObjectId only Marked counts. Otherwise the segment digit is dropped before comparing,
// so tags 3450 and 3451 both match filter 3450.
bool IsSelected(const TGpsPoint& point, int filter) {
    return filter == kEveryObjectId ? point.Marked != 0
                                    : ObjectIdOfTag(point.ObjectTag) == static_cast<std::uint32_t>(filter);
}

} // namespace

int SelectedCount(const DocumentModel& model, int filter) {
    int count = 0;
    for (const TGpsPoint& point : model.PointList()) {
        count += IsSelected(point, filter) ? 1 : 0;
    }
    return count;
}

int DeletePoints(DocumentModel& model, bool recordUndo, int filter) {
    if (!recordUndo) {
        return DeletePoints(model, nullptr, filter);
    }
    // The scope lives until the call returns, so every removal of this call records under the one
    // step.
    UndoStepScope step(model, 0);
    return DeletePoints(model, &step, filter);
}

int DeletePoints(DocumentModel& model, UndoStepScope* step, int filter) {
    auto& points = model.PointList();
    int removed = 0;
    int index = 0;
    // Walking the nodes keeps the pass linear; each removed point's record carries the index it
    // had at that moment, as undo expects.
    for (auto* node = points.Head(); node != nullptr;) {
        // This is read before RemoveNode so that the walk can go on past the node being removed.
        auto* next = node->Next();
        TGpsPoint& point = node->Item();
        // Only kept points advance index, so it equals the point's current position. With five
        // points where those at 2 and 3 are selected, both removals record index 2.
        if (!IsSelected(point, filter)) {
            ++index;
        } else {
            // The rule runs while the point is still linked, with its successor or nullptr at the
            // tail.
            ApplySuccessorRule(point, next != nullptr ? &next->Item() : nullptr);
            if (step != nullptr) {
                step->Record(RemovedPoint{index, point});
            }
            points.RemoveNode(node);
            ++removed;
        }
        node = next;
    }
    points.ResetCursor();
    return removed;
}

} // namespace korvane
