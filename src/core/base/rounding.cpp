#include "core/base/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

namespace {
std::int64_t ToInt64Saturated(double whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (whole >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (whole < -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(whole);
}
} // namespace

std::int64_t RoundHalfEven(double value) {
    // rint would follow the current rounding mode; do the tie rule by hand instead.
    const double floorValue = std::floor(value);
    const double difference = value - floorValue;
    double whole = floorValue;
    if (difference > 0.5 || (difference == 0.5 && std::fmod(floorValue, 2.0) != 0.0)) {
        whole = floorValue + 1.0;
    }
    return ToInt64Saturated(whole);
}

std::int64_t TruncateTowardZero(double value) {
    return ToInt64Saturated(std::trunc(value));
}

std::int16_t ClampToInt16(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

} // namespace korvane
