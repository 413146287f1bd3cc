#include "core/geodesy/degree_parts.h"

#include <cmath>
#include <cstdlib>

#include "core/base/real48.h"
#include "core/base/rounding.h"

namespace korvane {

namespace {
// Truncates before leaving extended precision, so that a value just below a whole number can
// not round up to it on the way.
std::int16_t WholePart(long double value) {
    return ClampToInt16(TruncateTowardZero(static_cast<double>(std::trunc(value))));
}
} // namespace

DegreeParts SplitDegrees(double value) {
    // Extended precision keeps the products below exact, so the truncations see the true
    // digits of the stored remainders.
    DegreeParts parts;
    parts.degrees = WholePart(value);
    const long double afterDegrees = RoundReal48(value - static_cast<double>(parts.degrees));
    parts.minutes = WholePart(afterDegrees * 60);
    const long double afterMinutes = RoundReal48FromExtended(afterDegrees * 60 - parts.minutes);
    parts.seconds = WholePart(afterMinutes * 60);
    if (std::abs(parts.seconds) == 60) { // the stored remainder rounded up to a whole minute
        parts.minutes = static_cast<std::int16_t>(parts.minutes + parts.seconds / 60);
        parts.seconds = 0;
        parts.thousandths = 0;
    } else {
        parts.thousandths = WholePart((afterMinutes * 60 - parts.seconds) * 1000);
    }
    return parts;
}

double JoinDegrees(int degrees, int minutes, int seconds) {
    const double magnitude = std::abs(degrees) + std::abs(minutes) / 60.0 + std::abs(seconds) / 3600.0;
    return degrees < 0 ? -magnitude : magnitude;
}

} // namespace korvane
