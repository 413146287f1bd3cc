#pragma once

#include <cstdint>
#include <string>

#include "core/model/gps_point.h"
#include "ui/shell/btn_form.h"

namespace korvane::testing {

// A combined object with a two-segment track and two waypoints, put onto the window's map as
// opening its file would: the points, the object with its style, the view flags, the map area
// and a view fitted to the data.
struct LoadedMap {
    static constexpr TColor kLineColor = RgbColor(255, 0, 0);
    static constexpr TColor kLabelColor = RgbColor(0, 0, 255);

    struct Point {
        char kind;
        double lon;
        double lat;
        bool segmentStart;
        const char* ident;
    };
    // The first segment runs east along one parallel, then south; the second is a short line.
    static constexpr Point kPoints[] = {
        {kTrackPointKind, 8.000, 47.870, true, ""},     {kTrackPointKind, 8.020, 47.870, false, ""},
        {kTrackPointKind, 8.020, 47.858, false, ""},    {kTrackPointKind, 8.030, 47.850, true, ""},
        {kTrackPointKind, 8.040, 47.850, false, ""},    {kWaypointKind, 8.008, 47.878, true, "GIPFEL"},
        {kWaypointKind, 8.034, 47.864, true, "HUETTE"},
    };

    static void ShowOn(TBtnForm& window, const std::string& fileName = "/daten/DEMO.GRM") {
        Haupt& haupt = window.Core();
        DocumentModel& model = haupt.Model();
        const std::uint16_t id = model.NextObjectId;
        for (const Point& point : kPoints) {
            TGpsPoint record;
            record.Kind = point.kind;
            record.Lon = point.lon;
            record.Lat = point.lat;
            record.Ident = point.ident;
            record.ObjectTag = static_cast<std::uint16_t>(id + (point.segmentStart ? 1 : 0));
            model.AddPoint(record);
            model.DataExtent.Widen(point.lon, point.lat);
        }
        TMapObject object;
        object.FileName = fileName;
        object.ObjectId = id;
        object.ObjectKind = MapObjectKind::Combined;
        object.LineColor = kLineColor;
        object.LineWidth = 10;
        object.SymbolNumber = 1;
        object.FontName = "ARIAL";
        object.FontSize = 8;
        object.WaypointColor = kLabelColor;
        model.ObjectList.AppendObject(object);
        model.NextObjectId += 10;
        MainWindowState& state = haupt.State();
        state.TracksShown = state.WaypointsShown = state.LabelsShown = true;
        state.mapAreaShown = true;
        haupt.Combo().Refresh(true, 0);
        window.ShowState();
        haupt.FitViewToData();
        haupt.RefreshEditState();
        haupt.RefreshViewState();
        window.ShowState();
    }
};

} // namespace korvane::testing
