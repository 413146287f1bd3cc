#pragma once

#include <cstdint>

namespace korvane {

// An angle taken apart into whole degrees, minutes, seconds and thousandths of a second.
// Every part carries the sign of the angle: -9.5 is -9, -30, 0, 0.
struct DegreeParts {
    std::int16_t degrees = 0;
    std::int16_t minutes = 0;
    std::int16_t seconds = 0;
    std::int16_t thousandths = 0;

    friend bool operator==(const DegreeParts&, const DegreeParts&) = default;
};

// The remainders after the degrees and after the minutes are stored as 6-byte reals, as the
// records do; that rounding decides whether a value just below a whole minute shows 59 or 60.
// Seconds that come out as 60 are carried into the minutes.
DegreeParts SplitDegrees(double value);

// The magnitudes of the minutes with their fraction, and of the seconds with theirs, as the
// DM and DMS texts show them.
double DecimalMinutes(const DegreeParts& parts);
double DecimalSeconds(const DegreeParts& parts);

// |degrees| + |minutes| / 60 + |seconds| / 3600, negative when degrees < 0.
double JoinDegrees(int degrees, int minutes, int seconds);

// A whole number of arc seconds as its sign and the magnitudes of its degrees, minutes and
// seconds, so that a text writes the sign once, before the degrees: -600 is -0° 10'. (Dividing
// the signed number would give 0 degrees and -10 minutes, and the sign of an angle under a
// degree would stand on its minutes.)
struct ArcSecondParts {
    bool negative = false;
    std::int64_t degrees = 0;
    int minutes = 0;
    int seconds = 0;
};

ArcSecondParts SplitArcSeconds(std::int64_t seconds);

} // namespace korvane
