#include "core/editing/track_join.h"

#include "core/messages/message_codes.h"

namespace korvane {

namespace {

using Node = TPointList<TGpsPoint>::Node;

constexpr int kMarksNeeded = 2;
// Both marked points starts, with a move: three digits, the reversal and the move.
constexpr int kJoinRecordsAtMost = 5;

bool IsStart(const Node* node) {
    return BeginsSegment(node->Item().ObjectTag);
}

void SetDigit(Node* node, int digit) {
    node->Item().ObjectTag = WithSegmentDigit(node->Item().ObjectTag, digit);
}

// An undo record of a join or split: a track point's record with empty texts and zero reals,
// but for the fields that carry list indexes.
TEditRecord IndexRecord(EditOp op, int position) {
    TEditRecord record;
    record.Kind = kTrackPointKind;
    record.Position = position;
    record.Op = op;
    return record;
}

void RecordDigit(DocumentModel& model, EditOp op, int position) {
    model.AppendUndo(IndexRecord(op, position));
}

void RecordMove(DocumentModel& model, int first, int stop, int position) {
    TEditRecord record = IndexRecord(EditOp::RunMoved, position);
    record.Lon = first;
    record.Lat = stop;
    model.AppendUndo(record);
}

void RecordReverse(DocumentModel& model, int first, int last) {
    TEditRecord record = IndexRecord(EditOp::RunReversed, last);
    record.DateTime = first;
    model.AppendUndo(record);
}

struct MarkedPoint {
    Node* node = nullptr;
    int index = 0;
};

// A marked point with the other end of its segment.
struct SegmentEnd {
    MarkedPoint point;
    bool isStart = false;
    Node* other = nullptr; // the far end of the segment
    int otherIndex = 0;
};

// The far end of the segment of `point`; false when the point lies inside its segment.
bool FindOtherEnd(SegmentEnd& end) {
    Node* node = end.point.node;
    int index = end.point.index;
    end.isStart = IsStart(node);
    if (end.isStart) {
        while (node->Next() != nullptr && !IsStart(node->Next())) {
            node = node->Next();
            ++index;
        }
    } else {
        if (node->Next() != nullptr && !IsStart(node->Next())) {
            return false;
        }
        while (!IsStart(node) && node->Prev() != nullptr) {
            node = node->Prev();
            --index;
        }
    }
    end.other = node;
    end.otherIndex = index;
    return true;
}

// The first two marked points in list order.
bool FindTwoMarked(DocumentModel& model, MarkedPoint& a, MarkedPoint& b) {
    int index = 0;
    int found = 0;
    for (Node* node = model.PointList().Head(); node != nullptr && found < kMarksNeeded;
         node = node->Next(), ++index) {
        if (node->Item().Marked != 0) {
            (found == 0 ? a : b) = {node, index};
            ++found;
        }
    }
    return found == kMarksNeeded;
}

} // namespace

int MessageCodeOf(TrackEditResult result) {
    switch (result) {
    case TrackEditResult::WrongMarkCount:
        return kMsgOnlyTwoPoints;
    case TrackEditResult::CannotSplit:
        return kMsgCannotSplit;
    case TrackEditResult::CannotJoin:
        return kMsgCannotJoin;
    case TrackEditResult::Done:
        break;
    }
    return 0;
}

TrackEditResult SplitTrack(DocumentModel& model, std::int32_t markedCount) {
    if (markedCount != kMarksNeeded) {
        return TrackEditResult::WrongMarkCount;
    }
    MarkedPoint first;
    MarkedPoint second;
    if (!FindTwoMarked(model, first, second)) {
        return TrackEditResult::WrongMarkCount;
    }
    Node* const next = first.node->Next();
    // A second point that begins a segment already has nothing to be split from: recording it
    // would let undo join two segments that were always apart.
    if (first.node->Item().Kind == kWaypointKind || next == nullptr || next != second.node ||
        next->Item().Kind == kWaypointKind || IsStart(next)) {
        return TrackEditResult::CannotSplit;
    }
    model.MakeUndoRoom(1);
    RecordDigit(model, EditOp::SegmentStartGained, second.index);
    ++model.UndoStep;
    SetDigit(next, kSegmentStart);
    return TrackEditResult::Done;
}

TrackEditResult JoinTracks(DocumentModel& model, std::int32_t markedCount) {
    if (markedCount != kMarksNeeded) {
        return TrackEditResult::WrongMarkCount;
    }
    SegmentEnd a;
    SegmentEnd b;
    if (!FindTwoMarked(model, a.point, b.point)) {
        return TrackEditResult::WrongMarkCount;
    }
    // A waypoint ends no track: taken as one, the segment digit it carries would join
    // the track points on either side of it into a line that was never recorded.
    if (a.point.node->Item().Kind == kWaypointKind || b.point.node->Item().Kind == kWaypointKind ||
        !FindOtherEnd(a) || !FindOtherEnd(b)) {
        return TrackEditResult::CannotJoin;
    }
    if (a.point.node == b.other && b.point.node == a.other) {
        return TrackEditResult::CannotJoin; // the two ends of one segment
    }
    model.MakeUndoRoom(kJoinRecordsAtMost);
    auto& points = model.PointList();
    Node* const nodeA = a.point.node;
    Node* const nodeB = b.point.node;
    const int ia = a.point.index;
    const int ib = b.point.index;
    const int ea = a.otherIndex;
    const int eb = b.otherIndex;

    if (nodeA->Next() == nodeB) {
        SetDigit(nodeB, kSegmentContinues);
        RecordDigit(model, EditOp::SegmentStartLost, ib);
    } else if (!a.isStart && b.isStart) {
        // EA … A, B … EB: B's segment follows A's as it is.
        SetDigit(nodeB, kSegmentContinues);
        RecordDigit(model, EditOp::SegmentStartLost, ib);
        points.MoveRunBefore(nodeB, b.other->Next(), nodeA->Next());
        RecordMove(model, ia + 1, eb - ib + ia + 2, eb + 1);
    } else if (a.isStart && b.isStart) {
        // A's segment reversed in place, so that it ends at A; B's segment follows it.
        SetDigit(nodeA, kSegmentContinues);
        SetDigit(a.other, kSegmentStart);
        SetDigit(nodeB, kSegmentContinues);
        RecordDigit(model, EditOp::SegmentStartLost, ia);
        RecordDigit(model, EditOp::SegmentStartLost, ib);
        RecordDigit(model, EditOp::SegmentStartGained, ea);
        points.ReverseRunBefore(nodeA, a.other);
        RecordReverse(model, ia, ea);
        if (nodeA->Next() != nodeB) {
            points.MoveRunBefore(nodeB, b.other->Next(), nodeA->Next());
            RecordMove(model, ea + 1, eb - ib + ea + 2, eb + 1);
        }
    } else if (a.isStart && !b.isStart) {
        // EB … B, A … EA: B's segment goes before A's.
        SetDigit(nodeA, kSegmentContinues);
        RecordDigit(model, EditOp::SegmentStartLost, ia);
        points.MoveRunBefore(b.other, nodeB->Next(), nodeA);
        RecordMove(model, ia, ib - eb + ia + 1, ib + 1);
    } else {
        // EA … A, B … EB: B's segment reversed, so that it begins at B, and put after A.
        SetDigit(b.other, kSegmentContinues);
        RecordDigit(model, EditOp::SegmentStartLost, eb);
        Node* const farEnd = b.other;
        points.ReverseRunBefore(farEnd, nodeB);
        RecordReverse(model, eb, ib);
        if (nodeA->Next() != nodeB) {
            points.MoveRunBefore(nodeB, farEnd->Next(), nodeA->Next());
            RecordMove(model, ia + 1, ib - eb + ia + 2, ib + 1);
        }
    }
    points.RecomputeTail();
    points.ResetCursor();
    ++model.UndoStep;
    return TrackEditResult::Done;
}

} // namespace korvane
