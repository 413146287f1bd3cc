#pragma once

#include "core/model/edit_record.h"
#include "core/model/gps_point.h"
#include "core/model/map_extent.h"
#include "core/model/map_object.h"
#include "core/model/point_list.h"
#include "core/model/redo_step.h"
#include "core/model/undo_record.h"

#include <cstdint>
#include <vector>

namespace korvane {

// Everything loaded: the points of all objects, the undo history, the point clipboard and the
// objects themselves, with the counters that go with them. The main window owns one for the
// whole run and hands it to whatever needs it.
//
// Points enter PointList only through AddPoint and InsertPoint and records enter the undo and
// clip lists only through AppendUndo and AppendClip: those store the reals rounded and new
// points unmarked. The counts are the lists' own counts, so they can never drift apart.
class DocumentModel {
public:
    // Whoever takes PointList to change it may change any point, so taking it counts as a
    // change of the points (see PointRevision).
    TPointList<TGpsPoint>& PointList() {
        ++pointRevision_;
        return points_;
    }
    const TPointList<TGpsPoint>& PointList() const { return points_; }
    TPointList<UndoRecord>& UndoList() { return undo_; }
    const TPointList<UndoRecord>& UndoList() const { return undo_; }
    // The actions undone, the last undone last, that redo can take forward again.
    std::vector<RedoStep>& RedoList() { return redo_; }
    const std::vector<RedoStep>& RedoList() const { return redo_; }
    TPointList<TEditRecord>& ClipList() { return clip_; }
    const TPointList<TEditRecord>& ClipList() const { return clip_; }

    int PointCount() const { return points_.Count(); }
    int UndoCount() const { return undo_.Count(); }
    int ClipCount() const { return clip_.Count(); }
    int RedoCount() const { return static_cast<int>(redo_.size()); }
    // Counts every change of PointList other than AddPoint's appending, which PointCount
    // shows: while it stays the same, the points that were there are still there, unchanged,
    // and in the same order. Copies of the points kept for speed check it.
    std::uint64_t PointRevision() const { return pointRevision_; }
    // How many more points PointList can take.
    int PointRoom() const { return points_.Capacity() - points_.Count(); }
    // Gives each of the three lists at most `entries` entries; a test stands in for the memory
    // running out this way.
    void SetListCapacity(int entries);

    // Appends a point with the fields of `fields` (its ObjectTag included), unmarked. False,
    // with nothing changed, when memory runs out.
    bool AddPoint(const TGpsPoint& fields);
    // As AddPoint, at `index`; an index beyond the end appends.
    bool InsertPoint(const TGpsPoint& fields, int index);
    // As InsertPoint, directly before the node `before` of PointList (at the end when nil),
    // for callers that walk the nodes; returns the new node, or nil when nothing was inserted.
    TPointList<TGpsPoint>::Node* InsertPointBefore(const TGpsPoint& fields,
                                                   TPointList<TGpsPoint>::Node* before);
    bool ClearPoints();

    // Appends `change` to the undo list, stamped with the current UndoStep. Actions record
    // through an UndoStepScope, which numbers the step.
    bool AppendUndo(UndoAction change);
    // Empties the undo list and starts the step count again at 0. What could be redone goes
    // with it: its records name positions in the history that is gone.
    bool ClearUndo();
    // Forgets what could be redone: a new action takes the place of the actions undone.
    void ClearRedo() { redo_.clear(); }
    // Before an action that records `records` undo records: when the undo list could not take
    // them all, the older history is cleared, so that the action can be undone completely and
    // no record is left that an incomplete step would make wrong. False when not even an empty
    // list could take them.
    bool MakeUndoRoom(int records);
    // Appends a copy of `record` to the clip list, stamped with the current UndoStep.
    bool AppendClip(const TEditRecord& record);
    bool ClearClip();

    // Sets DataExtent from every point of PointList; false when there is no point.
    bool RecomputeExtent();

    // Plain state that every value of is valid, read and written by the editing and file
    // commands as they need.
    std::int32_t UndoStep = 0;             // the step number the next user action records under
    TObjectList ObjectList;                // the objects, and which is current
    std::uint16_t NextObjectId = 0;        // id of the next object created; above every id in use
    int NonameCounter = 0;                 // first n tried for a new NONAME<n>.GRM
    std::uint8_t TrackStyleCounter = 0;    // next object with tracks: line style counter mod 16
    std::uint8_t WaypointStyleCounter = 0; // next object with waypoints: waypoint style counter mod 10
    std::int32_t MarkedCount = 0;          // points marked in PointList, kept by whoever marks or unmarks
    MapExtent DataExtent;

private:
    TPointList<TGpsPoint> points_;
    TPointList<UndoRecord> undo_;
    TPointList<TEditRecord> clip_;
    std::vector<RedoStep> redo_;
    std::uint64_t pointRevision_ = 0;
};

} // namespace korvane
