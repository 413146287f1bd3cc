#include "core/editing/undo.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/editing/node_seeker.h"
#include "core/model/styled_object.h"

namespace korvane {

namespace {

using Node = TPointList<TGpsPoint>::Node;

// Replays undo records, each into the change that redo needs to take it forward again.
class Replay {
public:
    Replay(DocumentModel& model, const StyleSource& styles, std::int32_t& markedCount)
        : model_(model), styles_(styles), markedCount_(markedCount), seeker_(model.PointList()) {}

    bool objectRecreated = false;
    std::vector<std::uint16_t> touchedObjectIds;

    RedoAction Run(const UndoRecord& record) {
        return std::visit([this](const auto& change) { return Back(change); }, record.Action);
    }

private:
    void Touch(PointTag tag) {
        const auto id = ObjectIdOfTag(tag);
        if (std::find(touchedObjectIds.begin(), touchedObjectIds.end(), id) == touchedObjectIds.end()) {
            touchedObjectIds.push_back(id);
        }
    }

    RedoAction Back(const InsertedPoint& change) {
        Node* const node = seeker_.At(change.position);
        if (node == nullptr) {
            return {};
        }
        Touch(node->Item().ObjectTag);
        if (node->Item().Marked != 0) {
            --markedCount_;
        }
        Node* const next = node->Next();
        ReinsertedPoint forward{change.position, model_.PointList().RemoveNode(node)};
        if (next != nullptr) {
            seeker_.Remember(next, change.position);
        } else {
            seeker_.Forget();
        }
        return forward;
    }

    // The inverse of the successor rule: the point now at the position will follow the one put
    // back. When both begin a segment of the same object, the follower continues the segment
    // again; a record kept apart (digit 4) begins its own segment again.
    RedoAction Back(const RemovedPoint& change) {
        Node* const follower = seeker_.At(change.position);
        PointTag tag = change.point.ObjectTag;
        // Digit 4 belongs to copies only: put back into the list it is the segment start it stands for.
        if (tag % 10 == kSegmentStartKeptApart) {
            tag = WithSegmentDigit(tag, kSegmentStart);
        }
        TGpsPoint point = change.point;
        point.ObjectTag = tag;
        Node* const inserted = model_.InsertPointBefore(point, follower);
        if (inserted == nullptr) {
            seeker_.Forget();
            return {};
        }
        Touch(tag);
        RemovedAgain forward{change.position, std::nullopt};
        if (follower != nullptr && ObjectIdOfTag(follower->Item().ObjectTag) == ObjectIdOfTag(tag) &&
            BeginsSegment(follower->Item().ObjectTag) && BeginsSegment(change.point.ObjectTag)) {
            forward.followerTag = follower->Item().ObjectTag;
            follower->Item().ObjectTag = WithSegmentDigit(follower->Item().ObjectTag, kSegmentContinues);
        }
        seeker_.Remember(inserted, follower != nullptr ? change.position : model_.PointCount() - 1);
        return forward;
    }

    RedoAction Back(const LostSegmentStart& change) { return SetDigit(change.position, kSegmentStart); }
    RedoAction Back(const GainedSegmentStart& change) { return SetDigit(change.position, kSegmentContinues); }

    RedoAction SetDigit(std::int32_t position, int digit) {
        Node* const node = seeker_.At(position);
        if (node == nullptr) {
            return {};
        }
        const RestoredTag forward{position, node->Item().ObjectTag};
        node->Item().ObjectTag = WithSegmentDigit(node->Item().ObjectTag, digit);
        Touch(node->Item().ObjectTag);
        return forward;
    }

    // The move that takes the moved run back, and as its inverse the move that takes it forward
    // again: a run of n points that went forward before index `before` now lies just before it,
    // one that went back lies at `before`.
    RedoAction Back(const MovedRun& change) {
        const int count = model_.PointCount();
        Node* const first = seeker_.At(change.first);
        Node* const stop = seeker_.At(change.stop);
        Node* const before = seeker_.At(change.before);
        seeker_.Forget();
        if (first == nullptr) {
            return {};
        }
        const std::int32_t stopIndex = stop != nullptr ? change.stop : count;
        const std::int32_t beforeIndex = before != nullptr ? change.before : count;
        const std::int32_t length = stopIndex - change.first;
        TouchRun(first, stop);
        model_.PointList().MoveRunBefore(first, stop, before);
        if (length <= 0) {
            return {};
        }
        if (beforeIndex > stopIndex) {
            return MovedRun{beforeIndex - length, beforeIndex, change.first};
        }
        if (beforeIndex < change.first) {
            return MovedRun{beforeIndex, beforeIndex + length, stopIndex};
        }
        return {}; // a move before a point of the run itself or its stop, which no action records
    }

