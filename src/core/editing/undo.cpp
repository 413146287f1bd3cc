#include "core/editing/undo.h"

#include <algorithm>
#include <utility>

#include "core/editing/node_seeker.h"
#include "core/model/styled_object.h"

namespace korvane {

namespace {

using Node = TPointList<TGpsPoint>::Node;

class Replay {
public:
    Replay(DocumentModel& model, const StyleSource& styles, std::int32_t& markedCount)
        : model_(model), styles_(styles), markedCount_(markedCount), seeker_(model.PointList()) {}

    bool objectRecreated = false;
    std::vector<std::uint16_t> touchedObjectIds;

    void Run(const TEditRecord& record) {
        switch (record.Op) {
        case EditOp::PointInserted:
            RemoveInserted(record.Position);
            break;
        case EditOp::PointRemoved:
            InsertRemoved(record);
            break;
        case EditOp::SegmentStartLost:
            SetDigit(record.Position, kSegmentStart);
            break;
        case EditOp::SegmentStartGained:
            SetDigit(record.Position, kSegmentContinues);
            break;
        case EditOp::RunMoved:
            MoveBack(record);
            break;
        case EditOp::RunReversed:
            ReverseBack(record);
            break;
        case EditOp::ObjectRemoved:
            RecreateObject(record);
            break;
        case EditOp::Clipboard:
            break;
        }
    }

private:
    void Touch(std::uint32_t tag) {
        const std::uint16_t id = ObjectIdOfTag(tag);
        if (std::find(touchedObjectIds.begin(), touchedObjectIds.end(), id) == touchedObjectIds.end()) {
            touchedObjectIds.push_back(id);
        }
    }

    void RemoveInserted(int position) {
        Node* const node = seeker_.At(position);
        if (node == nullptr) {
            return;
        }
        Touch(node->Item().ObjectTag);
        if (node->Item().Marked != 0) {
            --markedCount_;
        }
        Node* const next = node->Next();
        model_.PointList().RemoveNode(node);
        if (next != nullptr) {
            seeker_.Remember(next, position);
        } else {
            seeker_.Forget();
        }
    }

    // The inverse of the successor rule: the point now at the position will follow the one put
    // back. When both begin a segment of the same object, the follower continues the segment
    // again; a record kept apart (digit 4) begins its own segment again.
    void InsertRemoved(const TEditRecord& record) {
        Node* const follower = seeker_.At(record.Position);
        std::uint32_t tag = record.ObjectTag;
        if (follower != nullptr && ObjectIdOfTag(follower->Item().ObjectTag) == ObjectIdOfTag(tag) &&
            BeginsSegment(follower->Item().ObjectTag)) {
            if (BeginsSegment(tag)) {
                follower->Item().ObjectTag = WithSegmentDigit(follower->Item().ObjectTag, kSegmentContinues);
            }
        }
        // Digit 4 belongs to copies only: put back into the list it is the segment start it stands for.
        if (tag % 10 == kSegmentStartKeptApart) {
            tag = WithSegmentDigit(tag, kSegmentStart);
        }
        Node* const inserted = model_.InsertPointBefore(PointOf(record, tag), follower);
        if (inserted == nullptr) {
            seeker_.Forget();
            return;
        }
        Touch(tag);
        seeker_.Remember(inserted, follower != nullptr ? record.Position : model_.PointCount() - 1);
    }

    void SetDigit(int position, int digit) {
        if (Node* const node = seeker_.At(position)) {
            node->Item().ObjectTag = WithSegmentDigit(node->Item().ObjectTag, digit);
            Touch(node->Item().ObjectTag);
        }
    }

    // Lon and Lat carry the indexes of the moved run's first node and of the node after it.
    void MoveBack(const TEditRecord& record) {
        Node* const first = seeker_.At(static_cast<int>(record.Lon));
        Node* const stop = seeker_.At(static_cast<int>(record.Lat));
        Node* const before = seeker_.At(record.Position);
        seeker_.Forget();
        if (first != nullptr) {
            TouchRun(first, stop);
            model_.PointList().MoveRunBefore(first, stop, before);
        }
    }

    // DateTime carries the index of the reversed run's first node, Position that of its last.
    void ReverseBack(const TEditRecord& record) {
        Node* const anchor = seeker_.At(static_cast<int>(record.DateTime));
        Node* const last = seeker_.At(record.Position);
        seeker_.Forget();
        if (anchor != nullptr && last != nullptr) {
            TouchRun(anchor, last->Next());
            model_.PointList().ReverseRunBefore(anchor, last);
        }
    }

    // The nodes from `first` up to, not including, `stop` (nil: the end of the list).
    void TouchRun(const Node* first, const Node* stop) {
        for (const Node* node = first; node != nullptr && node != stop; node = node->Next()) {
            Touch(node->Item().ObjectTag);
        }
    }

    // The record describes the object: its style numbers in Lon and Lat, its kind in Alt, its
    // file name in FileName and its id in ObjectTag. Its points come back through the other
    // records of the same step.
    void RecreateObject(const TEditRecord& record) {
        const auto kind = record.Alt >= 0 && record.Alt <= static_cast<int>(MapObjectKind::Route)
                              ? static_cast<MapObjectKind>(record.Alt)
                              : MapObjectKind::Combined;
        TMapObject fields =
            StyledObject(styles_, kind, static_cast<int>(record.Lon), static_cast<int>(record.Lat));
        fields.FileName = record.FileName;
        fields.ObjectId = record.ObjectTag;
        // Loaded files carry their absolute path; objects never saved carry a bare NONAME name.
        fields.Unnamed = record.FileName.find('/') == std::string::npos;
        model_.ObjectList.AppendObject(fields);
        objectRecreated = true;
        Touch(record.ObjectTag);
    }

    DocumentModel& model_;
    const StyleSource& styles_;
    std::int32_t& markedCount_;
    NodeSeeker<TGpsPoint> seeker_;
};

} // namespace

UndoOutcome Undo(DocumentModel& model, const StyleSource& styles, std::int32_t& markedCount) {
    UndoOutcome outcome;
    if (model.UndoCount() == 0 || model.UndoStep == 0) {
        return outcome;
    }
    outcome.replayed = true;
    const std::int32_t step = model.UndoStep - 1;
    Replay replay(model, styles, markedCount);
    auto& undo = model.UndoList();
    while (undo.Tail() != nullptr && undo.Tail()->Item().Step == step) {
        const TEditRecord record = undo.RemoveNode(undo.Tail());
        replay.Run(record);
    }
    undo.ResetCursor();
    --model.UndoStep;
    model.PointList().RecomputeTail();
    model.PointList().ResetCursor();
    outcome.objectRecreated = replay.objectRecreated;
    outcome.touchedObjectIds = std::move(replay.touchedObjectIds);
    return outcome;
}

} // namespace korvane
