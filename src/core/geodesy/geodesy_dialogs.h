#pragma once

#include "core/messages/message_box.h"

namespace korvane {

class CoordSystemDialogModel;
class MapDatumDialogModel;

// The dialog windows of geodesy. Each shows the window of a form model that the caller has
// just activated and returns when the window is closed; the model then holds the outcome.
// Where nobody can answer a window (a command-line run), it is not shown and the model is
// cancelled: that is what these do unless overridden.
class GeodesyDialogs : public virtual MessageBoxes {
public:
    virtual void RunCoordSystemDialog(CoordSystemDialogModel& model); // "Koordinatensystem"
    virtual void RunMapDatumDialog(MapDatumDialogModel& model);       // "Kartendatum"
};

} // namespace korvane
