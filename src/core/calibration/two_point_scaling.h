#pragma once

#include <cstdint>
#include <optional>

#include "core/calibration/reference_points.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/model/map_extent.h"

namespace korvane {

class CoordinateFormat;
class CalibrationDialogs;
class MessageBoxes;
class ScalingDialogModel;

// The arithmetic of scaling a map by two clicked reference points. The main window runs the
// clicks (its scale state, tool mode, cursor and panels) and calls these for the values.

// Reference point 1 as the first click sets it: the window position, and the same in bitmap
// pixels (the click divided by the zoom factor, rounded half to even).
struct FirstReferencePoint {
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
    std::int16_t BaseOffsetX = 0;
    std::int16_t BaseOffsetY = 0;
};

FirstReferencePoint FirstReferencePointAt(std::int32_t x, std::int32_t y, double zoomFactor);

// The two points must lie at least this many window pixels apart on both axes.
inline constexpr std::int32_t kMinReferenceSpacing = 15;

// 0 when the second click may be used; otherwise the message that refuses it: 263 when the
// points are too close vertically (whatever the horizontal distance), else 262 when they are
// too close horizontally.
int ReferenceSpacingMessage(const ReferenceClicks& clicks);

// What the map looks like where the second click was made.
struct ScalingWindow {
    double zoomFactor = 1.0;
    std::int32_t mapWidth = 0;  // the bitmap's size when one is shown, else the paint box's client
    std::int32_t mapHeight = 0; // size
    std::int32_t paintBoxWidth = 0;
    std::int32_t paintBoxHeight = 0;
};

// The view that two accepted reference points give.
struct TwoPointScalingResult {
    double BaseDegX = 0.0; // degrees per bitmap pixel (at zoom factor 1)
    double BaseDegY = 0.0;
    double DegX = 0.0; // degrees per window pixel at the current zoom
    double DegY = 0.0;
    std::int32_t ViewWidth = 0;
    std::int32_t ViewHeight = 0;
    MapExtent DataExtent; // the positions of the paint box's corners
};

// Computes the scaling from the positions the reference point dialog accepted (map box west,
// north, east, south) and the clicks, with reference point 1 at (x1, y1) = (OffsetX, OffsetY)
// of the current zoom. The dialog's order check guarantees x1 != x2 and y1 != y2.
TwoPointScalingResult ComputeTwoPointScaling(const ReferencePositions& positions,
                                             const ReferenceClicks& clicks, const ScalingWindow& window);

// The second click of a scaling, up to the new view: refused with message 263 or 262 when the
// points are too close, else the reference point dialog for point 2 (step 4), which hands the
// positions back into `mapBox` however it closes. The scaling once the dialog closed with OK;
// nothing when the click was refused or the dialog cancelled, and the first point stays.
std::optional<TwoPointScalingResult>
ScalingSecondClick(CalibrationDialogs& dialogs, ScalingDialogModel& model, ReferencePositions& mapBox,
                   const CoordinateFormat& format, const ReferenceClicks& clicks, const ScalingWindow& window,
                   const ScalingRequest& points = {});

} // namespace korvane
