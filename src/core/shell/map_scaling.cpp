/*
 * Runs two-point map scaling on the main window's state. StartScaling clears loaded points and
 * arms the tool. Each map click is then dispatched on view_.ScaleState: kMapNotScaled takes
 * reference point 1, kScalingFirstPointSet takes point 2. Each click opens the reference dialog
 * with the view's MapBox edges passed in as ReferencePositions and written back afterwards. One
 * dialog_ lives across both clicks. An accepted second click stores the calibration in view_ and
 * model_, then FinishScaling returns to the marking tool.
 */
#include "core/shell/map_scaling.h"

#include "core/base/command_numbers.h"
#include "core/calibration/two_point_scaling.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/shell/haupt.h"
#include "core/view/map_area_geometry.h"
#include "core/view/map_scale.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

// The dialog step for reference point 1.
constexpr int kFirstPointStep = 1;

bool IsZoomTool(ToolModeNumber tool) {
    return tool == kToolZoomArea || tool == kToolZoomIn || tool == kToolZoomOut;
}

} // namespace

void MapScaling::StartScaling() {
    Haupt& main = main_;
    DocumentModel& model = main.model_;
    // Only when points are loaded is the user asked and are objects removed.
    if (model.PointCount() > 0) {
        // "Zum Skalieren werden alle Punkte entfernt!"
        if (ShowMessageCode(main.dialogs_, kMsgScalingRemovesPoints) != kButtonOk) {
            main.SwitchTool(kToolMarking);
            return;
        }
        // Objects are removed one by one until no point is left. The empty-list check also ends
        // the loop when points are still counted but no object remains.
        while (model.PointCount() > 0 && !model.ObjectList.Empty()) {
            if (!main.objectCommands_.RemoveObject(false)) {
                // An object whose changes could not be saved stays, and so does the map.
                main.SwitchTool(kToolMarking);
                return;
            }
        }
    }
    // Read before SwitchTool changes the tool, so the check below sees the tool in use before
    // scaling began.
    const ToolModeNumber previousTool = main.state_.ToolMode;
    main.SwitchTool(kToolScaling);
    // Zooming between the two clicks keeps reference point 1.
    if (!IsZoomTool(previousTool) || main.view_.ScaleState != kScalingFirstPointSet) {
        main.view_.ScaleState = kMapNotScaled;
    }
    for (const StatusPanel panel : {StatusPanel::Panel4, StatusPanel::Panel7, StatusPanel::Panel8}) {
        main.panels_.SetText(panel, {});
    }
    main.RefreshEditState();
    main.RefreshViewState();
    // Grid and rulers are switched off while the map is being scaled.
    main.SetGridShown(false);
    main.SetRulersShown(false);
    main.UpdateCursor();
}

void MapScaling::ScalingClick(PixelPoint at) {
    // Once the map is scaled (or in any other state), clicks with this tool do nothing.
    switch (main_.view_.ScaleState) {
    case kMapNotScaled:
        FirstClick(at);
        break;
    case kScalingFirstPointSet:
        SecondClick(at);
        break;
    default:
        break;
    }
}

void MapScaling::FirstClick(PixelPoint at) {
    ViewState& view = main_.view_;
    // The offsets derived from the click and zoom are stored in the view. SecondClick later reads
    // OffsetX and OffsetY as point 1's pixel.
    const FirstReferencePoint first = FirstReferencePointAt(at.x, at.y, view.ZoomFactor);
    view.OffsetX = first.OffsetX;
    view.OffsetY = first.OffsetY;
    view.BaseOffsetX = first.BaseOffsetX;
    view.BaseOffsetY = first.BaseOffsetY;
    ReferencePositions positions = MapBoxPositions();
    const bool accepted = RunScalingDialog(main_.dialogs_, dialog_, positions, main_.coordinates_,
                                           kFirstPointStep, {at.x, at.y, 0, 0});
    // The edges are written back whether or not the dialog was accepted.
    SetMapBox(positions);
    // On cancel the state stays kMapNotScaled, so the next click is again taken as point 1.
    if (accepted) {
        view.ScaleState = kScalingFirstPointSet;
        main_.UpdateCursor();
    }
}

void MapScaling::SecondClick(PixelPoint at) {
    Haupt& main = main_;
    ViewState& view = main.view_;
    const PixelSize paintBox = PaintBoxSize(view, main.window_.Viewport().client);
    const BitmapImage* bitmap = main.fileCommands_.Bitmap();
    // Without a bitmap the map's size is taken as the paint box's.
    const PixelSize map = bitmap != nullptr ? bitmap->Size() : paintBox;
    const ScalingWindow window{view.ZoomFactor, map.width, map.height, paintBox.width, paintBox.height};
    // Point 1 where the current zoom shows it.
    const ReferenceClicks clicks{view.OffsetX, view.OffsetY, at.x, at.y};
    ReferencePositions positions = MapBoxPositions();
    const std::optional<TwoPointScalingResult> result =
        ScalingSecondClick(main.dialogs_, dialog_, positions, main.coordinates_, clicks, window);
    SetMapBox(positions);
    // On cancel the state stays kScalingFirstPointSet, so the next click retries point 2.
    if (!result) {
        return;
    }
    view.BaseDegX = result->BaseDegX;
    view.BaseDegY = result->BaseDegY;
    view.DegX = result->DegX;
    view.DegY = result->DegY;
    view.ViewWidth = result->ViewWidth;
    view.ViewHeight = result->ViewHeight;
    main.model_.DataExtent = result->DataExtent;
    view.ScaleState = kMapScaled;
    // Scaled at another zoom than 1, the map's size and anchor are derived for that zoom.
    ZoomBy(view, 1.0, main.BitmapNamed());
    FinishScaling();
}

void MapScaling::FinishScaling() {
    Haupt& main = main_;
    MainWindowState& state = main.state_;
    // The bitmap joins the recent files only now that it is calibrated. Clearing the name makes
    // sure it is added once.
    if (!state.bitmapAwaitingCalibration.empty()) {
        main.fileCommands_.PutInRecentFiles(state.bitmapAwaitingCalibration);
        state.bitmapAwaitingCalibration.clear();
    }
    // The scale is stored for zoom 1. Example: ComputeMapScale gives 25000 at ZoomFactor 2, so
    // ScaleAtZoom1 becomes 50000.
    main.view_.ScaleAtZoom1 = ComputeMapScale(main.view_, main.Screen(), main.datum_) * main.view_.ZoomFactor;
    main.SwitchTool(kToolMarking);
    main.RefreshEditState();
    main.RefreshViewState();
    main.RepaintMap();
    // The map was scaled in a datum; the user may check which.
    if (!main.panels_.PanelsBusy()) {
        main.ExecuteCommand(kCmdDatumDialog);
    }
}

// Reference point 1 is the box's west and north edges, point 2 its east and south edges; SetMapBox
// maps them back the same way.
ReferencePositions MapScaling::MapBoxPositions() const {
    const MapBoxEdges& box = main_.view_.MapBox;
    return {box.west, box.north, box.east, box.south};
}

void MapScaling::SetMapBox(const ReferencePositions& positions) {
    MapBoxEdges& box = main_.view_.MapBox;
    box.west = positions.lon1;
    box.north = positions.lat1;
    box.east = positions.lon2;
    box.south = positions.lat2;
}

} // namespace korvane
