/*
 * Binds the distance, search and select-object commands to their handlers. Each handler checks the
 * document, runs one dialog and acts on its outcome. The distance needs exactly two marked points,
 * the search marks and edits the chosen waypoint, and the chosen object is handed to the host.
 */
#include "core/editing/tool_window_commands.h"

#include "core/base/command_numbers.h"
#include "core/calibration/point_dialog_model.h"
#include "core/editing/distance_calculation.h"
#include "core/editing/marking.h"
#include "core/editing/object_dialog_model.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

void ToolWindowCommands::RegisterCommands(CommandRegistry& registry) {
    registry.On(kCmdCalculate, [this] { CalculateDistance(); });
    registry.On(kCmdSearch, [this] { Search(); });
    registry.On(kCmdSelectObject, [this] { SelectObject(); });
}

void ToolWindowCommands::CalculateDistance() {
    // Exactly two marks are needed; any other count, e.g. three, gets the same message.
    if (model_.MarkedCount != 2) {
        // "Entfernung kann nicht berechnet werden" / "da keine Punkte markiert sind!"
        ShowMessageCode(dialogs_, kMsgNoPointsMarked);
        return;
    }
    // No dialog appears when MarkedPointsDistance gives no result.
    if (const std::optional<DistanceResult> result = MarkedPointsDistance(model_, datum_)) {
        dialogs_.ShowDistanceResult(
            DistanceResultModel(*result, coordinates_, static_cast<DistanceUnit>(distanceUnit_)));
    }
}

void ToolWindowCommands::Search() {
    TMapObject* current = model_.ObjectList.CurrentObject();
    // The model is built even without a current object, with kEveryObjectId, but it is not filled
    // then.
    SearchDialogModel search(model_, current != nullptr ? current->ObjectId : kEveryObjectId, host_);
    if (current == nullptr || search.Fill() == 0) {
        // "Kein Waypoint vorhanden."
        ShowMessageCode(dialogs_, kMsgNoWaypoint);
        return;
    }
    dialogs_.RunSearchDialog(search);
    if (!search.Result()) {
        return;
    }
    TGpsPoint* point = model_.PointList().Get(search.ChosenIndex());
    if (point == nullptr) {
        return;
    }
    // Marking before the dialog draws the mark on the map; a point already marked is left as it is
    // and not counted again.
    if (point->Marked == 0) {
        point->Marked = 1;
        ++model_.MarkedCount;
        map_.DrawOnMap(
            [&](Canvas& canvas) { DrawMarkChange(canvas, view_, *point, current->SymbolNumber, false); });
    }
    const PointDialogSetup setup{coordinates_, kPointModeWaypoint, false, true, MapObjectKind::Waypoint};
    const PointDialogOutcome outcome = RunPointDialog(dialogs_, *point, setup);
    if (outcome.ok) {
        if (outcome.changed) {
            current->Modified = true;
        }
        host_.RepaintMap();
    }
}

void ToolWindowCommands::SelectObject() {
    ObjectDialogModel choice(model_.ObjectList);
    choice.Activate();
    dialogs_.RunObjectDialog(choice);
    if (const std::optional<int> picked = choice.PickedIndex()) {
        host_.PickObject(*picked);
    }
}

} // namespace korvane
