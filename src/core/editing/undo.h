#pragma once

#include <cstdint>
#include <vector>

#include "core/model/document_model.h"
#include "core/model/map_styles.h"

namespace korvane {

struct UndoOutcome {
    bool replayed = false;        // there was a step to undo
    bool objectRecreated = false; // a removed object came back (at the end of the object list)
    // The ids of the objects whose points the step changed, each once: those are the objects
    // that differ from their files again, whichever object is current.
    std::vector<std::uint16_t> touchedObjectIds;
};

// Reverses the most recent action: replays the undo records of step UndoStep - 1 from the last
// to the first and hands them to the redo list, with what redo needs to take each forward again
// and the modified flags, current object and marks as they were; then counts UndoStep down. Nothing happens without records or
// with UndoStep 0. A re-created object takes its styles from `styles`; points that go again are
// no longer counted in `markedCount` when they were marked.
UndoOutcome Undo(DocumentModel& model, const StyleSource& styles, std::int32_t& markedCount);

} // namespace korvane
