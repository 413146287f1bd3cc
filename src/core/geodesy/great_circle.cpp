#include "core/geodesy/great_circle.h"

#include <cmath>

#include "core/base/real48.h"
#include "core/geodesy/geo_distance.h"
#include "core/geodesy/wgs84.h"

namespace korvane {

namespace {

// The 6-byte real values of pi and 2 pi that the path is computed with.
constexpr long double kPi = 3.1415926535883045L;
constexpr long double kTwoPi = 6.283185307176609L;
// The rectified latitude series of the distance model, evaluated once for WGS 84.
constexpr long double kQuarterMeridian = 1.5681641409257092L;

long double RectifiedArc(long double phi) {
    return (1.0000007049452766L * phi - 0.0025188296917566973L * std::sin(2 * phi) +
            2.6435447869187235e-06L * std::sin(4 * phi) - 3.45262889884289e-09L * std::sin(6 * phi)) *
           0.9983235946676262L;
}

long double ToRadiansReal48(double degrees) {
    return RoundReal48FromExtended(degrees * kDegreesToRadians);
}

// Spherical triangles with the pole: the side opposite an angle from the two sides around it,
// and an angle from the three sides (a opposite the angle, b and c around it).
double SideOpposite(long double angle, long double b, long double c) {
    return ArcCosClampedReal48(std::cos(b) * std::cos(c) + std::sin(b) * std::sin(c) * std::cos(angle));
}

double AngleOpposite(long double a, long double b, long double c) {
    return ArcCosClampedReal48((std::cos(a) - std::cos(b) * std::cos(c)) / (std::sin(c) * std::sin(b)));
}

GreatCirclePoint PointFromRadians(long double latitude, long double longitude, std::uint8_t penUp) {
    return {RoundReal48FromExtended(latitude * kRadiansToDegrees),
            RoundReal48FromExtended(longitude * kRadiansToDegrees), penUp};
}

} // namespace

GreatCirclePolyline GreatCirclePath(double startLatitude, double startLongitude, double endLatitude,
                                    double endLongitude) {
    constexpr std::uint8_t kMove = 1;
    constexpr std::uint8_t kDraw = 0;
    constexpr int kSteps = 28;

    GreatCirclePolyline path{};
    path[0] = {RoundReal48(startLatitude), RoundReal48(startLongitude), kMove};
    path[kGreatCirclePoints - 1] = {RoundReal48(endLatitude), RoundReal48(endLongitude), kDraw};
    if (startLatitude == endLatitude && startLongitude == endLongitude) {
        for (int i = 1; i < kGreatCirclePoints - 1; ++i) {
            path[static_cast<std::size_t>(i)] = path[0];
        }
        return path;
    }

    const long double phiS = ToRadiansReal48(startLatitude);
    const long double lambdaS = ToRadiansReal48(startLongitude);
    const long double phiE = ToRadiansReal48(endLatitude);
    const long double lambdaE = ToRadiansReal48(endLongitude);
    const long double deltaLambda = lambdaS - lambdaE;

    const long double arcS = RectifiedArc(phiS);
    const long double psiS = kQuarterMeridian - arcS;
    const long double psiE = kQuarterMeridian - RectifiedArc(phiE);

    const long double sigma = SideOpposite(deltaLambda, psiE, psiS);
    const long double course = sigma == 0 ? 0 : AngleOpposite(psiE, sigma, psiS);
    const bool westwards = (lambdaE < lambdaS && std::fabs(deltaLambda) < kPi) ||
                           (lambdaE > lambdaS && std::fabs(deltaLambda) > kPi);

    bool breakPending = true;
    int shift = 0; // points inserted for the pen lift at the 180° meridian
    int p = 0;
    for (int r = 1; r <= kSteps; ++r) {
        const long double sigmaR = sigma * r / kSteps;
        const long double psiR = SideOpposite(course, sigmaR, psiS);
        long double delta = psiR == 0 ? 0 : AngleOpposite(sigmaR, psiR, psiS);
        const long double deltaM = (kQuarterMeridian - psiR) - arcS;
        if (westwards) {
            delta = -delta;
        }
        if (std::fabs(lambdaS + delta) > kPi) {
            const long double wrap = lambdaS + delta < -kPi ? kTwoPi : -kTwoPi;
            delta += wrap;
            if (breakPending) {
                // Draw on to the point beyond the meridian, then lift the pen and move to the
                // point before it, shifted onto the other side.
                path[static_cast<std::size_t>(r + shift)] =
                    PointFromRadians(phiS + deltaM, lambdaS + delta - wrap, kDraw);
                ++shift;
                const GreatCirclePoint& before = path[static_cast<std::size_t>(r + shift - 2)];
                path[static_cast<std::size_t>(r + shift)] = {
                    before.latitude, RoundReal48FromExtended(before.longitude + wrap * kRadiansToDegrees),
                    kMove};
                ++shift;
                breakPending = false;
            }
        }
        p = r + shift;
        path[static_cast<std::size_t>(p)] =
            PointFromRadians(r == kSteps ? phiE : phiS + deltaM, lambdaS + delta, kDraw);
    }
    while (p < kGreatCirclePoints - 1) {
        ++p;
        path[static_cast<std::size_t>(p)] = PointFromRadians(phiE, lambdaE, kDraw);
    }
    return path;
}

} // namespace korvane
