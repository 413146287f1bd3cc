#pragma once

#include <cstdint>

namespace korvane {

// Rounding to a whole number takes the nearest value with halves to the even neighbour;
// truncation drops the fraction toward zero. Both saturate at the limits of int64_t and
// give 0 for NaN, so a wild input can never become undefined behaviour.
std::int64_t RoundHalfEven(double value);
std::int64_t TruncateTowardZero(double value);

// Clamps into the 16-bit signed range of counts, indexes and altitudes.
std::int16_t ClampToInt16(std::int64_t value);

} // namespace korvane
