#pragma once

#include "core/model/gps_point.h"
#include "core/model/undo_record.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace korvane {

using PointTag = decltype(TGpsPoint::ObjectTag);

// What redo does to take forward again one change that undo took back. Each is the exact
// inverse of the undo replay of one record, with what that replay overwrote.

// Undo removed an inserted point: it goes back at `position` as it was.
struct ReinsertedPoint {
    std::int32_t position = 0;
    TGpsPoint point;
};

// Undo put a removed point back: it leaves `position` again, and the point after it gets back
// the tag undo changed (`followerTag`, when undo changed it).
struct RemovedAgain {
    std::int32_t position = 0;
    std::optional<PointTag> followerTag;
};

// Undo changed a segment digit: the point at `position` gets `tag` back.
struct RestoredTag {
    std::int32_t position = 0;
    PointTag tag = 0;
};

// Undo re-created the object: it goes again (its points through the other changes of the step).
struct DroppedObject {
    std::int32_t objectId = 0;
};

// A moved run is taken forward by the move back; a reversed run by reversing it again. A record
// whose replay found nothing to change (std::monostate) has nothing to take forward.
using RedoAction = std::variant<std::monostate, ReinsertedPoint, RemovedAgain, RestoredTag, MovedRun,
                                ReversedRun, DroppedObject>;

// One undone action as redo takes it forward again: each undo record with the change that
// reverses its replay, in the order undo replayed them (the last written first), and the state
// around the points as it was before the undo.
struct RedoStep {
    struct Change {
        UndoRecord record;
        RedoAction forward;
    };
    std::vector<Change> changes;
    std::vector<std::pair<std::int32_t, bool>> modifiedFlags; // object id, Modified
    std::optional<std::int32_t> currentObjectId;
    std::vector<std::int32_t> markedPositions; // rising
};

} // namespace korvane
