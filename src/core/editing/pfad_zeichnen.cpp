/*
 * Draws paths onto the current object. Left clicks add waypoints or track points through the point
 * dialog, and each added point becomes a one-record undo step. While a track path is open
 * (active_), each new track point is joined to the last one, and a not-xor rubber line runs from
 * last_ to current_ with the leg's distance and course and the running total shown in the panels.
 * A right click edits a waypoint under the mouse when no path is open, then ends the path and
 * restores the panels. segmentStart_ makes the first track point after a Reset start a new
 * segment, and pathPointCount_ limits StepBack.
 */
#include "core/editing/pfad_zeichnen.h"

#include "core/base/cp1252.h"
#include "core/base/real48.h"
#include "core/calibration/point_dialog_model.h"
#include "core/editing/marking.h"
#include "core/geodesy/distance_course_text.h"
#include "core/geodesy/geo_distance.h"
#include "core/geodesy/position_limits.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/model/map_styles.h"
#include "core/model/undo_step_scope.h"
#include "core/view/map_renderer.h"
#include "core/view/map_scale.h"
#include "core/view/view_transform.h"
#include "core/view/zeichnen.h"

namespace korvane {

namespace {

// Objects past the first sixteen draw their paths in blue.
constexpr std::uint16_t kLastColouredPathObject = 15;
constexpr TColor kBlue = RgbColor(0, 0, 255);

constexpr std::string_view kTrackPointIdent = "Punkt";

// A missing altitude is offered as 0 for the next point.
std::int16_t OfferedAltitude(std::int16_t altitude) {
    return altitude == kMissingAltitude ? std::int16_t{0} : altitude;
}

} // namespace

PixelPoint TPfadZeichnen::PixelOf(MapPosition position) const {
    return MapToPixel(view_, position.lon, position.lat);
}

Pen TPfadZeichnen::PathPen(PenMode mode) const {
    const TMapObject* current = Current();
    if (current == nullptr) {
        return Pen{kBlack, 1, mode};
    }
    const PointLook look = host_.CurrentPointLook();
    // The object id is divided by 10 first: id 150 gives 15 and keeps the line colour, while id
    // 160 gives 16 and draws in blue.
    const TColor colour = current->ObjectId / 10 <= kLastColouredPathObject ? current->LineColor : kBlue;
    // The width is converted from millimetres only when line widths are shown; otherwise it is 1
    // pixel.
    return Pen{colour, look.lineWidths ? MmToPixels(look.pixelsPerMMX, current->LineWidth) : 1, mode};
}

void TPfadZeichnen::Reset() {
    active_ = false;
    confirm_ = false;
    // The next track point takes the object id plus one as its tag, which starts a new segment.
    segmentStart_ = true;
    // Track mode survives a reset; any other mode falls back to waypoint mode.
    kind_ = kind_ == kPointModeTrack ? kPointModeTrack : kPointModeWaypoint;
    firstMove_ = false;
    pathPointCount_ = 0;
    total_ = 0.0;
    texts_ = {};
}

void TPfadZeichnen::ShowTexts() {
    panels_.ShowToolTexts(texts_);
}

void TPfadZeichnen::EraseRubberLine(Canvas& canvas) const {
    const PixelPoint last = PixelOf(last_);
    canvas.Line(last, PixelOf(current_), PathPen(PenMode::NotXor));
    // The not-xor erase also passes over the last vertex, so its pixel is drawn again in the path
    // colour and its cross is drawn again.
    canvas.Line(last, {last.x + 1, last.y}, PathPen(PenMode::Copy));
    TZeichnen().DrawPoint(canvas, last.x, last.y, true, 0, false, false, host_.CurrentPointLook().trackDotsHidden);
}

void TPfadZeichnen::Finish() {
    if (active_) {
        map_.DrawOnMap([this](Canvas& canvas) { EraseRubberLine(canvas); });
        Reset();
    }
}

void TPfadZeichnen::MouseDown(MouseButton button, PixelPoint at) {
    if (button == MouseButton::Right) {
        // A waypoint is edited only on a calibrated map (both base degrees nonzero) and only when
        // no path is open.
        if (view_.BaseDegX != 0.0 && view_.BaseDegY != 0.0 && !active_) {
            EditWaypoint(at);
        }
        // Setting confirm_ sends the next left click through the point dialog again.
        confirm_ = true;
        Finish();
        panels_.RestorePanels();
        return;
    }
    if (button != MouseButton::Left || Current() == nullptr) {
        return;
    }
    const TDateTime now = clock_.Now();
    MapPosition position = PixelToMap(view_, at.x, at.y);
    if (!CheckPosition(position.lon, position.lat)) {
        // "Koordinaten außerhalb des gültigen Bereichs!"
        ShowMessageCode(dialogs_, kMsgOutOfRange);
        return;
    }
    TGpsPoint point;
    point.Lon = RoundReal48(position.lon);
    point.Lat = RoundReal48(position.lat);
    point.Alt = lastAltitude_;
    point.DateTime = now;
    // Only further track points of an open path, with confirmation off, skip the dialog; the first
    // point, any waypoint, and the first point after a right click all go through it.
    const bool withoutDialog = active_ && kind_ == kPointModeTrack && !confirm_;
    if (!withoutDialog) {
        const PointDialogSetup setup{coordinates_, kind_, confirm_, active_, Current()->ObjectKind};
        const PointDialogOutcome outcome = RunPointDialog(dialogs_, point, setup);
        // The mode and confirmation chosen in the dialog are kept even when it is cancelled.
        kind_ = outcome.mode;
        confirm_ = outcome.confirm;
        if (!outcome.ok) {
            return;
        }
    }
    // The pixel is taken from the rounded stored position, not from the click, so the drawing
    // matches the point.
    SetPoint(point, PixelOf({point.Lon, point.Lat}));
}

void TPfadZeichnen::SetPoint(TGpsPoint point, PixelPoint at) {
    if (kind_ == kPointModeWaypoint) {
        SetWaypoint(point, at);
    } else {
        SetTrackPoint(point, at);
    }
}

bool TPfadZeichnen::AddUndoable(const TGpsPoint& point) {
    // When AddPoint fails, nothing changes: no undo step, no drawing, and no state change in the
    // callers.
    if (!model_.AddPoint(point)) {
        return false;
    }
    Current()->Modified = true;
    {
        // The scope closes this step, recording the point just appended at the last index, before
        // the host refreshes.
        UndoStepScope step(model_, 1);
        step.Record(InsertedPoint{model_.PointCount() - 1});
    }
    host_.RefreshEditState();
    return true;
}

void TPfadZeichnen::SetWaypoint(const TGpsPoint& entered, PixelPoint at) {
    // The entered altitude is offered in the next dialog.
    lastAltitude_ = OfferedAltitude(entered.Alt);
    TGpsPoint point;
    point.Kind = kWaypointKind;
    point.Ident = entered.Ident;
    point.Lon = entered.Lon;
    point.Lat = entered.Lat;
    point.Alt = entered.Alt;
    point.Comment = entered.Comment;
    point.DateTime = entered.DateTime;
    point.ObjectTag = Current()->ObjectId;
    if (!AddUndoable(point)) {
        return;
    }
    const TMapObject& object = *Current();
    const PointLook look = host_.CurrentPointLook();
    map_.DrawOnMap([&](Canvas& canvas) {
        TZeichnen().DrawPoint(canvas, at.x, at.y, false, object.SymbolNumber, false, true,
                              look.trackDotsHidden);
        if (look.labels) {
            canvas.TextOut({at.x + 5, at.y + 5}, Cp1252ToUtf8(point.Ident.view()), WaypointLabelFont(object),
                           TextAlign::TopLeft, Brush{kWhite, !look.opaqueLabels});
        }
    });
}

void TPfadZeichnen::SetTrackPoint(const TGpsPoint& entered, PixelPoint at) {
    TGpsPoint point;
    point.Kind = kTrackPointKind;
    point.Ident = std::string(kTrackPointIdent);
    point.Lon = entered.Lon;
    point.Lat = entered.Lat;
    point.Alt = entered.Alt;
    point.DateTime = entered.DateTime;
    // Only the first track point after a Reset gets the added 1 to its tag; segmentStart_ is
    // cleared once a point is added.
    point.ObjectTag = static_cast<std::uint16_t>(Current()->ObjectId + (segmentStart_ ? 1 : 0));
    if (!AddUndoable(point)) {
        return;
    }
    segmentStart_ = false;
    const MapPosition position{point.Lon, point.Lat};
    const bool hideDots = host_.CurrentPointLook().trackDotsHidden;
    // The first point of a path has nothing to join; it opens the path and takes over the panels.
    if (!active_) {
        last_ = current_ = position;
        active_ = true;
        firstMove_ = true;
        panels_.TakeOverPanels();
        ShowTexts();
    } else {
        const PixelPoint last = PixelOf(last_);
        map_.DrawOnMap([&](Canvas& canvas) {
            // The rubber line is erased, the final leg is drawn in copy mode, and the previous
            // vertex's cross is drawn again over that line.
            EraseRubberLine(canvas);
            canvas.Line(last, at, PathPen(PenMode::Copy));
            TZeichnen().DrawPoint(canvas, last.x, last.y, true, 0, false, false, hideDots);
        });
        // A point on the last vertex's pixel adds a zero leg to the total.
        const double leg =
            last == at ? 0.0
                       : GeoDistance(last_.lat, last_.lon, position.lat, position.lon, datum_.Da, datum_.Df)
                             .distance;
        last_ = current_ = position;
        total_ = RoundReal48(total_ + leg);
        texts_.total = DistanceText(total_, Unit());
        ShowTexts();
    }
    // The new point's cross is drawn for both the first and later points.
    map_.DrawOnMap(
        [&](Canvas& canvas) { TZeichnen().DrawPoint(canvas, at.x, at.y, true, 0, false, false, hideDots); });
    // Counts the points of this path so that StepBack knows when only one is left.
    ++pathPointCount_;
}

void TPfadZeichnen::EditWaypoint(PixelPoint at) {
    TMapObject* current = Current();
    if (current == nullptr) {
        return;
    }
    // Only waypoints of the current object can be hit.
    TGpsPoint* waypoint = HitTest(model_, view_, current->ObjectId, at, kWaypointKind);
    if (waypoint == nullptr) {
        return;
    }
    const PointDialogSetup setup{coordinates_, kind_, confirm_, true, MapObjectKind::Waypoint};
    const PointDialogOutcome outcome = RunPointDialog(dialogs_, *waypoint, setup);
    kind_ = outcome.mode;
    confirm_ = outcome.confirm;
    if (outcome.ok) {
        lastAltitude_ = OfferedAltitude(waypoint->Alt);
        // The edited waypoint is shown by a full repaint, and the object is marked modified only
        // when the dialog reports a change.
        host_.RepaintMap();
        if (outcome.changed) {
            current->Modified = true;
        }
    }
}

void TPfadZeichnen::MouseMove(PixelPoint at) {
    if (!active_) {
        return;
    }
    const MapPosition position = PixelToMap(view_, at.x, at.y);
    map_.DrawOnMap([&](Canvas& canvas) {
        const Pen rubber = PathPen(PenMode::NotXor);
        // The first move after a vertex has no rubber line to erase.
        if (!firstMove_) {
            canvas.Line(PixelOf(last_), PixelOf(current_), rubber);
        }
        canvas.Line(PixelOf(last_), at, rubber);
    });
    firstMove_ = false;
    current_ = position;
    double lon = current_.lon;
    double lat = current_.lat;
    // Outside the limits the rubber line is still drawn, but the distance and course are blanked
    // while the total is kept.
    if (CheckPosition(lon, lat)) {
        const DistanceCourseTexts leg =
            DistanceCourseText(last_.lat, last_.lon, current_.lat, current_.lon, total_, Unit(), datum_);
        texts_ = {leg.total, leg.distance, leg.course};
    } else {
        texts_.distance.clear();
        texts_.course.clear();
    }
    ShowTexts();
}

void TPfadZeichnen::Repaint(Canvas& canvas) {
    if (active_) {
        // Only the rubber line is drawn here; the path's points and legs are part of the repainted
        // map.
        canvas.Line(PixelOf(last_), PixelOf(current_), PathPen(PenMode::NotXor));
    }
}

void TPfadZeichnen::StepBack() {
    if (!active_) {
        return;
    }
    // With one point or none, stepping back ends the path.
    if (pathPointCount_ <= 1) {
        Finish();
        return;
    }
    map_.DrawOnMap([this](Canvas& canvas) { EraseRubberLine(canvas); });
    // Only the rubber line's start moves back, to the second-to-last point in the document's list;
    // no point is removed here.
    if (const TGpsPoint* before = model_.PointList().Get(model_.PointCount() - 2)) {
        last_ = {before->Lon, before->Lat};
    }
    --pathPointCount_;
}

} // namespace korvane
