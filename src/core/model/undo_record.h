#pragma once

#include "core/model/edit_record.h"
#include "core/model/gps_point.h"
#include "core/model/map_object.h"

#include <cstdint>
#include <string>
#include <variant>

namespace korvane {

// The kinds of undo record, one per change an editing action makes. Each holds what undo needs
// to take that one change back; positions are indexes in the point list at the moment of the
// change, so the records of one action, replayed from the last to the first, find the list as
// each was taken.

// A point was inserted at `position` (set point, paste): undo removes it again.
struct InsertedPoint {
    std::int32_t position = 0;
};

// A point left from `position` (cut, delete, removing an object): undo puts `point` back there.
// Its tag is the one it left with (the successor rule may have given it digit 4).
struct RemovedPoint {
    std::int32_t position = 0;
    TGpsPoint point;
};

// The point at `position` lost its segment start (join): undo gives it digit 1 again.
struct LostSegmentStart {
    std::int32_t position = 0;
};

// The point at `position` became a segment start (split, join): undo gives it digit 0 again.
struct GainedSegmentStart {
    std::int32_t position = 0;
};

// The run of points from index `first` up to, not including, `stop` is to go before the point
// at `before` (the end of the list when there is none): the record of a join's move names the
// move that takes it back.
struct MovedRun {
    std::int32_t first = 0;
    std::int32_t stop = 0;
    std::int32_t before = 0;
};

// The points from index `first` to index `last` were reversed in place (join): reversing them
// again takes it back.
struct ReversedRun {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// An object was removed: undo re-creates it from its description; its points come back through
// the RemovedPoint records of the same action.
struct RemovedObject {
    std::int32_t objectId = 0;
    std::int32_t lineStyleIndex = 0;
    std::int32_t waypointStyleIndex = 0;
    MapObjectKind kind = MapObjectKind::Track;
    std::string fileName;
};

// The alternatives stand in the order of their operation codes (EditOp).
using UndoAction = std::variant<InsertedPoint, RemovedPoint, LostSegmentStart, GainedSegmentStart, MovedRun,
                                ReversedRun, RemovedObject>;

// One record of the undo history: a change and the user action (undo step) it belongs to.
struct UndoRecord {
    std::int32_t Step = 0;
    UndoAction Action;

    EditOp Op() const { return static_cast<EditOp>(Action.index()); }
    // The index the change is anchored at: the point's for a point or digit, the `before` of a
    // moved run, the `last` of a reversed run, 0 for an object.
    std::int32_t Position() const;
};

} // namespace korvane
