/*
 * Turns two clicked reference points and the positions typed for them into the degrees-per-pixel
 * scale and the map extent of the new view. The first click is recorded through
 * FirstReferencePointAt. ScalingSecondClick first refuses clicks that lie too close together, then
 * runs the dialog for point 2, then computes the result from the positions that dialog handed
 * back.
 */
#include "core/calibration/two_point_scaling.h"

#include "core/calibration/calibration_dialogs.h"

#include "core/base/rounding.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

namespace {

bool TooClose(std::int32_t a, std::int32_t b) {
    // True when the two coordinates differ by less than kMinReferenceSpacing: with a = 100, b =
    // 114 is too close (85 < 114 < 115), while b = 115 passes.
    return a - kMinReferenceSpacing < b && b < a + kMinReferenceSpacing;
}

} // namespace

FirstReferencePoint FirstReferencePointAt(std::int32_t x, std::int32_t y, double zoomFactor) {
    // For example, x = 101 at zoom 2 gives 50.5, which rounds to 50, and x = 103 gives 51.5, which
    // rounds to 52; the results then pass through ClampToInt16 for the 16-bit base fields.
    return {x, y, ClampToInt16(RoundHalfEven(x / zoomFactor)), ClampToInt16(RoundHalfEven(y / zoomFactor))};
}

int ReferenceSpacingMessage(const ReferenceClicks& clicks) {
    // The vertical axis is tested first, so its message wins when both axes are too close.
    if (TooClose(clicks.y1, clicks.y2)) {
        return kMsgVerticalTooClose;
    }
    if (TooClose(clicks.x1, clicks.x2)) {
        return kMsgHorizontalTooClose;
    }
    return 0;
}

TwoPointScalingResult ComputeTwoPointScaling(const ReferencePositions& positions,
                                             const ReferenceClicks& clicks, const ScalingWindow& window) {
    TwoPointScalingResult result;
    // Degrees per window pixel at the zoom the clicks were made in…
    result.DegX = (positions.lon2 - positions.lon1) / (clicks.x2 - clicks.x1);
    result.DegY = (positions.lat2 - positions.lat1) / (clicks.y2 - clicks.y1);
    result.ViewWidth = window.mapWidth;
    result.ViewHeight = window.mapHeight;
    // …so the paint box's corners are found with that zoom's transform, anchored at point 1.
    const auto longitudeAt = [&](std::int32_t x) { return positions.lon1 + (x - clicks.x1) * result.DegX; };
    const auto latitudeAt = [&](std::int32_t y) { return positions.lat1 + (y - clicks.y1) * result.DegY; };
    // Continuing the example, MinLon = 10 + (0 − 100) × 0.005 = 9.5, and a paint box 400 wide
    // gives MaxLon = 10 + 300 × 0.005 = 11.5.
    result.DataExtent.MinLon = longitudeAt(0);
    result.DataExtent.MaxLat = latitudeAt(0);
    result.DataExtent.MaxLon = longitudeAt(window.paintBoxWidth);
    result.DataExtent.MinLat = latitudeAt(window.paintBoxHeight);
    // …and per bitmap pixel.
    result.BaseDegX = window.zoomFactor * result.DegX;
    result.BaseDegY = window.zoomFactor * result.DegY;
    return result;
}

std::optional<TwoPointScalingResult>
ScalingSecondClick(CalibrationDialogs& dialogs, ScalingDialogModel& model, ReferencePositions& mapBox,
                   const CoordinateFormat& format, const ReferenceClicks& clicks, const ScalingWindow& window,
                   const ScalingRequest& points) {
    constexpr int kSecondPointStep = 4;
    // This check runs before the dialog, so a refused click never opens it and mapBox stays
    // untouched.
    if (const int message = ReferenceSpacingMessage(clicks); message != 0) {
        ShowMessageCode(dialogs, message);
        return std::nullopt;
    }
    if (!RunScalingDialog(dialogs, model, mapBox, format, kSecondPointStep, clicks, points)) {
        return std::nullopt;
    }
    // mapBox now holds the positions the dialog accepted, and those positions drive the
    // computation.
    return ComputeTwoPointScaling(mapBox, clicks, window);
}

} // namespace korvane
