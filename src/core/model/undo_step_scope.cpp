/*
 * Groups one action's undo records into one step. Record and TryRecord append through the model
 * and count what they wrote; Discard removes that many records from the tail; Commit, also run by
 * the destructor, ends the step only once.
 */
#include "core/model/undo_step_scope.h"

#include <utility>

namespace korvane {

UndoStepScope::UndoStepScope(DocumentModel& model, int records) : model_(model) {
    model_.MakeUndoRoom(records);
}

bool UndoStepScope::Record(UndoAction change) {
    if (incomplete_) {
        return false;
    }
    if (!TryRecord(std::move(change))) {
        incomplete_ = true;
        return false;
    }
    return true;
}

bool UndoStepScope::TryRecord(UndoAction change) {
    if (ended_ || !model_.AppendUndo(std::move(change))) {
        return false;
    }
    ++written_;
    return true;
}

void UndoStepScope::Discard() {
    if (ended_) {
        return;
    }
    auto& undo = model_.UndoList();
    // Stops early if the list runs empty before the count does.
    for (; written_ > 0 && undo.Tail() != nullptr; --written_) {
        undo.RemoveNode(undo.Tail());
    }
    undo.ResetCursor();
    ended_ = true;
}

void UndoStepScope::Commit() {
    if (ended_) {
        return;
    }
    ended_ = true;
    if (incomplete_) {
        model_.ClearUndo();
        return;
    }
    ++model_.UndoStep;
    model_.ClearRedo();
}

} // namespace korvane
