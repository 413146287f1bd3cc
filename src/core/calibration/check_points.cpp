#include "core/calibration/check_points.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// Three points whose narrowest spread is less than this part of their widest lie nearly on one
// line: a twentieth, the spread of a 1000-pixel line of points 50 pixels off it.
constexpr double kNearlyOnOneLine = 0.05;

} // namespace

std::optional<AffineFit> FitReferencePoints(std::span<const ControlPoint> points) {
    if (points.size() >= 3) {
        if (const std::optional<AffineFit> fit = FitAffine(points)) {
            return fit;
        }
    }
    return FitPerAxis(points);
}

ReferenceWarnings CheckReferencePoints(std::span<const ControlPoint> points, PixelSize mapSize) {
    ReferenceWarnings warnings;
    const double diagonal = std::hypot(mapSize.width, mapSize.height);
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (std::hypot(points[i].x - points[j].x, points[i].y - points[j].y) < diagonal / 10.0) {
                warnings.tooClose = true;
            }
        }
    }
    if (points.size() >= 3) {
        // The spreads along the principal axes of the points' pixels: the square roots of the
        // eigenvalues of their covariance.
        double meanX = 0.0;
        double meanY = 0.0;
        for (const ControlPoint& point : points) {
            meanX += point.x / static_cast<double>(points.size());
            meanY += point.y / static_cast<double>(points.size());
        }
        double xx = 0.0, xy = 0.0, yy = 0.0;
        for (const ControlPoint& point : points) {
            xx += (point.x - meanX) * (point.x - meanX);
            xy += (point.x - meanX) * (point.y - meanY);
            yy += (point.y - meanY) * (point.y - meanY);
        }
        const double half = (xx + yy) / 2.0;
        const double root = std::sqrt(std::max(half * half - (xx * yy - xy * xy), 0.0));
        const double widest = half + root;
        const double narrowest = std::max(half - root, 0.0);
        warnings.nearlyOnOneLine = std::sqrt(narrowest) < kNearlyOnOneLine * std::sqrt(widest);
    }
    return warnings;
}

std::vector<double> ReferenceResiduals(std::span<const ControlPoint> points) {
    std::vector<double> residuals(points.size(), 0.0);
    if (const std::optional<AffineFit> fit = FitReferencePoints(points)) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            residuals[i] = ResidualMetres(points[i], *fit);
        }
    }
    return residuals;
}

} // namespace korvane
