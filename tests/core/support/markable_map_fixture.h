/*
 * Starts the main window with a track object and a waypoint object, loads seven points and sets
 * each one on a fixed pixel of PlainView, then drives the map with mouse gestures.
 * StartedWithObjects must run first; Drag and Click act on the window it returns.
 */
#pragma once

#include "support/haupt_fixture.h"
#include "support/point_notation.h"

namespace korvane::testing {

// A scaled map of plain longitudes and latitudes (PlainView) with one track object "A.TRK"
// (id 0, current) and one waypoint object "B.WPT" (id 10), whose points stand at known pixels:
//
//     a:1 (100,100)  b:0 (120,100)  c:0 (140,100)  d:1 (300,200)  e:0 (320,200)
//     wx:11 (110,100)  wy:11 (400,300)
class MarkableMapFixture : public HauptFixture {
protected:
    Haupt& StartedWithObjects() {
        Haupt& haupt = Started();
        DocumentModel& model = haupt.Model();
        TMapObject track;
        track.FileName = "/daten/A.TRK";
        track.ObjectId = 0;
        model.ObjectList.AppendObject(track);
        TMapObject waypoints;
        waypoints.FileName = "/daten/B.WPT";
        waypoints.ObjectId = 10;
        waypoints.ObjectKind = MapObjectKind::Waypoint;
        waypoints.SymbolNumber = 1;
        model.ObjectList.AppendObject(waypoints);
        // Set above both object ids used here.
        model.NextObjectId = 20;
        // The notation fixes the list order, and the pixels below are handed out in that same
        // order, so the two must change together.
        LoadPoints(model, "a:1 b:0 c:0 d:1 e:0 wx:11 wy:11");
        const PixelPoint pixels[] = {{100, 100}, {120, 100}, {140, 100}, {300, 200},
                                     {320, 200}, {110, 100}, {400, 300}};
        int index = 0;
        for (TGpsPoint& point : model.PointList()) {
            PlacePoint(point, pixels[index++]);
        }
        // The view and the shown layers are set before the refreshes below, so those refreshes run
        // against the map as placed.
        haupt.View() = PlainView();
        haupt.State().mapAreaShown = true;
        haupt.State().TracksShown = true;
        haupt.State().WaypointsShown = true;
        haupt.Combo().Refresh(false, 0);
        haupt.RefreshEditState();
        haupt.RefreshViewState();
        return haupt;
    }

    void Drag(Haupt& haupt, PixelPoint from, PixelPoint to) {
        haupt.MapMouseDown(MouseButton::Left, from);
        // A move to the midpoint between press and release, rounded down: from (100,100) to
        // (141,100) the mouse passes (120,100).
        haupt.MapMouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        haupt.MapMouseMove(to);
        haupt.MapMouseUp(MouseButton::Left, to);
    }

    void Click(Haupt& haupt, PixelPoint at, MouseButton button = MouseButton::Left) {
        haupt.MapMouseDown(button, at);
        // Press and release at the same pixel, with no move between them.
        haupt.MapMouseUp(button, at);
    }
};

} // namespace korvane::testing
