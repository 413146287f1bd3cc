#pragma once

namespace korvane {

// Values that the point records and a few computations keep in the 6-byte real of the
// original file and memory layout: a 40-bit significand (39 stored bits plus the implied
// leading one) and an exponent biased by 129. Storing a double into that layout loses
// precision, and several displayed digits depend on exactly that loss, so every such store
// goes through RoundReal48.
//
// Rounds to the nearest representable value (halves away from zero). Magnitudes below the
// smallest normal value (2^-128) become 0; magnitudes above the largest value saturate
// to it, keeping the sign. NaN stays NaN.
double RoundReal48(double value);

// The same store from an extended-precision intermediate, rounded once from all its bits
// (going through double first could round twice and land on the other neighbour).
double RoundReal48FromExtended(long double value);

// The largest magnitude a 6-byte real holds: (2 - 2^-39) * 2^126.
double Real48Max();

} // namespace korvane
