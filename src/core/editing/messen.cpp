/*
 * Builds a measurement from clicks and moves and keeps it in a TMessPktLst. The first left click
 * starts the measurement, and each later click adds a leg with its geodesic length on the current
 * datum. Each move draws the rubber line in not-xor after erasing the previous one, then shows the
 * leg's distance and course and the running total. A right click goes through End, which reports
 * the great circle and course from start to end when at least one leg exists. Finish then erases
 * everything by drawing it once more.
 */
#include "core/editing/messen.h"

#include "core/base/real48.h"
#include "core/editing/distance_result.h"
#include "core/geodesy/distance_course_text.h"
#include "core/geodesy/geo_distance.h"
#include "core/geodesy/position_limits.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

// The map position at a pixel, as the vertices keep it.
MapPosition StoredPosition(const ViewState& view, PixelPoint at) {
    // Rounded as TMessPktLst::Add rounds, so positions kept here compare equal to the stored
    // vertices.
    const MapPosition position = PixelToMap(view, at.x, at.y);
    return {RoundReal48(position.lon), RoundReal48(position.lat)};
}

bool SamePosition(MapPosition a, MapPosition b) {
    return a.lon == b.lon && a.lat == b.lat;
}

} // namespace

PixelPoint TMessen::PixelOf(MapPosition position) const {
    return MapToPixel(view_, position.lon, position.lat);
}

void TMessen::MouseDown(MouseButton button, PixelPoint at) {
    if (button == MouseButton::Left) {
        const MapPosition position = StoredPosition(view_, at);
        // A click outside the limits adds no vertex and leaves the rubber line as it is.
        if (!InsidePositionLimits(position.lon, position.lat)) {
            // "Koordinaten außerhalb des gültigen Bereichs!"
            ShowMessageCode(dialogs_, kMsgOutOfRange);
            return;
        }
        AddVertex(at, position);
    } else if (button == MouseButton::Right) {
        End();
    }
}

void TMessen::AddVertex(PixelPoint at, MapPosition position) {
    // First click: there is no leg yet, and firstMove_ stops the next move from erasing a rubber
    // line that was never drawn.
    if (!active_) {
        active_ = true;
        start_ = last_ = current_ = position;
        firstMove_ = true;
        noLeg_ = true;
        vertices_.Add(position, 0.0);
        return;
    }
    noLeg_ = false;
    // When the click falls on the rubber line's end, that line already is the leg; otherwise it is
    // erased by a second not-xor draw and a line to the click is drawn.
    if (at != PixelOf(current_)) {
        // The rubber line is brought to the click, where it stays as the finished leg.
        map_.DrawOnMap([&](Canvas& canvas) {
            vertices_.DrawSegment(canvas, last_, current_);
            vertices_.DrawSegment(canvas, last_, position);
        });
    }
    // A click on the last vertex's pixel adds a zero leg instead of the tiny distance left by
    // rounding.
    const double leg =
        at == PixelOf(last_)
            ? 0.0
            : GeoDistance(last_.lat, last_.lon, position.lat, position.lon, datum_.Da, datum_.Df).distance;
    last_ = current_ = position;
    vertices_.Add(position, leg);
    texts_.total = DistanceText(vertices_.Total(), Unit());
    ShowTexts();
}

void TMessen::End() {
    // greatCircle and course stay 0 when the measurement ends at its start.
    DistanceResult result{start_, last_, 0.0, vertices_.Total(), 0.0};
    if (!SamePosition(last_, start_)) {
        const DistanceAndCourse leg =
            GeoDistance(start_.lat, start_.lon, last_.lat, last_.lon, datum_.Da, datum_.Df);
        result.greatCircle = leg.distance;
        result.course = ShownCourse(leg.course);
    }
    // noLeg_ is still true after only the first click, so a measurement without a leg shows no
    // result.
    if (!noLeg_ && active_) {
        dialogs_.ShowDistanceResult(DistanceResultModel(result, coordinates_, Unit()));
    }
    Finish();
}

void TMessen::MouseMove(PixelPoint at) {
    if (!active_) {
        return;
    }
    const MapPosition position = StoredPosition(view_, at);
    // Moves outside the limits leave the rubber line and the texts unchanged.
    if (!InsidePositionLimits(position.lon, position.lat)) {
        return;
    }
    map_.DrawOnMap([&](Canvas& canvas) {
        // The first move after the first vertex has no rubber line to erase.
        if (!firstMove_) {
            vertices_.DrawSegment(canvas, last_, current_);
        }
        vertices_.DrawSegment(canvas, last_, position);
    });
    firstMove_ = false;
    current_ = position;
    const DistanceCourseTexts leg = DistanceCourseText(last_.lat, last_.lon, current_.lat, current_.lon,
                                                       vertices_.Total(), Unit(), datum_);
    texts_ = {leg.total, leg.distance, leg.course};
    ShowTexts();
}

void TMessen::Repaint(Canvas& canvas) {
    if (active_) {
        // On a fresh picture nothing of the measurement exists, so the legs and the rubber line
        // are drawn once to show them.
        vertices_.DrawAll(canvas);
        vertices_.DrawSegment(canvas, last_, current_);
    }
}

void TMessen::Finish() {
    if (active_) {
        // Drawing again in not-xor takes the legs and the rubber line off the map; this must come
        // before Clear because DrawAll needs the vertices.
        map_.DrawOnMap([this](Canvas& canvas) {
            vertices_.DrawAll(canvas);
            vertices_.DrawSegment(canvas, last_, current_);
        });
        vertices_.Clear();
        active_ = false;
        texts_ = {};
        ShowTexts();
    }
    noLeg_ = false;
}

// Draws nothing, for a picture that is about to be repainted without the measurement.
void TMessen::Reset() {
    vertices_.Clear();
    active_ = false;
    noLeg_ = false;
    texts_ = {};
}

void TMessen::ShowTexts() {
    panels_.ShowToolTexts(texts_);
}

} // namespace korvane
