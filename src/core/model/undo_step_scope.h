#pragma once

#include "core/model/document_model.h"
#include "core/model/undo_record.h"

namespace korvane {

// One user action as one undo step: every record the action writes through the scope carries
// the current UndoStep, and the step ends once, when the scope does (or at Commit). An ended
// step counts UndoStep up and takes the place of whatever could be redone.
//
// A step that could not record all it changed cannot be undone completely, and the older steps
// would then be replayed on a list they no longer describe: such a step ends by clearing the
// whole history instead.
class UndoStepScope {
public:
    // Makes room for `records` records first (DocumentModel::MakeUndoRoom).
    UndoStepScope(DocumentModel& model, int records);
    ~UndoStepScope() { Commit(); }
    UndoStepScope(const UndoStepScope&) = delete;
    UndoStepScope& operator=(const UndoStepScope&) = delete;

    // Records a change the action has made or is making. When the history cannot take it, the
    // step is incomplete and the history is cleared when it ends; false then.
    bool Record(UndoAction change);
    // Records a change the action makes only when its record is stored: false, with the step
    // still complete, when the history cannot take it, and the caller leaves the change unmade
    // (or takes the whole action back with Discard).
    bool TryRecord(UndoAction change);
    // Takes back the records written so far: the action left no trace, and the step ends without
    // a number.
    void Discard();
    // Ends the step; nothing more is recorded through the scope.
    void Commit();

private:
    DocumentModel& model_;
    int written_ = 0;
    bool incomplete_ = false;
    bool ended_ = false;
};

} // namespace korvane
