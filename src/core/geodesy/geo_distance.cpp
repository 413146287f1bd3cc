/*
 * Computes a leg's distance and initial course in Korvane's model. Each latitude becomes a
 * rectified colatitude from a meridian-arc series in the third flattening. The spherical law of
 * cosines then runs on a sphere whose radius is the semi-major axis. Angles are turned into
 * radians rounded as 6-byte reals, the work is done in long double, and both results are stored as
 * 6-byte reals.
 */
#include "core/geodesy/geo_distance.h"

#include <cmath>

#include "core/base/real48.h"
#include "core/geodesy/wgs84.h"

namespace korvane {

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr double kReal48Pi = 3.1415926535883045;

// Rounding here gives every angle the precision of a 6-byte real before any trigonometry uses it.
long double ToRadiansReal48(double degrees) {
    return RoundReal48FromExtended(degrees * kDegreesToRadians);
}

// The meridian arc from the equator to latitude phi, divided by the semi-major axis, from the
// series in the third flattening n.
long double RectifiedArc(long double phi, long double n) {
    const long double n2 = n * n;
    const long double n3 = n2 * n;
    // At phi = 0 every sine vanishes, so the arc from the equator is 0.
    return ((1 + n2 / 4) * phi - 1.5L * (n - n3 / 8) * std::sin(2 * phi) +
            15.0L / 16 * n2 * std::sin(4 * phi) - 35.0L / 48 * n3 * std::sin(6 * phi)) /
           (1 + n);
}

} // namespace

long double ArcCosClamped(long double x) {
    if (x >= 1) {
        return 0;
    }
    if (x > -1) {
        // For x = 0 the arctangent is 0, giving pi/2.
        return kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
    }
    // Reached for x <= -1 and for NaN, since both comparisons above are false for NaN.
    return kPi;
}

double ArcCosClampedReal48(long double x) {
    if (x >= 1) {
        return 0;
    }
    if (x > -1) {
        return RoundReal48FromExtended(kReal48Pi / 2.0L - std::atan(x / std::sqrt(1 - x * x)));
    }
    return kReal48Pi;
}

DistanceAndCourse GeoDistance(double lat1, double lon1, double lat2, double lon2, double da, double df) {
    const long double a = kWgs84SemiMajorAxis - da;
    const long double f = kWgs84Flattening - df;
    const long double e2 = 2 * f - f * f;
    const long double b = a * std::sqrt(1 - e2);

    const long double phi1 = ToRadiansReal48(lat1);
    const long double lambda1 = ToRadiansReal48(lon1);
    const long double phi2 = ToRadiansReal48(lat2);
    const long double lambda2 = ToRadiansReal48(lon2);
    const long double deltaLambda = lambda1 - lambda2;

    const long double n = (a - b) / (a + b);
    // psi is the quarter meridian minus the arc to the latitude, so the equator gives pi/2 and a
    // pole gives 0.
    const long double quarterMeridian = RectifiedArc(kPi / 2, n);
    const long double psi1 = quarterMeridian - RectifiedArc(phi1, n);
    const long double psi2 = quarterMeridian - RectifiedArc(phi2, n);

    long double sigma = ArcCosClamped(std::cos(psi2) * std::cos(psi1) +
                                      std::sin(psi2) * std::sin(psi1) * std::cos(deltaLambda));
    if (lambda1 == lambda2 && phi1 == phi2) {
        sigma = 0;
    }
    long double course = 0;
    // Skipped at zero distance, where sin(sigma) in the divisor would be 0; the course then stays
    // 0.
    if (sigma != 0) {
        course = ArcCosClamped((std::cos(psi2) - std::cos(sigma) * std::cos(psi1)) /
                               (std::sin(sigma) * std::sin(psi1)));
    }
    // The arccos only gives 0 to pi. A westward leg is mirrored to 2 pi minus it, for example 90°
    // to 270°. A leg is westward when lambda2 lies below lambda1 within half a turn, or above it
    // across more than half a turn.
    if ((lambda2 < lambda1 && std::fabs(deltaLambda) < kPi) ||
        (lambda2 > lambda1 && std::fabs(deltaLambda) > kPi)) {
        course = 2 * kPi - course;
    }
    // A course of 0 mirrored above comes out as exactly 2 pi; this keeps the result below 360°.
    if (course >= 2 * kPi) {
        course = 0;
    }
    // The distance is the central angle times the semi-major axis, the radius of the sphere.
    return {RoundReal48FromExtended(sigma * a), RoundReal48FromExtended(course * kRadiansToDegrees)};
}

} // namespace korvane
