#pragma once

#include <cstdint>

#include "core/base/available_memory.h"
#include "core/base/busy_indicator.h"
#include "core/base/command_registry.h"
#include "core/editing/editing_host.h"
#include "core/messages/message_box.h"
#include "core/model/document_model.h"
#include "core/model/map_styles.h"
#include "core/model/object_combo.h"
#include "core/view/view_state.h"

namespace korvane {

// The commands of the edit menu and the map's pop-up menu that work on marked points: undo,
// unmark all, cut, copy, paste, delete, mark object, mark segment, mark end points, join and
// split tracks, and redo of what undo took back.
//
// Undo history: every change of the point list that these commands make is recorded and can be
// undone, with two exceptions that clear the history instead, so that no older record is ever
// replayed on a list it no longer describes: a delete the user confirms without undo (too little
// memory for the records), and a paste into an unscaled map (which closes everything first).
// An action whose records the undo list (limited by the memory, as every list) can no longer
// take clears the older history first and stays undoable itself.
class EditingCommands {
public:
    EditingCommands(DocumentModel& model, ObjectCombo& combo, const ViewState& view,
                    const StyleSource& styles, MessageBoxes& messages, BusyIndicator& busy, EditingHost& host)
        : model_(model), combo_(combo), view_(view), styles_(styles), messages_(messages), busy_(busy),
          host_(host) {}

    void RegisterCommands(CommandRegistry& registry);

    // The memory the delete command checks before it records undo; the system's by default.
    void UseAvailableMemory(const AvailableMemory& memory) { memory_ = &memory; }

    void UndoCommand();
    void RedoCommand();
    void UnmarkAll();
    void Cut();
    void Copy();
    void PasteCommand();
    void Delete();
    void MarkObjectCommand();
    void MarkSegmentCommand();
    void MarkEndPointsCommand();
    void JoinCommand();
    void SplitCommand();

private:
    TMapObject* Current() const { return model_.ObjectList.CurrentObject(); }
    void MarkCurrentModified();
    // Without a bitmap the view follows the points that are left: their extent, at zoom 1.
    void FitViewToRemainingPoints();

    DocumentModel& model_;
    ObjectCombo& combo_;
    const ViewState& view_;
    const StyleSource& styles_;
    MessageBoxes& messages_;
    BusyIndicator& busy_;
    EditingHost& host_;
    SystemAvailableMemory systemMemory_;
    const AvailableMemory* memory_ = &systemMemory_;
};

} // namespace korvane
