#pragma once

#include "core/calibration/reference_points.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/view/canvas.h"

namespace korvane {

class Haupt;

// Scaling a map by two reference points: the scaling tool, and its two clicks on the map, each
// followed by the reference point dialog. The calibration it finds goes into the main window's
// view; the map is scaled once the second point is accepted.
class MapScaling {
public:
    explicit MapScaling(Haupt& main) : main_(main) {}

    // The scaling tool: the loaded points go (after message 209), the tool waits for reference
    // point 1, or still for point 2 when the user only zoomed since the first click.
    void StartScaling();
    // A left click on the map with the scaling tool, in paint-box pixels.
    void ScalingClick(PixelPoint at);

private:
    void FirstClick(PixelPoint at);
    void SecondClick(PixelPoint at);
    ReferencePositions MapBoxPositions() const;
    void SetMapBox(const ReferencePositions& positions);
    void FinishScaling();

    Haupt& main_;
    // One dialog serves the whole scaling: it keeps the texts of point 1 for point 2.
    ScalingDialogModel dialog_;
};

} // namespace korvane
