#pragma once

namespace korvane {

// arccos for the distance model: 0 for x >= 1, pi for x <= -1 (and for NaN), in between
// pi/2 - arctan(x / sqrt(1 - x^2)). Computed in extended precision like the whole distance.
long double ArcCosClamped(long double x);
// The same with the 6-byte real's value of pi, its result stored as a 6-byte real; the great
// circle path uses this one.
double ArcCosClampedReal48(long double x);

struct DistanceAndCourse {
    double distance; // metres
    double course;   // initial course in degrees clockwise from north, 0 <= course < 360
};

// Distance and initial course from the first position to the second (degrees). Each latitude
// is replaced by its rectified colatitude on the ellipsoid, and the spherical law of cosines
// is applied on a sphere with the semi-major axis as radius: Korvane's own model, which
// every distance and scale number shown follows. `da` and `df` are the current datum's
// corrections. Inputs and results are 6-byte reals, as the records keep them.
DistanceAndCourse GeoDistance(double lat1, double lon1, double lat2, double lon2, double da, double df);

} // namespace korvane
