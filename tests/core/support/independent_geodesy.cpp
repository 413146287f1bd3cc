/*
 * Reference geodesy for tests. The meridian arc comes from numerical integration. Distance and
 * initial course come from the haversine formula on a sphere of radius kSemiMajorAxis, with
 * latitudes placed by their meridian arc. LengthText formats a length per unit, and the ellipsoid
 * distance comes from Vincenty's iterative inverse solution.
 */
#include "support/independent_geodesy.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace korvane::testing {

namespace {

constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 1.0 / 298.257223563;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// How far from the pole the latitude lies on Korvane's sphere, as an angle.
double PolarAngle(double latitude) {
    // The result is 0 at the north pole and about 3.136 at the south pole. At the equator it is
    // about 1.5682 rather than π/2, because the quarter meridian is shorter than a quarter circle
    // of radius kSemiMajorAxis.
    return (MeridianArc(90.0) - MeridianArc(latitude)) / kSemiMajorAxis;
}

} // namespace

double MeridianArc(double latitude) {
    // Simpson's rule over the radius of curvature a (1 - e^2) / (1 - e^2 sin^2 phi)^(3/2).
    const double e2 = 2 * kFlattening - kFlattening * kFlattening;
    const double phi = Radians(std::abs(latitude));
    // Simpson's weights need an even number of intervals; 20000 intervals give the weights 1, 4,
    // 2, …, 4, 1 over 20001 samples.
    constexpr int kSteps = 20000;
    const double h = phi / kSteps;
    double sum = 0.0;
    for (int i = 0; i <= kSteps; ++i) {
        const double s = std::sin(i * h);
        const double radius = kSemiMajorAxis * (1 - e2) / std::pow(1 - e2 * s * s, 1.5);
        sum += (i == 0 || i == kSteps ? 1 : (i % 2 == 1 ? 4 : 2)) * radius;
    }
    // The arc is integrated over |latitude| and then given the sign back, so southern latitudes
    // give negative arcs. Latitude 0 gives h = 0 and an arc of 0.
    return std::copysign(sum * h / 3, latitude);
}

IndependentLeg IndependentDistance(double lat1, double lon1, double lat2, double lon2) {
    const double p1 = PolarAngle(lat1);
    const double p2 = PolarAngle(lat2);
    const double dl = Radians(lon2 - lon1);
    // With polar angles in place of latitudes, sin p plays the part of cos latitude. On one
    // meridian (dl = 0) the angle is |p2 − p1|, so the distance equals the meridian arc between
    // the two latitudes.
    const double haversine =
        std::pow(std::sin((p2 - p1) / 2), 2) + std::sin(p1) * std::sin(p2) * std::pow(std::sin(dl / 2), 2);
    const double angle = 2 * std::asin(std::sqrt(haversine));
    double course = std::atan2(std::sin(dl) * std::sin(p2),
                               std::sin(p1) * std::cos(p2) - std::cos(p1) * std::sin(p2) * std::cos(dl)) *
                    180.0 / std::numbers::pi;
    // atan2 gives −180 to 180 degrees, so −90 becomes 270. Heading north along a meridian gives
    // atan2(0, sin(p1 − p2)) = 0.
    if (course < 0) {
        course += 360.0;
    }
    return {kSemiMajorAxis * angle, course};
}

std::string LengthText(double metres, int unit) {
    struct Unit {
        double metresPerUnit;
        const char* format;
    };
    static constexpr Unit kUnits[] = {{0.3048, "%.0f ft"},
                                      {1609.344, "%.2f mi"},
                                      {1852.0, "%.2f nm"},
                                      {1.0, "%.0f m"},
                                      {1000.0, "%.2f km"}};
    char text[64];
    // unit picks a row of kUnits. For example, 1852 m with unit 2 gives "1.00 nm", 1500 m with
    // unit 4 gives "1.50 km", and 1234.4 m with unit 3 gives "1234 m".
    std::snprintf(text, sizeof text, kUnits[unit].format, metres / kUnits[unit].metresPerUnit);
    return text;
}

double EllipsoidDistance(double lat1, double lon1, double lat2, double lon2) {
    const double a = kSemiMajorAxis;
    const double f = kFlattening;
    const double b = a * (1.0 - f);
    const double rad = std::numbers::pi / 180.0;
    const double L = (lon2 - lon1) * rad;
    const double U1 = std::atan((1.0 - f) * std::tan(lat1 * rad));
    const double U2 = std::atan((1.0 - f) * std::tan(lat2 * rad));
    double lambda = L;
    double sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    // Iterates the longitude on the auxiliary sphere until it moves less than 1e-12 rad, at most
    // 100 times. If it has not settled by then, the last values are used.
    for (int i = 0; i < 100; ++i) {
        const double sinLambda = std::sin(lambda);
        const double cosLambda = std::cos(lambda);
        sinSigma = std::hypot(std::cos(U2) * sinLambda,
                              std::cos(U1) * std::sin(U2) - std::sin(U1) * std::cos(U2) * cosLambda);
        cosSigma = std::sin(U1) * std::sin(U2) + std::cos(U1) * std::cos(U2) * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = std::cos(U1) * std::cos(U2) * sinLambda / sinSigma;
        cos2Alpha = 1.0 - sinAlpha * sinAlpha;
        cos2SigmaM = cosSigma - 2.0 * std::sin(U1) * std::sin(U2) / cos2Alpha;
        const double C = f / 16.0 * cos2Alpha * (4.0 + f * (4.0 - 3.0 * cos2Alpha));
        const double previous = lambda;
        lambda = L + (1.0 - C) * f * sinAlpha *
                         (sigma + C * sinSigma *
                                      (cos2SigmaM + C * cosSigma * (-1.0 + 2.0 * cos2SigmaM * cos2SigmaM)));
        if (std::abs(lambda - previous) < 1e-12) {
            break;
        }
    }
    // u2 is cos² alpha times the second eccentricity squared, (a² − b²) / b².
    const double u2 = cos2Alpha * (a * a - b * b) / (b * b);
    const double A = 1.0 + u2 / 16384.0 * (4096.0 + u2 * (-768.0 + u2 * (320.0 - 175.0 * u2)));
    const double B = u2 / 1024.0 * (256.0 + u2 * (-128.0 + u2 * (74.0 - 47.0 * u2)));
    const double deltaSigma = B * sinSigma *
                              (cos2SigmaM + B / 4.0 *
                                                (cosSigma * (-1.0 + 2.0 * cos2SigmaM * cos2SigmaM) -
                                                 B / 6.0 * cos2SigmaM * (-3.0 + 4.0 * sinSigma * sinSigma) *
                                                     (-3.0 + 4.0 * cos2SigmaM * cos2SigmaM)));
    // The geodesic length is the minor axis times A times the corrected angular distance.
    return b * A * (sigma - deltaSigma);
}

} // namespace korvane::testing
