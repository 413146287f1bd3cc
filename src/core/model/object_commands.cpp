#include "core/model/object_commands.h"

#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/model/delete_points.h"
#include "core/model/styled_object.h"
#include "core/model/undo_step_scope.h"

#include <optional>

namespace korvane {

namespace {

constexpr int kLastNonameNumber = 98;

std::string NonameFileName(int number, const char* extension) {
    return "NONAME" + std::to_string(number) + extension;
}

// The undo record from which undo re-creates a removed object.
RemovedObject ObjectRemovalRecord(const TMapObject& object) {
    return {object.ObjectId, object.LineStyleIndex, object.WaypointStyleIndex, object.ObjectKind,
            object.FileName};
}

} // namespace

TMapObject& ObjectCommands::AppendLoadedObject(const std::string& path, MapObjectKind kind) {
    TMapObject fields = NextStyledObject(styles_, model_, kind);
    fields.FileName = path;
    fields.ObjectId = model_.NextObjectId;
    fields.Unnamed = false;
    TMapObject& object = model_.ObjectList.AppendObject(fields);
    model_.NextObjectId += 10;
    combo_.Refresh(true, 0);
    return object;
}

bool ObjectCommands::AddObject() {
    if (model_.MarkedCount > 0) {
        // "Alle Markierungen werden gelöscht!"
        if (ShowMessageCode(dialogs_, kMsgUnmarkAll) != kButtonOk) {
            return false;
        }
        host_.UnmarkAll();
    }
    host_.SwitchToMarkingTool();
    if (model_.NextObjectId > kLastObjectId) {
        return false;
    }

    std::optional<std::string> name;
    for (int number = model_.NonameCounter; number <= kLastNonameNumber && !name; ++number) {
        model_.NonameCounter = number;
        std::string candidate = NonameFileName(number, ".GRM");
        if (model_.ObjectList.NameIsFree(candidate) && !host_.FileExistsInMapDirectory(candidate)) {
            name = std::move(candidate);
        }
    }
    if (!name) {
        return false;
    }

    TMapObject fields = NextStyledObject(styles_, model_, MapObjectKind::Combined);
    fields.FileName = *name;
    fields.ObjectId = model_.NextObjectId;
    fields.Unnamed = true;
    model_.ObjectList.AppendObject(fields);
    model_.NextObjectId += 10;

    combo_.Refresh(true, 0);
    host_.RefreshEditState();
    host_.RefreshViewState();
    return true;
}

bool ObjectCommands::RemoveObject(bool recordUndo) {
    host_.SwitchToMarkingTool();
    combo_.SyncCurrent();
    host_.SetSearchItem(false);
    if (model_.ObjectList.CurrentObject() == nullptr) {
        return false;
    }
    // 204 offers Cancel; 230 (used while reloading a file) only Yes and No.
    if (!AskToSave(*model_.ObjectList.CurrentObject(), recordUndo ? kMsgSaveChanges : kMsgSaveChangesYesNo)) {
        return false;
    }
    const TMapObject* object = model_.ObjectList.CurrentObject();
    if (object == nullptr) {
        return false;
    }

    std::optional<UndoStepScope> step;
    if (recordUndo) {
        step.emplace(model_, 1 + SelectedCount(model_, object->ObjectId));
        step->Record(ObjectRemovalRecord(*object));
    }
    const int removed = DeletePoints(model_, step ? &*step : nullptr, object->ObjectId);
    if (step) {
        step->Commit();
    }
    if (!recordUndo && removed > 0) {
        // Points that leave without undo records leave the older records naming positions in a
        // list that is no more; replayed, they would remove or insert the wrong points.
        model_.ClearUndo();
    }
    // Marks only ever lie on the current object, so none is left; the marked count must say so.
    if (model_.MarkedCount > 0) {
        host_.UnmarkAll();
    }
    RemoveCurrentObjectFromList();

    if (model_.ObjectList.Empty()) {
        if (!host_.BitmapNamed()) {
            host_.CloseAll();
            return true;
        }
        model_.TrackStyleCounter = 0;
        model_.WaypointStyleCounter = 0;
    }
    if (recordUndo) {
        host_.RepaintMap();
    }
    if (!host_.BitmapOpen() && !host_.BitmapNamed() && recordUndo && model_.RecomputeExtent()) {
        host_.FitViewToData();
    }
    return true;
}

void ObjectCommands::CombineObjects() {
    // "Diese Funktion kann nicht rückgängig gemacht werden!"
    if (ShowMessageCode(dialogs_, kMsgCannotBeUndone) != kButtonOk) {
        return;
    }
    // Every changed object may be saved first. A save that did not happen loses nothing: the
    // points all go into the combined object. Only Cancel stops, with the history kept.
    for (int index = 0; index < model_.ObjectList.Count(); ++index) {
        TMapObject* object = model_.ObjectList.At(index);
        if (!object->Modified) {
            continue;
        }
        combo_.Select(object);
        const int answer = ShowMessageCode(dialogs_, kMsgSaveChanges, object->BareFileName());
        if (answer == kButtonCancel) {
            return;
        }
        if (answer == kButtonYes) {
            host_.SaveCurrentObject();
        }
    }
    model_.ClearUndo();

    bool hasTracks = false;
    bool hasWaypoints = false;
    for (TGpsPoint& point : model_.PointList()) {
        point.ObjectTag %= 2; // object 0, keeping the segment start
        hasTracks = hasTracks || point.Kind == kTrackPointKind;
        hasWaypoints = hasWaypoints || point.Kind == kWaypointKind;
    }

    model_.ObjectList.FreeAllObjects();
    model_.NextObjectId = 0;
    model_.TrackStyleCounter = 1;
    model_.WaypointStyleCounter = 1;
    model_.NonameCounter = 1;
    if (hasTracks || hasWaypoints) {
        const MapObjectKind kind = !hasWaypoints ? MapObjectKind::Track
                                   : !hasTracks  ? MapObjectKind::Waypoint
                                                 : MapObjectKind::Combined;
        const char* extension = kind == MapObjectKind::Track      ? ".TRK"
                                : kind == MapObjectKind::Waypoint ? ".WPT"
                                                                  : ".GRM";
        TMapObject fields =
            StyledObject(styles_, kind, model_.TrackStyleCounter, model_.WaypointStyleCounter);
        fields.FileName = NonameFileName(model_.NonameCounter, extension);
        fields.ObjectId = 0;
        fields.Unnamed = true;
        model_.ObjectList.AppendObject(fields);
        model_.TrackStyleCounter += hasTracks ? 1 : 0;
        model_.WaypointStyleCounter += hasWaypoints ? 1 : 0;
    }
    model_.NextObjectId += 10;
    ++model_.NonameCounter;

    combo_.Fill();
    combo_.SyncCurrent();
    host_.RepaintMap();
    if (TMapObject* combined = model_.ObjectList.CurrentObject()) {
        combined->Modified = true;
    }
}

bool ObjectCommands::ChangeCurrentObject(int selectedIndex) {
    TMapObject* previous = model_.ObjectList.CurrentObject();
    TMapObject* picked = model_.ObjectList.At(selectedIndex);
    if (picked == nullptr) {
        picked = model_.ObjectList.At(0);
    }
    if (model_.MarkedCount > 0 && picked != previous) {
        // "Alle Markierungen werden gelöscht, soll Objekt gewechselt werden?"
        if (ShowMessageCode(dialogs_, kMsgChangeObjectUnmarks) != kButtonYes) {
            combo_.Fill();
            combo_.Select(previous);
            return false;
        }
        host_.UnmarkAll();
    }
    // Only now: a path being drawn goes on when the user keeps the object.
    host_.FinishPath();
    combo_.SetSelectedIndex(selectedIndex);
    combo_.SyncCurrent();
    host_.RedrawCurrentObject();
    const TMapObject* current = model_.ObjectList.CurrentObject();
    host_.SetSearchItem(current != nullptr && KindIsSearchable(current->ObjectKind));
    return true;
}

bool ObjectCommands::AskToSaveModifiedObjects() {
    const TMapObject* const current = model_.ObjectList.CurrentObject();
    for (int index = 0; index < model_.ObjectList.Count(); ++index) {
        TMapObject* object = model_.ObjectList.At(index);
        if (object->Modified) {
            combo_.Select(object);
            if (!AskToSave(*object, kMsgSaveChanges)) {
                // What stays open goes on as it was: a path being drawn in the current object
                // must not carry on in the object last asked about.
                combo_.Select(current);
                return false;
            }
        }
    }
    return true;
}

// Asks whether to save the changes of `object` (made current) when it has any; Yes saves it.
// False when the user cancelled, or when the object is still changed after Yes (the save was
// cancelled or failed): going on would lose the changes.
bool ObjectCommands::AskToSave(const TMapObject& object, int code) {
    if (!object.Modified) {
        return true;
    }
    const int answer = ShowMessageCode(dialogs_, code, object.BareFileName());
    if (answer == kButtonCancel) {
        return false;
    }
    if (answer == kButtonYes) {
        host_.SaveCurrentObject();
        return !object.Modified;
    }
    return true;
}

// Takes the current object out of the list and the combo box. With two or more objects left
// the one before it is selected (none when it was the first); with one left none is selected;
// either way the first object becomes current when nothing is selected.
void ObjectCommands::RemoveCurrentObjectFromList() {
    const int removedIndex = model_.ObjectList.IndexOf(model_.ObjectList.CurrentObject());
    model_.ObjectList.RemoveObjectAt(removedIndex);
    combo_.Fill();
    combo_.SetSelectedIndex(model_.ObjectList.Count() >= 2 ? removedIndex - 1 : -1);
    combo_.SyncCurrent();
}

} // namespace korvane
