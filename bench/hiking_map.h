#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "core/model/document_model.h"

namespace korvane {

inline TMapObject HikingObjectFields(std::uint16_t id, MapObjectKind kind) {
    TMapObject fields;
    fields.ObjectId = id;
    fields.ObjectKind = kind;
    fields.LineColor = RgbColor(200, 0, 0);
    fields.LineWidth = 10;
    fields.SymbolNumber = 1;
    fields.FontName = "ARIAL";
    fields.FontSize = 8;
    fields.WaypointColor = RgbColor(0, 0, 160);
    return fields;
}

// A track (object 10, current) that wanders like a day of hiking over about 1.6 by 0.9
// degrees in `segments` segments, and labelled waypoints (object 20) scattered over the same
// area, always the same for the same counts. `stride` scales the step from point to point
// (about 70 m at 1).
inline void AddHikingMap(DocumentModel& model, int trackPoints, int segments, int waypoints,
                         double stride = 1.0) {
    std::mt19937 random(1996);
    std::uniform_real_distribution<double> turn(-0.3, 0.3);
    model.ObjectList.SetCurrentObject(
        &model.ObjectList.AppendObject(HikingObjectFields(10, MapObjectKind::Track)));
    model.ObjectList.AppendObject(HikingObjectFields(20, MapObjectKind::Waypoint));
    double lon = 8.0;
    double lat = 47.5;
    double heading = 0.0;
    for (int i = 0; i < trackPoints; ++i) {
        heading += turn(random);
        lon = std::clamp(lon + stride * 0.0009 * std::cos(heading), 7.2, 8.8);
        lat = std::clamp(lat + stride * 0.0006 * std::sin(heading), 47.05, 47.95);
        TGpsPoint point;
        point.Lon = lon;
        point.Lat = lat;
        const bool segmentStart = i % (trackPoints / segments) == 0;
        point.ObjectTag = segmentStart ? 11 : 10;
        model.AddPoint(point);
    }
    std::uniform_real_distribution<double> lons(7.2, 8.8);
    std::uniform_real_distribution<double> lats(47.05, 47.95);
    for (int i = 0; i < waypoints; ++i) {
        TGpsPoint point;
        point.Kind = kWaypointKind;
        point.Ident = "WP" + std::to_string(i);
        point.Lon = lons(random);
        point.Lat = lats(random);
        point.ObjectTag = 21;
        model.AddPoint(point);
    }
}

// Today's large map: a million track points in 20 segments, logged once a second on a bicycle
// (about 7 m apart), and 5 000 labelled waypoints.
inline void AddMillionPointMap(DocumentModel& model) {
    AddHikingMap(model, 1'000'000, 20, 5000, 0.1);
}

} // namespace korvane
