#pragma once

namespace korvane {

// The smallest and largest longitude and latitude of the loaded points, in degrees. Empty it
// is inverted (smallest 180, largest -180), so the first point widened in sets all four.
struct MapExtent {
    double MinLon = 180.0;
    double MinLat = 180.0;
    double MaxLon = -180.0;
    double MaxLat = -180.0;

    void Widen(double lon, double lat) {
        if (lon < MinLon) {
            MinLon = lon;
        }
        if (lon > MaxLon) {
            MaxLon = lon;
        }
        if (lat < MinLat) {
            MinLat = lat;
        }
        if (lat > MaxLat) {
            MaxLat = lat;
        }
    }

    friend bool operator==(const MapExtent&, const MapExtent&) = default;
};

} // namespace korvane
