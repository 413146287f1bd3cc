#include "core/geodesy/degree_parts.h"

#include <cmath>
#include <cstdlib>

#include "core/base/real48.h"
#include "core/base/rounding.h"

namespace korvane {

namespace {

// The whole part, toward zero, of the exact product x * factor. A double may round a product
// up onto a whole number that the exact product lies just below; the fused multiply-add
// gives the rounding error that shows it.
std::int16_t WholePartOfProduct(double x, double factor) {
    const double product = x * factor;
    double whole = std::trunc(product);
    if (whole == product) {
        const double error = std::fma(x, factor, -product);
        if (product > 0 && error < 0) {
            whole -= 1;
        } else if (product < 0 && error > 0) {
            whole += 1;
        }
    }
    return ClampToInt16(TruncateTowardZero(whole));
}

} // namespace

DegreeParts SplitDegrees(double value) {
    DegreeParts parts;
    parts.degrees = WholePartOfProduct(value, 1);
    // The remainders are stored as 6-byte reals; the products and differences with whole
    // numbers below are exact in a double, so only those stores round.
    const double afterDegrees = RoundReal48(value - parts.degrees);
    parts.minutes = WholePartOfProduct(afterDegrees, 60);
    const double afterMinutes = RoundReal48(afterDegrees * 60 - parts.minutes);
    parts.seconds = WholePartOfProduct(afterMinutes, 60);
    if (std::abs(parts.seconds) == 60) { // the stored remainder rounded up to a whole minute
        parts.minutes = static_cast<std::int16_t>(parts.minutes + parts.seconds / 60);
        parts.seconds = 0;
        parts.thousandths = 0;
    } else {
        parts.thousandths = WholePartOfProduct(afterMinutes * 60 - parts.seconds, 1000);
    }
    return parts;
}

double DecimalMinutes(const DegreeParts& parts) {
    return std::fabs(parts.minutes + (parts.seconds + parts.thousandths / 1000.0) / 60.0);
}

double DecimalSeconds(const DegreeParts& parts) {
    return std::fabs(parts.seconds + parts.thousandths / 1000.0);
}

double JoinDegrees(int degrees, int minutes, int seconds) {
    const double magnitude = std::abs(degrees) + std::abs(minutes) / 60.0 + std::abs(seconds) / 3600.0;
    return degrees < 0 ? -magnitude : magnitude;
}

ArcSecondParts SplitArcSeconds(std::int64_t seconds) {
    // In unsigned arithmetic even the magnitude of the most negative number fits.
    const std::uint64_t magnitude =
        seconds < 0 ? 0U - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    return {seconds < 0, static_cast<std::int64_t>(magnitude / 3600), static_cast<int>(magnitude % 3600 / 60),
            static_cast<int>(magnitude % 60)};
}

} // namespace korvane
