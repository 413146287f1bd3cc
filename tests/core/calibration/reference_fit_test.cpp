#include "core/calibration/reference_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/independent_geodesy.h"

namespace korvane {
namespace {

// A map turned by a few degrees against the meridians, with a little shear.
constexpr AffineFit kTurned{9.1, 1.0e-5, 2.0e-7, 48.2, -1.5e-7, -7.0e-6};

std::vector<ControlPoint> PointsOf(const AffineFit& fit,
                                   std::initializer_list<std::pair<double, double>> pixels) {
    std::vector<ControlPoint> points;
    for (const auto& [x, y] : pixels) {
        const MapPosition at = fit.At(x, y);
        points.push_back({x, y, at.lon, at.lat});
    }
    return points;
}

TEST(ReferenceFitTest, AnAffineFitFindsATurnedMapFromThreeOrMorePoints) {
    for (const auto& points :
         {PointsOf(kTurned, {{10, 20}, {3000, 40}, {50, 2500}}),
          PointsOf(kTurned, {{10, 20}, {3000, 40}, {50, 2500}, {2900, 2400}, {1500, 1300}})}) {
        const std::optional<AffineFit> fit = FitAffine(points);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(fit->lonPerX, kTurned.lonPerX, 1e-16);
        EXPECT_NEAR(fit->lonPerY, kTurned.lonPerY, 1e-16);
        EXPECT_NEAR(fit->latPerX, kTurned.latPerX, 1e-16);
        EXPECT_NEAR(fit->latPerY, kTurned.latPerY, 1e-16);
        EXPECT_NEAR(fit->lon0, kTurned.lon0, 1e-12);
        EXPECT_NEAR(fit->lat0, kTurned.lat0, 1e-12);
        EXPECT_LT(LargestResidualMetres(points, *fit), 1e-6);
    }
}

TEST(ReferenceFitTest, PointsOnOneLineOrTooFewLeaveTheFitOpen) {
    EXPECT_FALSE(FitAffine(PointsOf(kTurned, {{10, 20}, {3000, 40}})));
    EXPECT_FALSE(FitAffine(PointsOf(kTurned, {{0, 0}, {100, 100}, {2000, 2000}})));
    EXPECT_FALSE(FitPerAxis(PointsOf(kTurned, {{10, 20}})));
    EXPECT_FALSE(FitPerAxis(PointsOf(kTurned, {{10, 20}, {10, 300}})));
}

// Through two points the fit per axis is the two-point scaling; over many it takes longitude
// from x alone and latitude from y alone, and the points off it show as residuals.
TEST(ReferenceFitTest, APerAxisFitGoesThroughTwoPointsAndNearManyMore) {
    const std::vector<ControlPoint> two{{100, 100, 9.5, 47.5}, {500, 400, 9.9, 47.2}};
    const std::optional<AffineFit> exact = FitPerAxis(two);
    ASSERT_TRUE(exact);
    EXPECT_NEAR(exact->lonPerX, 0.001, 1e-15);
    EXPECT_NEAR(exact->latPerY, -0.001, 1e-15);
    EXPECT_EQ(exact->lonPerY, 0.0);
    EXPECT_EQ(exact->latPerX, 0.0);
    EXPECT_LT(LargestResidualMetres(two, *exact), 1e-6);

    const auto turned = PointsOf(kTurned, {{0, 0}, {3000, 0}, {0, 3000}, {3000, 3000}});
    const std::optional<AffineFit> nearest = FitPerAxis(turned);
    ASSERT_TRUE(nearest);
    EXPECT_NEAR(nearest->lonPerX, kTurned.lonPerX, 1e-16);
    EXPECT_NEAR(nearest->latPerY, kTurned.latPerY, 1e-16);
    // A corner 1500 pixels from the centre on both axes lies off by the turn: 0.0003 degrees of
    // longitude (22.4 m at 48 degrees north) and 0.000225 degrees of latitude (25.0 m).
    EXPECT_NEAR(LargestResidualMetres(turned, *nearest), std::hypot(22.4, 25.0), 0.2);
}

TEST(ReferenceFitTest, AResidualIsTheGroundDistanceOnTheEllipsoid) {
    const AffineFit fit{9.0, 1e-5, 0.0, 48.001, 0.0, -1e-5};
    const ControlPoint north{0, 0, 9.0, 48.0};
    EXPECT_NEAR(ResidualMetres(north, fit), testing::MeridianArc(48.001) - testing::MeridianArc(48.0), 0.01);
    // Along the parallel, the sphere of the distance model differs from the ellipsoid by a few
    // parts in a thousand.
    const ControlPoint east{0, 100, 9.001, 48.0};
    EXPECT_NEAR(ResidualMetres(east, fit), testing::IndependentDistance(48.0, 9.0, 48.0, 9.001).metres, 0.5);
}

} // namespace
} // namespace korvane