    // Reversing the run in place is its own inverse.
    RedoAction Back(const ReversedRun& change) {
        Node* const anchor = seeker_.At(change.first);
        Node* const last = seeker_.At(change.last);
        seeker_.Forget();
        if (anchor == nullptr || last == nullptr) {
            return {};
        }
        TouchRun(anchor, last->Next());
        model_.PointList().ReverseRunBefore(anchor, last);
        return change;
    }

    // The nodes from `first` up to, not including, `stop` (nil: the end of the list).
    void TouchRun(const Node* first, const Node* stop) {
        for (const Node* node = first; node != nullptr && node != stop; node = node->Next()) {
            Touch(node->Item().ObjectTag);
        }
    }

    // Its points come back through the other records of the same step.
    RedoAction Back(const RemovedObject& change) {
        const auto kind = static_cast<int>(change.kind) <= static_cast<int>(MapObjectKind::Route)
                              ? change.kind
                              : MapObjectKind::Combined;
        TMapObject fields = StyledObject(styles_, kind, change.lineStyleIndex, change.waypointStyleIndex);
        fields.FileName = change.fileName;
        fields.ObjectId = static_cast<std::uint16_t>(change.objectId);
        // Loaded files carry their absolute path; objects never saved carry a bare NONAME name.
        fields.Unnamed = change.fileName.find('/') == std::string::npos;
        model_.ObjectList.AppendObject(fields);
        objectRecreated = true;
        Touch(static_cast<PointTag>(change.objectId));
        return DroppedObject{change.objectId};
    }

    DocumentModel& model_;
    const StyleSource& styles_;
    std::int32_t& markedCount_;
    NodeSeeker<TGpsPoint> seeker_;
};

// What redo gives back around the points: the objects' modified flags, the current object and
// the marks, as they are before the undo.
RedoStep StateBeforeUndo(const DocumentModel& model, std::int32_t markedCount) {
    RedoStep step;
    for (const TMapObject& object : model.ObjectList) {
        step.modifiedFlags.emplace_back(object.ObjectId, object.Modified);
    }
    if (const TMapObject* current = model.ObjectList.CurrentObject()) {
        step.currentObjectId = current->ObjectId;
    }
    if (markedCount > 0) {
        std::int32_t index = 0;
        for (const TGpsPoint& point : model.PointList()) {
            if (point.Marked != 0) {
                step.markedPositions.push_back(index);
            }
            ++index;
        }
    }
    return step;
}

} // namespace

UndoOutcome Undo(DocumentModel& model, const StyleSource& styles, std::int32_t& markedCount) {
    UndoOutcome outcome;
    if (model.UndoCount() == 0 || model.UndoStep == 0) {
        return outcome;
    }
    outcome.replayed = true;
    const std::int32_t step = model.UndoStep - 1;
    // Without the memory to keep the step for redo, the undo goes on and redo is not offered.
    std::optional<RedoStep> redo;
    try {
        redo = StateBeforeUndo(model, markedCount);
    } catch (const std::bad_alloc&) {
    }
    Replay replay(model, styles, markedCount);
    auto& undo = model.UndoList();
    while (undo.Tail() != nullptr && undo.Tail()->Item().Step == step) {
        UndoRecord record = undo.RemoveNode(undo.Tail());
        RedoAction forward = replay.Run(record);
        if (redo) {
            try {
                redo->changes.push_back({std::move(record), std::move(forward)});
            } catch (const std::bad_alloc&) {
                redo.reset();
            }
        }
    }
    undo.ResetCursor();
    --model.UndoStep;
    model.PointList().RecomputeTail();
    model.PointList().ResetCursor();
    try {
        if (redo) {
            model.RedoList().push_back(std::move(*redo));
        }
    } catch (const std::bad_alloc&) {
        redo.reset();
    }
    if (!redo) {
        model.ClearRedo();
    }
    outcome.objectRecreated = replay.objectRecreated;
    outcome.touchedObjectIds = std::move(replay.touchedObjectIds);
    return outcome;
}

} // namespace korvane
