#pragma once

#include <optional>
#include <vector>

#include "core/calibration/map_calibration.h"
#include "core/calibration/reference_points.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/geodesy/coordinate_format.h"
#include "core/model/document_model.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/map_window_services.h"
#include "core/view/tool_mode.h"
#include "core/view/view_state.h"

namespace korvane {

class CalibrationDialogs;

// What scaling a map needs from the main window.
class MapScalingHost : public virtual MapWindowServices {
public:
    virtual ToolModeNumber ToolMode() const = 0;
    virtual void SwitchTool(ToolModeNumber tool) = 0;
    // Removes the current object and its points as the remove command does without asking
    // first; false when the object stays (its changes could not be saved).
    virtual bool RemoveCurrentObject() = 0;
    // The scaling tool took over: the position, scale and count panels are emptied, menus and
    // toolbar follow the new state, grid and rulers go off and the cursor shows the step.
    virtual void ShowScalingStarted() = 0;
    // The map is scaled: its scale number, the recent files, menus and map follow, and the
    // marking tool takes over.
    virtual void MapScaled() = 0;
    // Where the map's calibration comes from and the points it rests on.
    virtual MapCalibrationState& Calibration() = 0;
    // The calibration changed while further points are taken: the scale number, the panels and
    // the map follow, and the scaling tool stays.
    virtual void CalibrationChanged() = 0;
};

// Scaling a map by reference points: the scaling tool, its two clicks on the map, each followed
// by the reference point dialog, and the further points (check points) that may follow. The
// calibration it finds goes into the view: two points scale each axis on its own, three or
// more give the affine fit. The map is scaled once the second point is accepted; each further
// point, each point removed or clicked again fits the calibration anew.
class MapScaling final : public MapTool {
public:
    MapScaling(ViewState& view, DocumentModel& model, CalibrationDialogs& dialogs,
               const CoordinateFormat& coordinates, MapDrawing& map, MapScalingHost& host)
        : view_(view), model_(model), dialogs_(dialogs), coordinates_(coordinates), map_(map), host_(host) {}

    // The scaling tool: the loaded points go (after message 209), the tool waits for reference
    // point 1, or still for point 2 when the user only zoomed since the first click.
    void StartScaling();
    // Command "Passpunkte": the scaling tool on a scaled map, keeping its points and its
    // calibration, waits for further reference points.
    void StartCheckPoints();
    // Another tool took over: no further points are awaited.
    void EndCheckPoints();
    bool TakingCheckPoints() const { return collecting_; }
    // A left click on the map with the scaling tool sets the next reference point.
    void MouseDown(MouseButton button, PixelPoint at) override;

private:
    void FirstClick(PixelPoint at);
    void SecondClick(PixelPoint at);
    void FurtherClick(PixelPoint at);
    void ClickAgainAt(PixelPoint at, std::size_t index);
    // What the dialog says after a further point or a point clicked again.
    void TakeOutcome();
    void Refit();
    void Finish();
    ScalingRequest PointsRequest(int step) const;
    ControlPoint MapPixelOf(PixelPoint at) const;
    ReferencePositions MapBoxPositions() const;
    void SetMapBox(const ReferencePositions& positions);

    ViewState& view_;
    DocumentModel& model_;
    CalibrationDialogs& dialogs_;
    const CoordinateFormat& coordinates_;
    MapDrawing& map_;
    MapScalingHost& host_;
    // One dialog serves the whole scaling: it keeps the texts of point 1 for point 2.
    ScalingDialogModel dialog_;
    // The reference points so far, in map pixels at zoom 1.
    std::vector<ControlPoint> points_;
    bool collecting_ = false;               // further points are awaited
    std::optional<std::size_t> clickAgain_; // the next click puts this point anew
};

} // namespace korvane
