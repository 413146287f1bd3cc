/*
 * Fits a relation between map pixels and geographic positions to control points by least squares,
 * and measures how far each point misses it. Both fitters take the points' centre with CentreOf,
 * sum the products of the centred coordinates with MomentsOf, solve the slopes from those sums,
 * and let ThroughCentre set the constant terms. ResidualMetres turns the difference between a
 * fitted and a true position from degrees into metres at the point's latitude, and
 * LargestResidualMetres takes the greatest of them.
 */
#include "core/calibration/reference_fit.h"

#include <algorithm>
#include <cmath>

#include "core/geodesy/wgs84.h"

namespace korvane {

namespace {

// The points about their centre, so that the sums stay well within a double's digits even for
// pixels in the tens of thousands and positions far from 0 degrees.
struct Centred {
    double x = 0.0;
    double y = 0.0;
    double lon = 0.0;
    double lat = 0.0;
};

// Both callers check the point count first, so `count` is at least 2 here and the divisions are
// defined.
Centred CentreOf(std::span<const ControlPoint> points) {
    Centred centre;
    for (const ControlPoint& point : points) {
        centre.x += point.x;
        centre.y += point.y;
        centre.lon += point.lon;
        centre.lat += point.lat;
    }
    const double count = static_cast<double>(points.size());
    return {centre.x / count, centre.y / count, centre.lon / count, centre.lat / count};
}

// Sums of products of the centred coordinates.
struct Moments {
    double xx = 0.0, xy = 0.0, yy = 0.0;
    double xLon = 0.0, yLon = 0.0, xLat = 0.0, yLat = 0.0;
};

// The least-squares normal equations need only these sums: xx, xy and yy form the matrix, and the
// mixed pixel-position sums are the right-hand sides for longitude and latitude.
Moments MomentsOf(std::span<const ControlPoint> points, const Centred& centre) {
    Moments m;
    for (const ControlPoint& point : points) {
        const double x = point.x - centre.x;
        const double y = point.y - centre.y;
        const double lon = point.lon - centre.lon;
        const double lat = point.lat - centre.lat;
        m.xx += x * x;
        m.xy += x * y;
        m.yy += y * y;
        m.xLon += x * lon;
        m.yLon += y * lon;
        m.xLat += x * lat;
        m.yLat += y * lat;
    }
    return m;
}

// The constant terms that put the fit through the centre.
AffineFit ThroughCentre(AffineFit fit, const Centred& centre) {
    fit.lon0 = centre.lon - fit.lonPerX * centre.x - fit.lonPerY * centre.y;
    fit.lat0 = centre.lat - fit.latPerX * centre.x - fit.latPerY * centre.y;
    return fit;
}

} // namespace

std::optional<AffineFit> FitAffine(std::span<const ControlPoint> points) {
    if (points.size() < 3) {
        return std::nullopt;
    }
    const Centred centre = CentreOf(points);
    const Moments m = MomentsOf(points, centre);
    // The determinant of [[xx, xy], [xy, yy]] is never negative and is 0 when centred x and y are
    // proportional. For example, pixels (0,0), (1,1) and (2,2) give xx = yy = xy = 2 and a
    // determinant of 0.
    const double determinant = m.xx * m.yy - m.xy * m.xy;
    // Points on one line: the spread across the line is nothing against the spread along it.
    if (!(determinant > 1e-12 * (m.xx + m.yy) * (m.xx + m.yy))) {
        return std::nullopt;
    }
    AffineFit fit;
    // Cramer's rule: the slopes are the inverse matrix [[yy, -xy], [-xy, xx]] / determinant
    // applied to (xLon, yLon), and likewise to (xLat, yLat).
    fit.lonPerX = (m.yy * m.xLon - m.xy * m.yLon) / determinant;
    fit.lonPerY = (m.xx * m.yLon - m.xy * m.xLon) / determinant;
    fit.latPerX = (m.yy * m.xLat - m.xy * m.yLat) / determinant;
    fit.latPerY = (m.xx * m.yLat - m.xy * m.xLat) / determinant;
    return ThroughCentre(fit, centre);
}

std::optional<AffineFit> FitPerAxis(std::span<const ControlPoint> points) {
    if (points.size() < 2) {
        return std::nullopt;
    }
    const Centred centre = CentreOf(points);
    const Moments m = MomentsOf(points, centre);
    // Zero xx means every point has the same x. The negated form also refuses NaN sums.
    if (!(m.xx > 0.0) || !(m.yy > 0.0)) {
        return std::nullopt;
    }
    AffineFit fit;
    // Each axis is a separate regression through the centre, and the cross slopes keep their
    // default of 0. For example, x 0 and 100 with lon 10 and 11 give xx = 5000, xLon = 50, slope
    // 0.01 and lon0 = 10.
    fit.lonPerX = m.xLon / m.xx;
    fit.latPerY = m.yLat / m.yy;
    return ThroughCentre(fit, centre);
}

double ResidualMetres(const ControlPoint& point, const AffineFit& fit) {
    const MapPosition fitted = fit.At(point.x, point.y);
    constexpr double a = static_cast<double>(kWgs84SemiMajorAxis);
    constexpr double f = static_cast<double>(kWgs84Flattening);
    constexpr double e2 = f * (2.0 - f);
    const double latitude = point.lat * static_cast<double>(kDegreesToRadians);
    const double w = 1.0 - e2 * std::sin(latitude) * std::sin(latitude);
    // The radii of curvature along the meridian and the parallel.
    const double meridian = a * (1.0 - e2) / (w * std::sqrt(w));
    // The north offset uses the meridian radius and the east offset uses the parallel's radius,
    // N·cos φ. Both are taken at the point's true latitude, not the fitted one.
    const double parallel = a / std::sqrt(w) * std::cos(latitude);
    const double north = (fitted.lat - point.lat) * static_cast<double>(kDegreesToRadians) * meridian;
    const double east = (fitted.lon - point.lon) * static_cast<double>(kDegreesToRadians) * parallel;
    // The two offsets are combined as a flat local distance.
    return std::hypot(north, east);
}

double LargestResidualMetres(std::span<const ControlPoint> points, const AffineFit& fit) {
    // Starting at 0 makes an empty set of points give 0.
    double largest = 0.0;
    for (const ControlPoint& point : points) {
        largest = std::max(largest, ResidualMetres(point, fit));
    }
    return largest;
}

} // namespace korvane
