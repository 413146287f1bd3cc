#pragma once

#include "core/messages/message_box.h"
#include "core/model/document_model.h"
#include "core/model/map_styles.h"
#include "core/model/object_combo.h"
#include "core/model/object_command_host.h"

#include <string>

namespace korvane {

// The commands that add objects to the object list or take them out, and the change of the
// current object through the combo box. Styles of new objects come from `styles`; questions go
// through `dialogs`; everything else the main window does through `host`.
class ObjectCommands {
public:
    ObjectCommands(DocumentModel& model, ObjectCombo& combo, const StyleSource& styles, MessageBoxes& dialogs,
                   ObjectCommandHost& host)
        : model_(model), combo_(combo), styles_(styles), dialogs_(dialogs), host_(host) {}

    // Makes the object for a file whose points the reader has just added under NextObjectId,
    // styled with the next line and/or waypoint style, and selects it.
    TMapObject& AppendLoadedObject(const std::string& path, MapObjectKind kind);

    // Adds an empty combined object NONAME<n>.GRM with the first n that is neither loaded nor a
    // file in the current directory. False when the user cancelled, no name up to NONAME98.GRM
    // was free or no object id is left.
    bool AddObject();

    // Removes the current object and its points, asking first to save changes. With
    // `recordUndo` the removal is one undo step that re-creates the object and its points.
    // False when nothing was removed: there was no object, or the user cancelled, or saving
    // the changes did not succeed.
    bool RemoveObject(bool recordUndo);

    // Merges all objects into one new unnamed object; this cannot be undone.
    void CombineObjects();

    // Asks message 204 for every modified object in list order, making it current first; Yes
    // saves it. False when the user cancelled, or when a save did not succeed; the object that
    // was current is then current again.
    bool AskToSaveModifiedObjects();

    // The user picked the item at `selectedIndex` in the combo box. False when the user kept the
    // previous object (the combo box then shows it again).
    bool ChangeCurrentObject(int selectedIndex);

private:
    bool AskToSave(const TMapObject& object, int code);
    void RemoveCurrentObjectFromList();

    DocumentModel& model_;
    ObjectCombo& combo_;
    const StyleSource& styles_;
    MessageBoxes& dialogs_;
    ObjectCommandHost& host_;
};

} // namespace korvane
