#include "core/base/real48.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace korvane {

namespace {
// A double has 52 stored fraction bits, the 6-byte real 39: rounding drops the low 13.
constexpr std::uint64_t kDroppedBits = (std::uint64_t{1} << 13) - 1;
constexpr std::uint64_t kHalfOfKept = std::uint64_t{1} << 12;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr double kSmallest = 0x1p-128; // below this the 6-byte real holds only 0
constexpr double kTooLarge = 0x1p127;  // the exponent has no room for this

// Rounds the bits of a finite double to 40 significant bits, halves away from zero unless
// the caller knows the true value lies below the halfway point. Adding half of the last kept
// bit carries into the exponent by itself when the significand overflows.
double RoundFiniteToReal48(double value, bool belowHalfway) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::uint64_t magnitude = bits & ~kSignBit;
    if (!(belowHalfway && (magnitude & kDroppedBits) == kHalfOfKept)) {
        magnitude += kHalfOfKept;
    }
    magnitude &= ~kDroppedBits;
    const double rounded = std::bit_cast<double>(magnitude);
    if (rounded < kSmallest) {
        return 0.0;
    }
    if (rounded >= kTooLarge) {
        return std::copysign(Real48Max(), value);
    }
    return std::copysign(rounded, value);
}
} // namespace

double Real48Max() {
    return std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
}

double RoundReal48(double value) {
    if (std::isnan(value)) {
        return value;
    }
    if (std::isinf(value)) {
        return std::copysign(Real48Max(), value);
    }
    return RoundFiniteToReal48(value, false);
}

double RoundReal48FromExtended(long double value) {
    const auto high = static_cast<double>(value);
    if (!std::isfinite(high)) {
        return RoundReal48(high);
    }
    // When the double lands exactly on a halfway point, the bits it could not hold decide the
    // side: a remainder towards zero means the value itself lies below that point.
    const long double low = value - high;
    const bool belowHalfway = low != 0 && (low < 0) != (high < 0);
    return RoundFiniteToReal48(high, belowHalfway);
}

} // namespace korvane
