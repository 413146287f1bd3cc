#pragma once

#include <cstdint>

#include "core/model/document_model.h"

namespace korvane {

// Takes the action undone last forward again: the list, the segment digits, the marks, the
// objects with their modified flags and the current object become what they were before that
// undo, and the action's undo records go back into the undo history under the step they left,
// so that it can be undone again. False, changing nothing, when there is nothing to redo.
//
// Should memory run out on the way, the history cannot describe the list any more and is
// cleared, undo and redo alike.
bool Redo(DocumentModel& model, std::int32_t& markedCount);

} // namespace korvane
