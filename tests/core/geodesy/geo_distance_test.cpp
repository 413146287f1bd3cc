#include "core/geodesy/geo_distance.h"
#include "core/geodesy/great_circle.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "core/base/real48.h"

namespace korvane {
namespace {

TEST(ArcCosClamped, ClampsOutsideMinusOneToOne) {
    EXPECT_EQ(ArcCosClamped(1), 0);
    EXPECT_EQ(ArcCosClamped(1.5L), 0);
    EXPECT_EQ(ArcCosClamped(-1), std::numbers::pi_v<long double>);
    EXPECT_EQ(ArcCosClamped(-7), std::numbers::pi_v<long double>);
    EXPECT_NEAR(static_cast<double>(ArcCosClamped(0.5L)), std::numbers::pi / 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(ArcCosClamped(-0.5L)), 2 * std::numbers::pi / 3, 1e-15);
    EXPECT_EQ(ArcCosClamped(std::numeric_limits<long double>::quiet_NaN()), std::numbers::pi_v<long double>);

    constexpr double kReal48Pi = 3.1415926535883045;
    EXPECT_EQ(ArcCosClampedReal48(-1), kReal48Pi);
    EXPECT_EQ(ArcCosClampedReal48(1), 0.0);
    EXPECT_EQ(ArcCosClampedReal48(0), kReal48Pi / 2);
    const double third = ArcCosClampedReal48(0.5L);
    EXPECT_EQ(third, RoundReal48(third));
    EXPECT_NEAR(third, std::numbers::pi / 3, 2e-12); // half of that pi's shortfall, and one store
}

TEST(GeoDistance, DistancesAndCoursesOfTheModel) {
    struct Case {
        double lat1, lon1, lat2, lon2;
        double distance; // metres, to the millimetre
        double course;   // degrees, to 1e-6
    };
    const Case cases[] = {
        {47.6543, 9.1701, 47.6543, 9.1701, 0, 0},
        {0, 0, 1, 0, 110574.389, 0},
        {0, 0, -1, 0, 110574.389, 180},
        {0, 0, 45, 0, 4984944.378, 0}, // the WGS 84 meridian arc to 45°
        {-45, 0, 45, 0, 9969888.756, 0},
        {0, 0, 89.99999, 0, 10001964.612, 0},
        // Along the equator the course is not quite 90: the equator's rectified colatitude
        // is a little less than a right angle.
        {0, 0, 0, 1, 111319.105, 89.998684},
        {0, 1, 0, 0, 111319.105, 270.001316},
        {0, 0, 0, 90, 10018709.981, 89.849187},
        {0, 179, 0, -179, 222638.210, 89.997368}, // across the 180° meridian: eastwards
        {0, -179, 0, 179, 222638.210, 270.002632},
        {47, 9, 48, 10, 134283.169, 33.745137},
        {48, 10, 47, 9, 134283.169, 214.481597},
    };
    for (const auto& c : cases) {
        const DistanceAndCourse result = GeoDistance(c.lat1, c.lon1, c.lat2, c.lon2, 0, 0);
        EXPECT_NEAR(result.distance, c.distance, 0.0005)
            << c.lat1 << " " << c.lon1 << " " << c.lat2 << " " << c.lon2;
        EXPECT_NEAR(result.course, c.course, 1e-6)
            << c.lat1 << " " << c.lon1 << " " << c.lat2 << " " << c.lon2;
        EXPECT_EQ(result.distance, RoundReal48(result.distance));
        EXPECT_EQ(result.course, RoundReal48(result.course));
        EXPECT_GE(result.course, 0);
        EXPECT_LT(result.course, 360);
    }
}

TEST(GeoDistance, DatumCorrectionsShrinkTheSphere) {
    const double plain = GeoDistance(0, 0, 0, 1, 0, 0).distance;
    const double smaller = GeoDistance(0, 0, 0, 1, 100, 0).distance;
    EXPECT_NEAR(smaller / plain, (6378137.0 - 100) / 6378137.0, 1e-9);
}

TEST(GreatCirclePath, IdenticalPositionsAreAllMoves) {
    const GreatCirclePolyline path = GreatCirclePath(47.5, 9.5, 47.5, 9.5);
    for (int i = 0; i < kGreatCirclePoints - 1; ++i) {
        EXPECT_EQ(path[static_cast<std::size_t>(i)], (GreatCirclePoint{47.5, 9.5, 1})) << i;
    }
    EXPECT_EQ(path.back(), (GreatCirclePoint{47.5, 9.5, 0}));
}

TEST(GreatCirclePath, PointsLieEvenlyOnTheGreatCircle) {
    const GreatCirclePolyline path = GreatCirclePath(47, 9, 35, 139);
    const double total = GeoDistance(47, 9, 35, 139, 0, 0).distance;
    EXPECT_EQ(path[0], (GreatCirclePoint{47, 9, 1}));
    for (int r = 1; r <= 28; ++r) {
        const GreatCirclePoint& point = path[static_cast<std::size_t>(r)];
        EXPECT_EQ(point.penUp, 0) << r;
        EXPECT_EQ(point.latitude, RoundReal48(point.latitude));
        // The path steps along the rectified latitudes and adds their differences to the start's
        // latitude, so its points sit within a few hundredths of a percent of their share of
        // the distance; that is close enough for a line on a small-scale map.
        const double fromStart = GeoDistance(47, 9, point.latitude, point.longitude, 0, 0).distance;
        const double toEnd = GeoDistance(point.latitude, point.longitude, 35, 139, 0, 0).distance;
        EXPECT_NEAR(fromStart, total * r / 28, total * 3e-4) << r;
        EXPECT_NEAR(fromStart + toEnd, total, total * 1e-6) << r;
    }
    EXPECT_GT(path[14].latitude, 47); // the great circle bends towards the pole
    for (int i = 28; i < kGreatCirclePoints; ++i) {
        EXPECT_NEAR(path[static_cast<std::size_t>(i)].latitude, 35, 1e-9) << i;
        EXPECT_NEAR(path[static_cast<std::size_t>(i)].longitude, 139, 1e-9) << i;
        EXPECT_EQ(path[static_cast<std::size_t>(i)].penUp, 0) << i;
    }
}

TEST(GreatCirclePath, CrossesTheDateLineOnceWithOnePenLift) {
    const GreatCirclePolyline path = GreatCirclePath(50, 179, 50, -179);
    int lifts = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (path[i].penUp == 1) {
            ++lifts;
            // Drawn on to the first point beyond 180°, then moved to the point before it
            // shifted by 360°, and on from the point beyond, now on the western side.
            EXPECT_GE(path[i - 1].longitude, 180 - 1e-9);
            EXPECT_LT(path[i - 2].longitude, 180);
            EXPECT_NEAR(path[i].longitude, path[i - 2].longitude - 360, 1e-9);
            EXPECT_EQ(path[i].latitude, path[i - 2].latitude);
            EXPECT_NEAR(path[i + 1].longitude, path[i - 1].longitude - 360, 1e-9);
        }
    }
    EXPECT_EQ(lifts, 1);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        EXPECT_NEAR(path[i].latitude, 50, 0.01) << i;
    }
    EXPECT_EQ(path.back(), (GreatCirclePoint{50, -179, 0}));
    EXPECT_EQ(path[path.size() - 2], path.back()); // the shifted points fill the array up to its end
}

TEST(GreatCirclePath, WestwardsAcrossTheDateLine) {
    const GreatCirclePolyline path = GreatCirclePath(-20, -178, 10, 170);
    int lifts = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        lifts += path[i].penUp;
    }
    EXPECT_EQ(lifts, 1);
    EXPECT_LT(path[1].longitude, -178);
    EXPECT_NEAR(path.back().longitude, 170, 1e-9);
}

} // namespace
} // namespace korvane
