#pragma once

#include <optional>

#include "core/calibration/reference_points.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/geodesy/coordinate_format.h"
#include "core/model/document_model.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/tool_mode.h"
#include "core/view/view_state.h"

namespace korvane {

class CalibrationDialogs;

// What scaling a map needs from the main window.
class MapScalingHost {
public:
    virtual ~MapScalingHost() = default;

    virtual ToolModeNumber ToolMode() const = 0;
    virtual void SwitchTool(ToolModeNumber tool) = 0;
    // Removes the current object and its points as the remove command does without asking
    // first; false when the object stays (its changes could not be saved).
    virtual bool RemoveCurrentObject() = 0;
    // The scaling tool took over: the position, scale and count panels are emptied, menus and
    // toolbar follow the new state, grid and rulers go off and the cursor shows the step.
    virtual void ShowScalingStarted() = 0;
    // A reference point was accepted: the cursor shows the next step.
    virtual void UpdateCursor() = 0;
    // The bitmap map's size while one is held.
    virtual std::optional<PixelSize> BitmapSize() const = 0;
    virtual bool BitmapNamed() const = 0;
    // The map is scaled: its scale number, the recent files, menus and map follow, and the
    // marking tool takes over.
    virtual void MapScaled() = 0;
};

// Scaling a map by two reference points: the scaling tool, and its two clicks on the map, each
// followed by the reference point dialog. The calibration it finds goes into the view; the map
// is scaled once the second point is accepted.
class MapScaling final : public MapTool {
public:
    MapScaling(ViewState& view, DocumentModel& model, CalibrationDialogs& dialogs,
               const CoordinateFormat& coordinates, MapDrawing& map, MapScalingHost& host)
        : view_(view), model_(model), dialogs_(dialogs), coordinates_(coordinates), map_(map), host_(host) {}

    // The scaling tool: the loaded points go (after message 209), the tool waits for reference
    // point 1, or still for point 2 when the user only zoomed since the first click.
    void StartScaling();
    // A left click on the map with the scaling tool sets the next reference point.
    void MouseDown(MouseButton button, PixelPoint at) override;

private:
    void FirstClick(PixelPoint at);
    void SecondClick(PixelPoint at);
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
};

} // namespace korvane
