/*
 * Replays one redo step by walking its changes from last to first. A Forward visitor applies each
 * change to the point list through a NodeSeeker that finds nodes by position, and each change's
 * undo record goes back into the undo history. Afterwards the list's tail and cursors are reset,
 * the modified flags and the current object are restored, and the marks are rebuilt from stored
 * positions.
 */
#include "core/editing/redo.h"

#include <utility>

#include "core/editing/marking.h"
#include "core/editing/node_seeker.h"

namespace korvane {

namespace {

using Node = TPointList<TGpsPoint>::Node;

// Applies the changes that take undone records forward again, in the order the action wrote
// them, so that each finds the list as the action left it for that record.
class Forward {
public:
    Forward(DocumentModel& model, std::int32_t& markedCount)
        : model_(model), markedCount_(markedCount), seeker_(model.PointList()) {}

    // False when memory ran out.
    bool Run(const RedoAction& change) {
        return std::visit([this](const auto& alternative) { return Apply(alternative); }, change);
    }

private:
    bool Apply(std::monostate) { return true; }

    // Inserts before the node now at `position`, or at the end when there is none; an appended
    // node is remembered at PointCount-1, e.g. at 4 after appending to four points.
    bool Apply(const ReinsertedPoint& change) {
        Node* const follower = seeker_.At(change.position);
        Node* const inserted = model_.InsertPointBefore(change.point, follower);
        if (inserted == nullptr) {
            return false;
        }
        seeker_.Remember(inserted, follower != nullptr ? change.position : model_.PointCount() - 1);
        return true;
    }

    // A position past the end counts as already removed. The node's mark leaves markedCount with
    // it, and its follower, now at `position`, is remembered and takes the tag the change carries.
    bool Apply(const RemovedAgain& change) {
        Node* const node = seeker_.At(change.position);
        if (node == nullptr) {
            return true;
        }
        if (node->Item().Marked != 0) {
            --markedCount_;
        }
        Node* const next = node->Next();
        model_.PointList().RemoveNode(node);
        if (next == nullptr) {
            seeker_.Forget();
            return true;
        }
        seeker_.Remember(next, change.position);
        if (change.followerTag) {
            next->Item().ObjectTag = *change.followerTag;
        }
        return true;
    }

    bool Apply(const RestoredTag& change) {
        if (Node* const node = seeker_.At(change.position)) {
            node->Item().ObjectTag = change.tag;
        }
        return true;
    }

    bool Apply(const MovedRun& change) {
        Node* const first = seeker_.At(change.first);
        Node* const stop = seeker_.At(change.stop);
        Node* const before = seeker_.At(change.before);
        // Forgotten because moving the run changes which node stands at each position.
        seeker_.Forget();
        model_.PointList().MoveRunBefore(first, stop, before);
        return true;
    }

    bool Apply(const ReversedRun& change) {
        Node* const anchor = seeker_.At(change.first);
        Node* const last = seeker_.At(change.last);
        seeker_.Forget();
        if (anchor != nullptr && last != nullptr) {
            model_.PointList().ReverseRunBefore(anchor, last);
        }
        return true;
    }

    bool Apply(const DroppedObject& change) {
        auto& objects = model_.ObjectList;
        objects.RemoveObjectAt(
            objects.IndexOf(objects.FindObjectById(static_cast<std::uint16_t>(change.objectId))));
        return true;
    }

    DocumentModel& model_;
    std::int32_t& markedCount_;
    NodeSeeker<TGpsPoint> seeker_;
};

void RestoreObjects(DocumentModel& model, const RedoStep& step) {
    for (const auto& [id, modified] : step.modifiedFlags) {
        if (TMapObject* object = model.ObjectList.FindObjectById(static_cast<std::uint16_t>(id))) {
            object->Modified = modified;
        }
    }
    if (step.currentObjectId) {
        if (TMapObject* current =
                model.ObjectList.FindObjectById(static_cast<std::uint16_t>(*step.currentObjectId))) {
            model.ObjectList.SetCurrentObject(current);
        }
    }
}

// Positions are matched in one pass along the list, so only an ascending sequence marks them all;
// e.g. {1, 3} on four points marks the second and fourth.
void RestoreMarks(DocumentModel& model, const RedoStep& step, std::int32_t& markedCount) {
    if (markedCount > 0) {
        UnmarkAllPoints(model, markedCount);
    }
    auto position = step.markedPositions.begin();
    std::int32_t index = 0;
    for (TGpsPoint& point : model.PointList()) {
        if (position == step.markedPositions.end()) {
            break;
        }
        if (*position == index) {
            point.Marked = 1;
            ++markedCount;
            ++position;
        }
        ++index;
    }
}

} // namespace

bool Redo(DocumentModel& model, std::int32_t& markedCount) {
    auto& redoList = model.RedoList();
    if (redoList.empty()) {
        return false;
    }
    // The step leaves the redo list before the replay starts, so it is gone even when the replay
    // fails.
    RedoStep step = std::move(redoList.back());
    redoList.pop_back();
    Forward forward(model, markedCount);
    bool complete = true;
    for (auto change = step.changes.rbegin(); change != step.changes.rend() && complete; ++change) {
        // The loop stops at the first failure: an insertion without memory, or an undo record that
        // cannot be appended.
        complete = forward.Run(change->forward) && model.AppendUndo(std::move(change->record.Action));
    }
    model.PointList().RecomputeTail();
    model.PointList().ResetCursor();
    model.UndoList().ResetCursor();
    if (complete) {
        ++model.UndoStep;
    } else {
        // After a partial replay the history no longer matches the list.
        model.ClearUndo();
    }
    RestoreObjects(model, step);
    RestoreMarks(model, step, markedCount);
    return true;
}

} // namespace korvane
