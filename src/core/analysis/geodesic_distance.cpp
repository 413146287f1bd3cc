/*
 * Solves GeographicLib's inverse problem on the WGS 84 ellipsoid and returns only the distance in
 * metres.
 */
#include "core/analysis/geodesic_distance.h"

#include <GeographicLib/Geodesic.hpp>

namespace korvane {

double GeodesicDistance(double lat1, double lon1, double lat2, double lon2) {
    double metres = 0.0;
    GeographicLib::Geodesic::WGS84().Inverse(lat1, lon1, lat2, lon2, metres);
    return metres;
}

} // namespace korvane
