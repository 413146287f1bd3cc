#include "core/editing/clipboard.h"

#include <optional>

#include "core/model/successor_rule.h"
#include "core/model/undo_step_scope.h"

namespace korvane {

namespace {

using Node = TPointList<TGpsPoint>::Node;

constexpr std::uint64_t kAllocatorOverhead = 16;

bool KeptApart(const TEditRecord& record) {
    return record.ObjectTag % 10 == kSegmentStartKeptApart;
}

// The tag a pasted record gets, given the point already pasted that will follow it (`next`,
// nil for the first record taken) and the id of the object it is pasted into. A following
// segment start keeps to itself unless the new point begins a segment whose line went on after
// it (digit 1): then the two lie on one segment again, begun by the new point.
//
// A record kept apart (digit 4) began a segment when it left, so it begins one again wherever
// it lands; as an even digit it would hang on to the point pasted before it, and two waypoints
// or single-point segments cut side by side would come back joined by a line.
std::uint32_t PastedTag(const TEditRecord& record, TGpsPoint* next, std::uint16_t objectId) {
    const std::uint32_t start = objectId + kSegmentStart;
    if (next != nullptr && BeginsSegment(next->ObjectTag)) {
        if (BeginsSegment(record.ObjectTag)) {
            next->ObjectTag = WithSegmentDigit(next->ObjectTag, kSegmentContinues);
            return start;
        }
        return KeptApart(record) ? start : objectId;
    }
    return BeginsSegment(record.ObjectTag) || KeptApart(record) ? start : objectId;
}

// Takes the points of a paste out again: from `first` to the end of the list.
void RemovePasted(DocumentModel& model, Node* first) {
    auto& points = model.PointList();
    while (first != nullptr) {
        Node* const next = first->Next();
        points.RemoveNode(first);
        first = next;
    }
    points.ResetCursor();
}

} // namespace

int CutMarked(DocumentModel& model, std::int32_t& markedCount) {
    auto& points = model.PointList();
    model.ClearClip();
    UndoStepScope step(model, markedCount);
    int removed = 0;
    int kept = 0; // marked points that stay because their undo record could not be stored
    int index = 0;
    for (Node* node = points.Head(); node != nullptr;) {
        Node* const next = node->Next();
        TGpsPoint& point = node->Item();
        if (point.Marked == 0) {
            ++index;
            node = next;
            continue;
        }
        TGpsPoint* const successor = next != nullptr ? &next->Item() : nullptr;
        const std::uint32_t tagBefore = point.ObjectTag;
        const std::uint32_t successorTagBefore = successor != nullptr ? successor->ObjectTag : 0;
        ApplySuccessorRule(point, successor);
        if (!step.TryRecord(RemovedPoint{index, point})) {
            // Without its undo record the point may not leave: undo could not bring it back.
            point.ObjectTag = tagBefore;
            if (successor != nullptr) {
                successor->ObjectTag = successorTagBefore;
            }
            ++kept;
            ++index;
            node = next;
            continue;
        }
        model.AppendClip(EditRecordOf(point, point.ObjectTag, index, EditOp::Clipboard));
        points.RemoveNode(node);
        ++removed;
        node = next;
    }
    points.ResetCursor();
    markedCount = kept;
    return removed;
}

void CopyMarked(DocumentModel& model, std::int32_t& markedCount) {
    model.ClearClip();
    // The records a cut would write, without taking anything out: `index` is where each point
    // would stand when the cut reached it, and `carried` the tag the cut would have given the
    // point after one that left (the successor rule reaches one point ahead).
    int index = 0;
    std::optional<std::uint32_t> carried;
    for (Node* node = model.PointList().Head(); node != nullptr; node = node->Next()) {
        TGpsPoint& point = node->Item();
        const std::uint32_t tag = carried.value_or(point.ObjectTag);
        carried.reset();
        if (point.Marked == 0) {
            ++index;
            continue;
        }
        TGpsPoint leaving = point;
        leaving.ObjectTag = tag;
        Node* const next = node->Next();
        std::optional<TGpsPoint> successor;
        if (next != nullptr) {
            successor = next->Item();
        }
        ApplySuccessorRule(leaving, successor ? &*successor : nullptr);
        if (successor && successor->ObjectTag != next->Item().ObjectTag) {
            carried = successor->ObjectTag;
        }
        model.AppendClip(EditRecordOf(leaving, leaving.ObjectTag, index, EditOp::Clipboard));
        point.Marked = 0;
    }
    markedCount = 0;
}

PasteResult Paste(DocumentModel& model, std::uint16_t objectId, bool fresh) {
    PasteResult result;
    if (model.ClipCount() > model.PointRoom()) {
        return result;
    }
    // Pasting into a fresh document leaves no history to undo into.
    std::optional<UndoStepScope> step;
    if (!fresh) {
        step.emplace(model, model.ClipCount());
    }
    const int start = model.PointCount();
    Node* next = nullptr; // the point pasted last, which the next one goes before
    for (auto* clip = model.ClipList().Tail(); clip != nullptr; clip = clip->Prev()) {
        const TEditRecord& record = clip->Item();
        const std::uint32_t tag = PastedTag(record, next != nullptr ? &next->Item() : nullptr, objectId);
        Node* const inserted = model.InsertPointBefore(PointOf(record, tag), next);
        if (inserted != nullptr && (!step || step->TryRecord(InsertedPoint{start}))) {
            next = inserted;
            ++result.inserted;
            result.extent.Widen(record.Lon, record.Lat);
            continue;
        }
        // Out of memory: a part of the clipboard would be a different line than the one cut.
        RemovePasted(model, inserted != nullptr ? inserted : next);
        if (step) {
            step->Discard();
        }
        return {};
    }
    if (next != nullptr) {
        next->Item().ObjectTag = WithSegmentDigit(next->Item().ObjectTag, kSegmentStart);
    }
    model.PointList().ResetCursor();
    return result;
}

void DeleteOne(DocumentModel& model, Node* node, int index, std::int32_t& markedCount) {
    UndoStepScope step(model, 1);
    TGpsPoint& point = node->Item();
    Node* const next = node->Next();
    const std::uint32_t tagBefore = point.ObjectTag;
    const std::uint32_t nextTagBefore = next != nullptr ? next->Item().ObjectTag : 0;
    ApplySuccessorRule(point, next != nullptr ? &next->Item() : nullptr);
    if (!step.TryRecord(RemovedPoint{index, point})) {
        point.ObjectTag = tagBefore;
        if (next != nullptr) {
            next->Item().ObjectTag = nextTagBefore;
        }
        step.Discard();
        return;
    }
    if (point.Marked != 0) {
        --markedCount;
    }
    model.PointList().RemoveNode(node);
    model.PointList().ResetCursor();
}

std::uint64_t UndoRecordBytes() {
    return sizeof(TPointList<UndoRecord>::Node) + kAllocatorOverhead;
}

bool EnoughMemoryForUndo(const AvailableMemory& memory, std::int32_t markedCount) {
    const std::optional<std::uint64_t> available = memory.AvailableBytes();
    if (!available || markedCount <= 0) {
        return true;
    }
    return *available >= static_cast<std::uint64_t>(markedCount) * UndoRecordBytes();
}

} // namespace korvane
