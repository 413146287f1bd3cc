#pragma once

#include "core/model/document_model.h"
#include "core/model/undo_step_scope.h"

namespace korvane {

// Removes the selected points one by one in list order, keeping segments whole
// (ApplySuccessorRule). With `recordUndo` each point first gets an undo record
// (EditOp::PointRemoved, its index at the moment of removal) and the action ends by advancing
// UndoStep once, even when nothing was selected; without it the undo history is left alone.
// Returns the number of points removed. Resetting the marked count is the caller's business.
// `filter` kEveryObjectId selects the marked points; any other value the points of the object
// with that id.
// Callers make room for the records first (DocumentModel::MakeUndoRoom); should a record still
// not be stored, the points go all the same and the undo history is cleared.
int DeletePoints(DocumentModel& model, bool recordUndo, int filter);
// As DeletePoints, recording into the step `step` of a larger action (nil: no records); the
// step stays open.
int DeletePoints(DocumentModel& model, UndoStepScope* step, int filter);

// The number of points DeletePoints would remove with `filter`.
int SelectedCount(const DocumentModel& model, int filter);

} // namespace korvane
