#pragma once

#include "core/base/fixed_string.h"

#include <cstdint>

namespace korvane {

inline constexpr char kTrackPointKind = 'T';
inline constexpr char kWaypointKind = 'W'; // route points are waypoints too

// Altitude value that stands for "no altitude".
inline constexpr std::int16_t kMissingAltitude = -9999;

// One position of a loaded object: a track point or a waypoint. Texts are Windows-1252
// bytes cut to their field's capacity. Lon, Lat and Proximity hold values rounded to the
// 6-byte real of the original records; the model operations that store a point round them.
struct TGpsPoint {
    char Kind = kTrackPointKind;
    FixedString<10> Ident;
    double Lon = 0.0; // degrees, east positive
    double Lat = 0.0; // degrees, north positive
    std::int16_t Alt = 0;
    FixedString<20> RouteName;
    FixedString<18> Note1;
    FixedString<25> Note2;
    FixedString<40> Comment;
    double DateTime = 0.0; // days since 1899-12-30, time of day as fraction
    double Proximity = 0.0;
    std::uint8_t Marked = 0;
    std::uint16_t ObjectTag = 0; // owning object's id plus the segment digit
};

// An ObjectTag is the id of the owning object (a multiple of 10) plus a segment digit:
// 1 when the point begins a segment (the pen is lifted before it), 0 when it continues the
// line from its predecessor, and 4 (only ever in clipboard and undo copies) when it begins a
// segment that must stay apart from the segment after it.
inline constexpr int kSegmentContinues = 0;
inline constexpr int kSegmentStart = 1;
inline constexpr int kSegmentStartKeptApart = 4;

constexpr std::uint16_t ObjectIdOfTag(std::uint16_t tag) {
    return static_cast<std::uint16_t>(tag / 10 * 10);
}
constexpr bool BeginsSegment(std::uint16_t tag) {
    return tag % 2 == 1;
}
constexpr std::uint16_t WithSegmentDigit(std::uint16_t tag, int digit) {
    return static_cast<std::uint16_t>(ObjectIdOfTag(tag) + digit);
}

} // namespace korvane
