#include "core/editing/editing_commands.h"

#include <string>

#include "core/base/command_numbers.h"
#include "core/editing/clipboard.h"
#include "core/editing/marking.h"
#include "core/editing/redo.h"
#include "core/editing/track_join.h"
#include "core/editing/undo.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/model/delete_points.h"

namespace korvane {

void EditingCommands::RegisterCommands(CommandRegistry& registry) {
    registry.On(kCmdUndo, [this] { UndoCommand(); });
    registry.On(kCmdRedo, [this] { RedoCommand(); });
    registry.On(kCmdUnmarkAll, [this] { UnmarkAll(); });
    registry.On(kCmdCut, [this] { Cut(); });
    registry.On(kCmdCopy, [this] { Copy(); });
    registry.On(kCmdPaste, [this] { PasteCommand(); });
    registry.On(kCmdDelete, [this] { Delete(); });
    registry.On(kCmdMarkObject, [this] { MarkObjectCommand(); });
    registry.On(kCmdMarkSegment, [this] { MarkSegmentCommand(); });
    registry.On(kCmdMarkEndPoints, [this] { MarkEndPointsCommand(); });
    registry.On(kCmdJoinTracks, [this] { JoinCommand(); });
    registry.On(kCmdSplitTrack, [this] { SplitCommand(); });
}

void EditingCommands::MarkCurrentModified() {
    if (TMapObject* current = Current()) {
        current->Modified = true;
    }
}

void EditingCommands::FitViewToRemainingPoints() {
    if (!host_.BitmapNamed() && !host_.BitmapOpen() && model_.RecomputeExtent()) {
        host_.FitViewToData();
    }
}

void EditingCommands::UndoCommand() {
    if (model_.UndoCount() == 0) {
        return;
    }
    const int selected = combo_.SelectedIndex();
    const TMapObject* before = Current();
    host_.StepBackPath();
    UndoOutcome outcome;
    {
        const BusyScope busy(busy_);
        outcome = Undo(model_, styles_, model_.MarkedCount);
    }
    combo_.Refresh(outcome.objectRecreated, selected);
    // Marks belong to the current object; when undo brings another one back as current, they go.
    if (Current() != before && model_.MarkedCount > 0) {
        UnmarkAllPoints(model_, model_.MarkedCount);
    }
    host_.RepaintMap();
    if (model_.PointCount() > 0) {
        FitViewToRemainingPoints();
    }
    // The step may have changed an object other than the current one: it is that object whose
    // file no longer holds what is shown.
    for (const std::uint16_t id : outcome.touchedObjectIds) {
        if (TMapObject* object = model_.ObjectList.FindObjectById(id)) {
            object->Modified = true;
        }
    }
    host_.RepaintMap();
}

void EditingCommands::RedoCommand() {
    if (model_.RedoCount() == 0) {
        return;
    }
    // A path in progress would go on from its last point while the points redone come after it.
    host_.FinishPath();
    {
        const BusyScope busy(busy_);
        Redo(model_, model_.MarkedCount);
    }
    combo_.Fill();
    combo_.Select(Current());
    if (model_.PointCount() > 0) {
        FitViewToRemainingPoints();
    }
    host_.RefreshEditState();
    host_.RefreshViewState();
    host_.RepaintMap();
}

void EditingCommands::UnmarkAll() {
    {
        const BusyScope busy(busy_);
        UnmarkAllPoints(model_, model_.MarkedCount);
    }
    host_.RepaintMap();
}

void EditingCommands::Cut() {
    // Reached by its key while grayed, a cut of nothing would only empty the clipboard.
    if (model_.MarkedCount == 0) {
        return;
    }
    {
        const BusyScope busy(busy_);
        CutMarked(model_, model_.MarkedCount);
    }
    host_.RepaintMap();
    MarkCurrentModified();
    FitViewToRemainingPoints();
}

void EditingCommands::Copy() {
    if (model_.MarkedCount == 0) {
        return;
    }
    {
        const BusyScope busy(busy_);
        CopyMarked(model_, model_.MarkedCount);
    }
    host_.RepaintMap();
}

void EditingCommands::PasteCommand() {
    if (model_.ClipCount() == 0) {
        return;
    }
    bool fresh = false;
    if (view_.ScaleState != kMapScaled) {
        if (!host_.CloseAllForPaste()) {
            return;
        }
        fresh = true;
    } else if (model_.ClipCount() > model_.PointRoom()) {
        // A part of the clipboard would be another line than the one that was cut.
        ShowMessageCode(messages_, kMsgPasteDoesNotFit, std::to_string(model_.PointRoom()));
        return;
    }
    if (model_.ObjectList.Empty()) {
        if (!host_.AddEmptyObject()) {
            return;
        }
        host_.ShowMapArea();
    }
    TMapObject* current = Current();
    if (current == nullptr) {
        return;
    }
    {
        const BusyScope busy(busy_);
        Paste(model_, current->ObjectId, fresh);
    }
    host_.RepaintMap();
    current->Modified = true;
    if ((!host_.BitmapNamed() && !host_.BitmapOpen() && model_.PointCount() > 0) || fresh) {
        if (model_.RecomputeExtent()) {
            host_.FitViewToData();
        }
        host_.UpdateCursor();
    }
    host_.ShowTracksAndWaypoints();
}

void EditingCommands::Delete() {
    if (model_.MarkedCount == 0) {
        return;
    }
    if (EnoughMemoryForUndo(*memory_, model_.MarkedCount)) {
        const BusyScope busy(busy_);
        model_.MakeUndoRoom(model_.MarkedCount);
        DeletePoints(model_, true, kEveryObjectId);
        model_.MarkedCount = 0;
    } else {
        // "Speicher nicht ausreichend um Rückgängig zu machen, trotzdem löschen?"
        if (ShowMessageCode(messages_, kMsgNoUndoMemory) != kButtonYes) {
            return;
        }
        const BusyScope busy(busy_);
        DeletePoints(model_, false, kEveryObjectId);
        model_.MarkedCount = 0;
        // The older records name positions in the list as it was before; replaying them now
        // would remove or insert the wrong points.
        model_.ClearUndo();
    }
    MarkCurrentModified();
    host_.RepaintMap();
}

void EditingCommands::MarkObjectCommand() {
    const TMapObject* current = Current();
    if (current == nullptr) {
        return;
    }
    {
        const BusyScope busy(busy_);
        MarkObject(model_, current->ObjectId, model_.MarkedCount);
    }
    host_.RepaintMap();
}

void EditingCommands::MarkSegmentCommand() {
    if (!MarkSegment(model_, model_.MarkedCount)) {
        // "Es darf nur ein Punkt markiert sein!"
        ShowMessageCode(messages_, kMsgOnlyOnePoint);
        return;
    }
    host_.RepaintMap();
}

void EditingCommands::MarkEndPointsCommand() {
    if (!MarkEndPoints(model_, model_.MarkedCount)) {
        // "Es darf nur ein Punkt markiert sein!"
        ShowMessageCode(messages_, kMsgOnlyOnePoint);
        return;
    }
    host_.RepaintMap();
}

void EditingCommands::JoinCommand() {
    TrackEditResult result = TrackEditResult::Done;
    {
        const BusyScope busy(busy_);
        result = JoinTracks(model_, model_.MarkedCount);
    }
    if (result != TrackEditResult::Done) {
        ShowMessageCode(messages_, MessageCodeOf(result));
        return;
    }
    host_.RepaintMap();
    MarkCurrentModified();
}

void EditingCommands::SplitCommand() {
    TrackEditResult result = TrackEditResult::Done;
    {
        const BusyScope busy(busy_);
        result = SplitTrack(model_, model_.MarkedCount);
    }
    if (result != TrackEditResult::Done) {
        ShowMessageCode(messages_, MessageCodeOf(result));
        return;
    }
    host_.RepaintMap();
    MarkCurrentModified();
}

} // namespace korvane
