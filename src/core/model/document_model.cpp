/*
 * Implements DocumentModel's list operations. Points and records are normalised on the way in:
 * reals are rounded by RoundReal48, points are unmarked, and clip records are stamped with
 * UndoStep. Every point change other than AddPoint's append bumps pointRevision_. MakeUndoRoom
 * clears the whole undo history, together with redo, when an action's records would not fit.
 */
#include "core/model/document_model.h"

#include "core/base/real48.h"

#include <utility>

namespace korvane {

namespace {

// Serves both TGpsPoint and TEditRecord, which share the Lon, Lat and Proximity fields.
template <class Record> Record WithRoundedReals(Record record) {
    record.Lon = RoundReal48(record.Lon);
    record.Lat = RoundReal48(record.Lat);
    record.Proximity = RoundReal48(record.Proximity);
    return record;
}

TGpsPoint StoredPoint(const TGpsPoint& fields) {
    TGpsPoint point = WithRoundedReals(fields);
    point.Marked = 0;
    return point;
}

// A copy of `record` with its reals rounded, stamped with the undo step it was taken under.
TEditRecord StampedRecord(const TEditRecord& record, std::int32_t undoStep) {
    TEditRecord stored = WithRoundedReals(record);
    stored.Step = undoStep;
    return stored;
}

} // namespace

bool DocumentModel::AddPoint(const TGpsPoint& fields) {
    return points_.Add(StoredPoint(fields));
}

bool DocumentModel::InsertPoint(const TGpsPoint& fields, int index) {
    // Clamps to an append: index 12 with 10 points inserts at 10.
    if (index > points_.Count()) {
        index = points_.Count();
    }
    ++pointRevision_;
    return points_.Insert(index, StoredPoint(fields));
}

TPointList<TGpsPoint>::Node* DocumentModel::InsertPointBefore(const TGpsPoint& fields,
                                                              TPointList<TGpsPoint>::Node* before) {
    ++pointRevision_;
    return points_.InsertBefore(before, StoredPoint(fields));
}

bool DocumentModel::ClearPoints() {
    ++pointRevision_;
    points_.ResetCursor();
    // Removes from the front until Remove reports failure on the empty list.
    while (points_.Remove(0)) {
    }
    return true;
}

bool DocumentModel::AppendUndo(UndoAction change) {
    if (auto* removed = std::get_if<RemovedPoint>(&change)) {
        // A removed point's copy is kept rounded and unmarked, like the points in the list.
        removed->point = StoredPoint(removed->point);
    }
    return undo_.Add(UndoRecord{UndoStep, std::move(change)});
}

bool DocumentModel::ClearUndo() {
    while (undo_.Count() > 0) {
        undo_.ResetCursor();
        undo_.Remove(0);
    }
    UndoStep = 0;
    redo_.clear();
    return true;
}

void DocumentModel::SetListCapacity(int entries) {
    points_.SetCapacity(entries);
    undo_.SetCapacity(entries);
    clip_.SetCapacity(entries);
}

bool DocumentModel::MakeUndoRoom(int records) {
    // With capacity 100 and 95 records, 10 more do not fit, so the history is cleared and true is
    // returned. A request for 150 clears the history and returns false.
    if (records > undo_.Capacity() - undo_.Count()) {
        ClearUndo();
    }
    return records <= undo_.Capacity();
}

bool DocumentModel::AppendClip(const TEditRecord& record) {
    return clip_.Add(StampedRecord(record, UndoStep));
}

bool DocumentModel::ClearClip() {
    clip_.ResetCursor();
    // Removes from the back until the index -1 of an empty list makes Remove fail.
    while (clip_.Remove(clip_.Count() - 1)) {
    }
    return true;
}

bool DocumentModel::RecomputeExtent() {
    // Starts from the inverted empty extent, so with no points it stays inverted and false is
    // returned.
    DataExtent = {};
    for (const TGpsPoint& point : points_) {
        DataExtent.Widen(point.Lon, point.Lat);
    }
    return points_.Count() > 0;
}

} // namespace korvane
