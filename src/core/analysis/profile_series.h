#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/analysis/track_data.h"

namespace korvane {

// What the profile draws over what.
enum class ProfileMode : std::uint8_t {
    ElevationOverDistance,
    ElevationOverTime,
    SpeedOverDistance,
};

// The curve of a profile: one x and one y per track point, in metres, seconds, metres or metres
// per second. A point without a value (no altitude, no time, the first point of a segment for
// the speed) has NaN there and leaves the line open.
struct ProfileSeries {
    ProfileMode mode = ProfileMode::ElevationOverDistance;
    std::vector<double> x;
    std::vector<double> y;
    // The smallest and largest x and y of the points that have both; nothing when none has.
    std::optional<double> xMin, xMax, yMin, yMax;
    // The points that have both values, in track order; x never falls along them while
    // `xRising`, so that they can be searched.
    std::vector<std::size_t> shown;
    bool xRising = true;
};

ProfileSeries BuildProfileSeries(const TrackData& track, ProfileMode mode);

// The index of the point with both values whose x lies nearest to `x`; nothing when none has.
std::optional<std::size_t> NearestSample(const ProfileSeries& series, double x);

// The range of x that the graph spans (xMin to xMax, widened where it has no width).
struct ProfileRange {
    double left = 0.0;
    double right = 1.0;
};
ProfileRange XRangeOf(const ProfileSeries& series);

// One pixel column of the graph: what the points that fall into it show. Painting a million
// points is then painting a few hundred columns: a vertical line from the lowest to the highest
// value, and a line from the point before where the curve goes on.
struct ProfileColumn {
    float min = 0.0F;
    float max = 0.0F;
    float first = 0.0F; // the value of the first point in the column, in track order
    float last = 0.0F;
    bool hasValue = false;
    bool marked = false; // a marked stretch covers the column
    // Where the curve comes from into the column's first value: the column and value of the
    // point before, when the line goes on from a point in another column; -1 where it begins.
    int joinFrom = -1;
    float joinValue = 0.0F;
};

// The columns of a graph `width` pixels wide over `range`. Marked points shade their columns,
// and two marked points in a row the columns between them.
std::vector<ProfileColumn> ProfileColumns(const ProfileSeries& series, std::span<const TrackSample> samples,
                                          int width, ProfileRange range);

} // namespace korvane
