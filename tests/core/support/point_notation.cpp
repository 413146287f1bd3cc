/*
 * Turns the compact point notation into document points and back again, and sets up the view in
 * which pixel positions map straight onto longitudes and latitudes.
 */
#include "support/point_notation.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvane::testing {

void LoadPoints(DocumentModel& model, std::string_view notation) {
    std::istringstream tokens{std::string(notation)};
    std::string token;
    while (tokens >> token) {
        const std::size_t colon = token.find(':');
        // A token without a colon fails the test and ends the load, and the points loaded before
        // it stay in the list.
        ASSERT_NE(colon, std::string::npos) << token;
        const bool marked = token.back() == '*';
        const std::string name = token.substr(0, colon);
        // The trailing star is cut from the tag: "c:0*" gives the name "c" and the tag "0".
        const std::string tag = token.substr(colon + 1, token.size() - colon - 1 - (marked ? 1 : 0));
        TGpsPoint point;
        point.Kind = name.front() == 'w' ? kWaypointKind : kTrackPointKind;
        point.Ident = name;
        point.ObjectTag = static_cast<std::uint16_t>(std::stoi(tag));
        ASSERT_TRUE(model.AddPoint(point));
        // The mark goes on the tail node once AddPoint has appended the point.
        model.PointList().Tail()->Item().Marked = marked ? 1 : 0;
    }
}

std::string Notation(const DocumentModel& model) {
    std::string text;
    for (const TGpsPoint& point : model.PointList()) {
        if (!text.empty()) {
            text += ' ';
        }
        text += point.Ident.str() + ':' + std::to_string(point.ObjectTag) + (point.Marked != 0 ? "*" : "");
    }
    return text;
}

int CountMarked(const DocumentModel& model) {
    int marked = 0;
    for (const TGpsPoint& point : model.PointList()) {
        marked += point.Marked != 0 ? 1 : 0;
    }
    return marked;
}

ViewState PlainView() {
    ViewState view;
    view.ScaleState = kMapScaled;
    // Matches the pixel grid: 600 × 0.01 gives 6 degrees of longitude and 400 × -0.01 gives -4
    // degrees of latitude.
    view.MapBox = {0.0, 6.0, 0.0, -4.0};
    view.BaseDegX = view.DegX = 0.01;
    view.BaseDegY = view.DegY = -0.01;
    view.BaseWidth = view.ViewWidth = 600;
    view.BaseHeight = view.ViewHeight = 400;
    view.ScaleAtZoom1 = 100000;
    return view;
}

void PlacePoint(TGpsPoint& point, PixelPoint pixel) {
    point.Lon = pixel.x / 100.0;
    // Pixel (320, 200) becomes longitude 3.2 and latitude -2.0.
    point.Lat = -pixel.y / 100.0;
}

} // namespace korvane::testing
