#include "core/base/real48.h"

#include <cmath>

namespace korvane {

namespace {
constexpr int kSignificandBits = 40; // 39 stored fraction bits plus the implied leading one
constexpr int kMinExponent = -127;   // frexp form: smallest value 0.5 * 2^-127 = 2^-128
constexpr int kMaxExponent = 127;    // frexp form: largest value just below 2^127

template <typename Real> double RoundToReal48(Real value) {
    if (value == 0 || std::isnan(value)) {
        return value == 0 ? 0.0 : static_cast<double>(value);
    }
    if (std::isinf(value)) {
        return std::copysign(Real48Max(), static_cast<double>(value));
    }
    int exponent = 0;
    const Real fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
    // The significand has 40 bits, so it is exact in a double from here on.
    auto significand = static_cast<double>(std::round(std::ldexp(fraction, kSignificandBits)));
    if (significand == std::ldexp(1.0, kSignificandBits)) { // rounding carried into a new bit
        significand /= 2;
        ++exponent;
    }
    if (exponent < kMinExponent) {
        return 0.0;
    }
    if (exponent > kMaxExponent) {
        return std::copysign(Real48Max(), static_cast<double>(value));
    }
    return std::copysign(std::ldexp(significand, exponent - kSignificandBits), static_cast<double>(value));
}
} // namespace

double Real48Max() { return std::ldexp(2.0 - std::ldexp(1.0, -39), 126); }

double RoundReal48(double value) { return RoundToReal48(value); }

double RoundReal48FromExtended(long double value) { return RoundToReal48(value); }

} // namespace korvane
