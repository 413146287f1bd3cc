/*
 * Binds the two geodesy commands to dialog runs. The coordinate system dialog starts from the
 * current system and letter mode. Only an accepted result is saved to the settings and then
 * applied by the host, in that order. The datum dialog is activated and shown, with nothing read
 * back.
 */
#include "core/geodesy/geodesy_commands.h"

#include "core/base/command_numbers.h"
#include "core/geodesy/coord_system_dialog_model.h"
#include "core/geodesy/map_datum_dialog_model.h"
#include "core/settings/settings_file.h"

namespace korvane {

void GeodesyCommands::RegisterCommands(CommandRegistry& registry) {
    // The handlers capture this, so the object must outlive every call made through the registry.
    registry.On(kCmdDatumDialog, [this] { MapDatumDialog(); });
    registry.On(kCmdCoordSystemDialog, [this] { CoordSystemDialog(); });
}

void GeodesyCommands::CoordSystemDialog() {
    CoordSystemDialogModel model;
    model.Activate(static_cast<int>(coordinates_.coordSystem()), coordinates_.letterMode());
    dialogs_.RunCoordSystemDialog(model);
    // A false Result, such as a cancel gives, leaves the settings and the display as they were.
    if (!model.Result()) {
        return;
    }
    settings_.SaveCoordinateSystem(model.SelectedSystem(), model.LetterMode());
    host_.ApplyCoordinateSystem(model.SelectedSystem(), model.LetterMode());
}

void GeodesyCommands::MapDatumDialog() {
    MapDatumDialogModel model;
    model.Activate();
    dialogs_.RunMapDatumDialog(model);
}

} // namespace korvane
