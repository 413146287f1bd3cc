#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/base/date_time.h"
#include "core/model/gps_point.h"

namespace korvane {

// A value a point does not have: no altitude, no time.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// One track point as the figures and the profile read it.
struct TrackSample {
    double lon = 0.0;
    double lat = 0.0;
    double seconds = kNoValue;   // the fix's time in seconds from day 0; NaN without a time
    double elevation = kNoValue; // metres; NaN without an altitude
    bool segmentStart = false;   // the line is lifted before this point
    bool marked = false;
};

// Seconds from day 0 of a date and time; NaN for the date 0, which the point files give a point
// without one. Before day 0 the fraction still counts the time of day forwards.
inline double SecondsOfDateTime(TDateTime dateTime) {
    if (dateTime == 0.0) {
        return kNoValue;
    }
    const double day = std::trunc(dateTime);
    return day * 86400.0 + std::fabs(dateTime - day) * 86400.0;
}

// The track points of one object in list order. A sample begins a segment where the map lifts
// its pen: at the object's first track point, at a point whose tag begins a segment, and after
// points of other objects that lie between two of its track points. Written against the list's
// iteration alone, so it serves any container of points. `samples` is emptied first; its memory
// is used again.
template <class Points>
void CollectTrackSamples(const Points& points, std::uint16_t objectId, std::vector<TrackSample>& samples) {
    samples.clear();
    bool lineBroken = true;
    for (const TGpsPoint& point : points) {
        if (ObjectIdOfTag(point.ObjectTag) != objectId) {
            lineBroken = true;
            continue;
        }
        if (point.Kind != kTrackPointKind) {
            continue;
        }
        samples.push_back({point.Lon, point.Lat, SecondsOfDateTime(point.DateTime),
                           point.Alt == kMissingAltitude ? kNoValue : static_cast<double>(point.Alt),
                           lineBroken || BeginsSegment(point.ObjectTag), point.Marked != 0});
        lineBroken = false;
    }
}

template <class Points>
std::vector<TrackSample> CollectTrackSamples(const Points& points, std::uint16_t objectId) {
    std::vector<TrackSample> samples;
    CollectTrackSamples(points, objectId, samples);
    return samples;
}

// Marks exactly the object's track points from the `first` to the `last` (counted as
// CollectTrackSamples counts them) and unmarks its other points, keeping `markedCount` equal
// to the number of marked points. Returns how many marks changed.
template <class Points>
std::size_t MarkTrackSamples(Points& points, std::uint16_t objectId, std::size_t first, std::size_t last,
                             std::int32_t& markedCount) {
    std::size_t changed = 0;
    std::size_t index = 0;
    for (TGpsPoint& point : points) {
        if (ObjectIdOfTag(point.ObjectTag) != objectId) {
            continue;
        }
        bool marked = false;
        if (point.Kind == kTrackPointKind) {
            marked = index >= first && index <= last;
            ++index;
        }
        if ((point.Marked != 0) != marked) {
            point.Marked = marked ? 1 : 0;
            markedCount += marked ? 1 : -1;
            ++changed;
        }
    }
    return changed;
}

} // namespace korvane
