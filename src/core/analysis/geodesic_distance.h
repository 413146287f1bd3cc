#pragma once

namespace korvane {

// The length in metres of the shortest path on the WGS 84 ellipsoid between two positions in
// degrees, exact to a few nanometres at any distance (Karney's algorithm). Track figures add up
// many short steps: the spherical model of the measuring tool loses a one-metre step in the
// rounding of its arc cosine, this does not.
double GeodesicDistance(double lat1, double lon1, double lat2, double lon2);

} // namespace korvane
