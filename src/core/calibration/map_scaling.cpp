/*
 * Runs the scaling tool as a state machine on view_.ScaleState. A first click sets reference point
 * 1 and the map box corner. A second click scales each axis from the two points and marks the map
 * scaled. While collecting_ is set, each further click, or a click that puts a chosen point anew,
 * refits the calibration through Refit. Every click runs the reference point dialog through
 * dialog_, with points_ passed in and taken back, and the host learns of each change through
 * Calibration(), CalibrationChanged() and MapScaled().
 */
#include "core/calibration/map_scaling.h"

#include "core/base/cp1252.h"
#include "core/calibration/calibration_dialogs.h"
#include "core/calibration/check_points.h"
#include "core/calibration/two_point_scaling.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/view/map_area_geometry.h"
#include "core/view/view_transform.h"

#include <utility>

namespace korvane {

namespace {

constexpr int kFirstPointStep = 1;

bool IsZoomTool(ToolModeNumber tool) {
    return tool == kToolZoomArea || tool == kToolZoomIn || tool == kToolZoomOut;
}

} // namespace

void MapScaling::StartScaling() {
    // Scaling drops the loaded points, so the user must confirm first; declining returns to the
    // marking tool with nothing removed.
    if (model_.PointCount() > 0) {
        // "Zum Skalieren werden alle Punkte entfernt!"
        if (ShowMessageCode(dialogs_, kMsgScalingRemovesPoints) != kButtonOk) {
            host_.SwitchTool(kToolMarking);
            return;
        }
        // Objects are removed one at a time; the empty-list test ends the loop if points remain
        // but no object is left.
        while (model_.PointCount() > 0 && !model_.ObjectList.Empty()) {
            if (!host_.RemoveCurrentObject()) {
                // An object whose changes could not be saved stays, and so does the map.
                host_.SwitchTool(kToolMarking);
                return;
            }
        }
    }
    // The tool is read before SwitchTool replaces it, since the zoom test below needs the previous
    // one.
    const ToolModeNumber previousTool = host_.ToolMode();
    host_.SwitchTool(kToolScaling);
    // Zooming between the two clicks keeps reference point 1.
    if (!IsZoomTool(previousTool) || view_.ScaleState != kScalingFirstPointSet) {
        // Otherwise the scaling starts over from any state, even kMapScaled, and the collected
        // points are dropped.
        view_.ScaleState = kMapNotScaled;
        points_.clear();
    }
    // Collecting and any pending click-again end here, so a new scaling never inherits them.
    collecting_ = false;
    clickAgain_.reset();
    host_.ShowScalingStarted();
}

void MapScaling::StartCheckPoints() {
    // Check points are only taken on a scaled map; otherwise the call changes nothing.
    if (view_.ScaleState != kMapScaled) {
        return;
    }
    points_ = host_.Calibration().referencePoints;
    if (points_.size() < 2) {
        // A calibration of two points read from its file: its first point and the map's far
        // corner, which the calibration gives exactly as its second did.
        const PixelSize map = host_.BitmapSize().value_or(PaintBoxSize(view_, map_.Viewport().client));
        const AffineFit fit = FitOfView(view_);
        // The far point is the map's last column and row, except that a column or row equal to the
        // anchor's becomes 0 to keep the points apart on that axis. A 400 by 300 map anchored at
        // column 399, row 10 gives x 0, y 299.
        const double x = map.width - 1.0 == view_.BaseOffsetX ? 0.0 : map.width - 1.0;
        const double y = map.height - 1.0 == view_.BaseOffsetY ? 0.0 : map.height - 1.0;
        // The far point's position is the one the view's calibration gives there, so the pair
        // reproduces that calibration.
        const MapPosition far = fit.At(x, y);
        points_ = {{static_cast<double>(view_.BaseOffsetX), static_cast<double>(view_.BaseOffsetY),
                    view_.MapBox.west, view_.MapBox.north},
                   {x, y, far.lon, far.lat}};
    }
    host_.SwitchTool(kToolScaling);
    collecting_ = true;
    clickAgain_.reset();
    host_.UpdateCursor();
}

void MapScaling::EndCheckPoints() {
    collecting_ = false;
    clickAgain_.reset();
}

void MapScaling::MouseDown(MouseButton button, PixelPoint at) {
    if (button != MouseButton::Left) {
        return;
    }
    // When scaled and collecting, a pending click-again index takes the click and std::exchange
    // clears it, so it applies to one click only; any other click adds a further point.
    if (collecting_ && view_.ScaleState == kMapScaled) {
        if (const std::optional<std::size_t> index = std::exchange(clickAgain_, std::nullopt)) {
            ClickAgainAt(at, *index);
        } else {
            FurtherClick(at);
        }
        return;
    }
    // Outside collecting, the state picks the step, and a scaled map ignores the click.
    switch (view_.ScaleState) {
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
    // The view's offsets are moved to the click before the dialog runs, so the positions it starts
    // from belong to this spot.
    const FirstReferencePoint first = FirstReferencePointAt(at.x, at.y, view_.ZoomFactor);
    view_.OffsetX = first.OffsetX;
    view_.OffsetY = first.OffsetY;
    view_.BaseOffsetX = first.BaseOffsetX;
    view_.BaseOffsetY = first.BaseOffsetY;
    ReferencePositions positions = MapBoxPositions();
    points_.clear();
    const bool accepted = RunScalingDialog(dialogs_, dialog_, positions, coordinates_, kFirstPointStep,
                                           {at.x, at.y, 0, 0}, PointsRequest(kFirstPointStep));
    // The dialog's positions go into the map box whether or not it was accepted; only acceptance
    // records point 1 and advances the state.
    SetMapBox(positions);
    if (accepted) {
        // The pixel is in zoom-1 map pixels, while the position is the one entered in the dialog,
        // not the one the map showed.
        ControlPoint first = MapPixelOf(at);
        first.lon = positions.lon1;
        first.lat = positions.lat1;
        points_ = {first};
        view_.ScaleState = kScalingFirstPointSet;
        host_.UpdateCursor();
    }
}

void MapScaling::SecondClick(PixelPoint at) {
    // The map's size is the bitmap's size when that is known, else the paint box's size.
    const PixelSize paintBox = PaintBoxSize(view_, map_.Viewport().client);
    const PixelSize map = host_.BitmapSize().value_or(paintBox);
    const ScalingWindow window{view_.ZoomFactor, map.width, map.height, paintBox.width, paintBox.height};
    // Point 1 where the current zoom shows it.
    const ReferenceClicks clicks{view_.OffsetX, view_.OffsetY, at.x, at.y};
    ReferencePositions positions = MapBoxPositions();
    ScalingRequest request = PointsRequest(4);
    request.pending = MapPixelOf(at);
    const std::optional<TwoPointScalingResult> result =
        ScalingSecondClick(dialogs_, dialog_, positions, coordinates_, clicks, window, request);
    SetMapBox(positions);
    // A refused second point leaves the state at kScalingFirstPointSet, so the next click tries
    // point 2 again.
    if (!result) {
        return;
    }
    view_.BaseDegX = result->BaseDegX;
    view_.BaseDegY = result->BaseDegY;
    // Two points scale each axis on its own: a turn of an earlier calibration goes.
    view_.BaseLonPerY = view_.LonPerY = 0.0;
    view_.BaseLatPerX = view_.LatPerX = 0.0;
    view_.DegX = result->DegX;
    view_.DegY = result->DegY;
    view_.ViewWidth = result->ViewWidth;
    view_.ViewHeight = result->ViewHeight;
    model_.DataExtent = result->DataExtent;
    view_.ScaleState = kMapScaled;
    // Scaled at another zoom than 1, the map's size and anchor are derived for that zoom.
    ZoomBy(view_, 1.0, host_.BitmapNamed());
    if (points_.empty()) {
        // Without a stored point 1, it is rebuilt from point 1's offsets at the current zoom
        // divided by the zoom factor, and from the dialog's first position.
        points_.push_back(
            {clicks.x1 / view_.ZoomFactor, clicks.y1 / view_.ZoomFactor, positions.lon1, positions.lat1});
    }
    // Exactly point 1 and the entered point 2 remain, whatever the list held before.
    points_.resize(1);
    points_.push_back(dialog_.EnteredPoint());
    // No residual is stored, since two points fit the per-axis calibration exactly.
    host_.Calibration() = {CalibrationSource::ReferencePoints, points_, std::nullopt};
    // Asking for more points keeps the tool collecting instead of handing over through MapScaled.
    if (dialog_.Outcome() == ScalingOutcome::MorePoints) {
        collecting_ = true;
        host_.CalibrationChanged();
        host_.UpdateCursor();
        return;
    }
    host_.MapScaled();
}

void MapScaling::FurtherClick(PixelPoint at) {
    ReferencePositions positions = MapBoxPositions();
    ScalingRequest request = PointsRequest(kFurtherPointStep);
    request.pending = MapPixelOf(at);
    RunScalingDialog(dialogs_, dialog_, positions, coordinates_, kFurtherPointStep, {}, request);
    // The dialog may have changed the list, so points_ is replaced by its copy before an accepted
    // new point is appended.
    points_ = dialog_.Points();
    if (dialog_.Result()) {
        points_.push_back(dialog_.EnteredPoint());
    }
    TakeOutcome();
}

void MapScaling::ClickAgainAt(PixelPoint at, std::size_t index) {
    if (index >= points_.size()) {
        return;
    }
    const ControlPoint before = points_[index];
    ControlPoint moved = MapPixelOf(at);
    moved.lon = before.lon;
    moved.lat = before.lat;
    // The point moves to the new pixel but keeps its entered position until the dialog edits it.
    points_[index] = moved;
    ReferencePositions positions = MapBoxPositions();
    ScalingRequest request = PointsRequest(kPointClickedAgainStep);
    request.pending = moved;
    request.pendingIndex = index;
    RunScalingDialog(dialogs_, dialog_, positions, coordinates_, kPointClickedAgainStep, {}, request);
    points_ = dialog_.Points();
    // The point is found through the dialog's pending index, not index, because the list was
    // replaced by the dialog's copy.
    ControlPoint& clicked = points_[dialog_.PendingIndex()];
    if (dialog_.Result()) {
        clicked = dialog_.EnteredPoint();
    } else if (dialog_.Outcome() == ScalingOutcome::Cancelled) {
        // Cancelled, the point stays where it was.
        clicked.x = before.x;
        clicked.y = before.y;
    }
    TakeOutcome();
}

void MapScaling::TakeOutcome() {
    // Every outcome refits first, even a cancel, so the view and the host's calibration follow the
    // list as the dialog left it.
    Refit();
    switch (dialog_.Outcome()) {
    case ScalingOutcome::MorePoints:
        break;
    case ScalingOutcome::ClickAgain:
        // The next left click on the map puts the row the dialog selected anew.
        clickAgain_ = static_cast<std::size_t>(dialog_.SelectedRow());
        break;
    case ScalingOutcome::Accepted:
    case ScalingOutcome::Cancelled:
        Finish();
        break;
    }
}

void MapScaling::Refit() {
    const std::optional<AffineFit> fit = FitReferencePoints(points_);
    // Without a fit, the view and the host's calibration keep their previous values.
    if (!fit) {
        return;
    }
    ApplyFitToView(*fit, points_.front(), view_);
    // The residual is measured against the view just set, anchored at the rounded pixel of the
    // first point.
    host_.Calibration() = {CalibrationSource::ReferencePoints, points_,
                           LargestResidualOfView(points_, view_)};
    host_.CalibrationChanged();
}

void MapScaling::Finish() {
    collecting_ = false;
    clickAgain_.reset();
    host_.MapScaled();
}

// The points taken so far, the map's size and the loaded waypoints, for the dialog.
ScalingRequest MapScaling::PointsRequest(int step) const {
    ScalingRequest request;
    request.step = step;
    request.points = points_;
    const PixelSize paintBox = PaintBoxSize(view_, map_.Viewport().client);
    request.mapSize = host_.BitmapSize().value_or(paintBox);
    // Only waypoint-kind points are offered, their identifiers converted from CP1252 to UTF-8 for
    // the dialog.
    for (const TGpsPoint& point : model_.PointList()) {
        if (point.Kind == kWaypointKind) {
            request.waypoints.push_back({Cp1252ToUtf8(point.Ident.view()), point.Lon, point.Lat});
        }
    }
    return request;
}

// The map pixel at zoom 1 of a click, with the position the map shows there now.
ControlPoint MapScaling::MapPixelOf(PixelPoint at) const {
    const MapPosition shown = PixelToMap(view_, at.x, at.y);
    // The click is in screen pixels at the current zoom, so dividing by ZoomFactor gives zoom-1
    // map pixels; a click at x 300 at zoom 2 is map pixel 150.
    return {at.x / view_.ZoomFactor, at.y / view_.ZoomFactor, shown.lon, shown.lat};
}

ReferencePositions MapScaling::MapBoxPositions() const {
    const MapBoxEdges& box = view_.MapBox;
    // The map box carries both reference positions: point 1 as west and north, point 2 as east and
    // south, which SetMapBox writes back the same way.
    return {box.west, box.north, box.east, box.south};
}

void MapScaling::SetMapBox(const ReferencePositions& positions) {
    MapBoxEdges& box = view_.MapBox;
    box.west = positions.lon1;
    box.north = positions.lat1;
    box.east = positions.lon2;
    box.south = positions.lat2;
}

} // namespace korvane
