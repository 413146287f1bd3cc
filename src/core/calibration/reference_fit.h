#pragma once

#include <optional>
#include <span>

#include "core/view/map_image.h"
#include "core/view/view_state.h"

namespace korvane {

// A calibration as one linear relation between map pixels (x, y at zoom 1, as ControlPoint
// counts them) and positions: lon = lon0 + lonPerX x + lonPerY y, and likewise lat. Scale per
// axis, rotation and shear in one; a map whose grid runs with the meridians has lonPerY and
// latPerX 0.
struct AffineFit {
    double lon0 = 0.0;
    double lonPerX = 0.0;
    double lonPerY = 0.0;
    double lat0 = 0.0;
    double latPerX = 0.0;
    double latPerY = 0.0;

    MapPosition At(double x, double y) const {
        return {lon0 + lonPerX * x + lonPerY * y, lat0 + latPerX * x + latPerY * y};
    }
};

// The affine relation nearest to the points in the least-squares sense; nothing for fewer than
// three points or points on one line, which leave it open.
std::optional<AffineFit> FitAffine(std::span<const ControlPoint> points);

// The nearest relation with one scale per axis and no turn: longitude from x alone, latitude
// from y alone, each in the least-squares sense. Through two points it is exact. Nothing when
// the points do not differ in x and in y.
std::optional<AffineFit> FitPerAxis(std::span<const ControlPoint> points);

// How far in metres the fit puts the point's pixel from the point's position, on the WGS 84
// ellipsoid (distances of a map's residuals, where the ellipsoid is flat enough).
double ResidualMetres(const ControlPoint& point, const AffineFit& fit);

// The largest residual of the points.
double LargestResidualMetres(std::span<const ControlPoint> points, const AffineFit& fit);

} // namespace korvane
