#pragma once

#include <string>

namespace korvane::testing {

// Distances and courses worked out apart from the code under test, to check what Korvane shows.
//
// Korvane measures on a sphere with the WGS 84 semi-major axis as radius, on which a point lies
// as far from the pole as the length of the meridian from the pole down to its latitude. Here
// that length comes from integrating the meridian's radius of curvature numerically (not from
// a series), the angle between two points from the haversine formula and the course from the
// atan2 form of the spherical triangle (not from arccos).
struct IndependentLeg {
    double metres;
    double course; // degrees clockwise from north, 0 <= course < 360
};

// The length of the WGS 84 meridian from the equator to the latitude (degrees), in metres.
double MeridianArc(double latitude);
IndependentLeg IndependentDistance(double lat1, double lon1, double lat2, double lon2);

// The distance on the WGS 84 ellipsoid itself (Vincenty's inverse formula, to well below a
// millimetre over a few kilometres), in metres: what a map printed to scale must show.
double EllipsoidDistance(double lat1, double lon1, double lat2, double lon2);

// A length as Korvane shows it in unit 0 feet, 1 statute miles, 2 nautical miles, 3 metres or
// 4 kilometres, from the units' definitions: "1500 m", "1.50 km".
std::string LengthText(double metres, int unit);

} // namespace korvane::testing
