#pragma once

#include "core/base/fixed_string.h"
#include "core/base/out_of_line_text.h"

#include <cstdint>

namespace korvane {

inline constexpr char kTrackPointKind = 'T';
inline constexpr char kWaypointKind = 'W'; // route points are waypoints too

// Altitude value that stands for "no altitude".
inline constexpr std::int16_t kMissingAltitude = -9999;

// One position of a loaded object: a track point or a waypoint. Texts are Windows-1252
// bytes cut to their field's capacity. Lon, Lat and Proximity hold values rounded to the
// 6-byte real of the original records; the model operations that store a point round them.
//
// A list holds up to millions of these, so the record is kept small: the four texts that most
// points leave empty live out of line (a pointer each, nothing allocated while empty), and the
// fields are ordered widest first so that no padding falls between them.
struct TGpsPoint {
    double Lon = 0.0;      // degrees, east positive
    double Lat = 0.0;      // degrees, north positive
    double DateTime = 0.0; // days since 1899-12-30, time of day as fraction
    double Proximity = 0.0;
    OutOfLineText<20> RouteName;
    OutOfLineText<18> Note1;
    OutOfLineText<25> Note2;
    OutOfLineText<40> Comment;
    std::uint32_t ObjectTag = 0; // owning object's id plus the segment digit
    std::int16_t Alt = 0;
    char Kind = kTrackPointKind;
    std::uint8_t Marked = 0;
    FixedString<10> Ident;
};

// An ObjectTag is the id of the owning object (a multiple of 10) plus a segment digit:
// 1 when the point begins a segment (the pen is lifted before it), 0 when it continues the
// line from its predecessor, and 4 (only ever in clipboard and undo copies) when it begins a
// segment that must stay apart from the segment after it.
inline constexpr int kSegmentContinues = 0;
inline constexpr int kSegmentStart = 1;
inline constexpr int kSegmentStartKeptApart = 4;

constexpr std::uint32_t ObjectIdOfTag(std::uint32_t tag) {
    return tag / 10 * 10;
}
constexpr bool BeginsSegment(std::uint32_t tag) {
    return tag % 2 == 1;
}
constexpr std::uint32_t WithSegmentDigit(std::uint32_t tag, int digit) {
    return ObjectIdOfTag(tag) + static_cast<std::uint32_t>(digit);
}

} // namespace korvane
