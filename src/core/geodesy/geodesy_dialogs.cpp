/*
 * Default dialog runs: each cancels its model without showing a window, so callers always see a
 * cancelled outcome.
 */
#include "core/geodesy/geodesy_dialogs.h"

#include "core/geodesy/coord_system_dialog_model.h"
#include "core/geodesy/map_datum_dialog_model.h"

namespace korvane {

void GeodesyDialogs::RunCoordSystemDialog(CoordSystemDialogModel& model) {
    model.Cancel();
}

void GeodesyDialogs::RunMapDatumDialog(MapDatumDialogModel& model) {
    model.Cancel();
}

} // namespace korvane
