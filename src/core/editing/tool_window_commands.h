#pragma once

#include <cstdint>

#include "core/base/command_registry.h"
#include "core/editing/editing_dialogs.h"
#include "core/editing/search_dialog_model.h"
#include "core/geodesy/coordinate_format.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "core/view/map_drawing.h"
#include "core/view/view_state.h"

namespace korvane {

// What the tool windows need from the main window.
class ToolWindowHost : public SearchHost {
public:
    // Makes the object at `index` current as a pick in the object combo box does (asking first
    // when points are marked).
    virtual void PickObject(int index) = 0;
};

// The commands that open a window of the editing tools: the distance between the two marked
// points, the search for a waypoint of the current object and the choice of the current object.
// `distanceUnit` and `coordinates` are the main window's.
class ToolWindowCommands {
public:
    ToolWindowCommands(DocumentModel& model, const ViewState& view, MapDrawing& map,
                       const TDatumRecord& datum, const int& distanceUnit,
                       const CoordinateFormat& coordinates, EditingDialogs& dialogs, ToolWindowHost& host)
        : model_(model), view_(view), map_(map), datum_(datum), distanceUnit_(distanceUnit),
          coordinates_(coordinates), dialogs_(dialogs), host_(host) {}

    void RegisterCommands(CommandRegistry& registry);

    // "Berechnen": the result window for the two marked points; message 217 unless exactly two
    // are marked.
    void CalculateDistance();
    // "Suchen...": the list of the current object's waypoints (message 234 when it has none).
    // The waypoint chosen is marked and opened in the point dialog.
    void Search();
    // "Auswählen...": the list of the loaded objects; the one chosen becomes current.
    void SelectObject();

private:
    DocumentModel& model_;
    const ViewState& view_;
    MapDrawing& map_;
    const TDatumRecord& datum_;
    const int& distanceUnit_;
    const CoordinateFormat& coordinates_;
    EditingDialogs& dialogs_;
    ToolWindowHost& host_;
};

} // namespace korvane
