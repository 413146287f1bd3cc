/*
 * Builds a ProfileSeries from a TrackData by mode and answers the graph's questions about it: the
 * nearest point to a hover x, the x range to span, and pixel columns for painting. The x and y
 * vectors keep one entry per track sample, NaN included, so each index stays a sample index.
 * NearestSample searches only `shown`, and ProfileColumns expects the samples of the same track
 * the series was built from, so that series.x[i] belongs to samples[i].
 */
#include "core/analysis/profile_series.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// The first value both opens and closes the range.
void Widen(std::optional<double>& low, std::optional<double>& high, double value) {
    low = std::min(low.value_or(value), value);
    high = std::max(high.value_or(value), value);
}

} // namespace

ProfileSeries BuildProfileSeries(const TrackData& track, ProfileMode mode) {
    const std::span<const TrackSample> samples = track.Samples();
    const std::span<const double> distances = track.Distances();
    ProfileSeries series;
    series.mode = mode;
    // Sized to all samples so index i still names sample i; points lacking a value keep their NaN
    // here and are left out only of `shown` and the ranges.
    series.x.resize(samples.size());
    series.y.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& x = series.x[i];
        double& y = series.y[i];
        switch (mode) {
        case ProfileMode::ElevationOverDistance:
            x = distances[i];
            y = samples[i].elevation;
            break;
        case ProfileMode::ElevationOverTime:
            x = samples[i].seconds;
            y = samples[i].elevation;
            break;
        case ProfileMode::SpeedOverDistance:
            x = distances[i];
            y = track.SpeedTo(i);
            break;
        }
        if (std::isnan(x) || std::isnan(y)) {
            continue;
        }
        // Once any x falls below the largest before it, the list is no longer sorted, and
        // NearestSample switches from binary search to a full scan.
        if (series.xMax && x < *series.xMax) {
            series.xRising = false;
        }
        Widen(series.xMin, series.xMax, x);
        Widen(series.yMin, series.yMax, y);
        series.shown.push_back(i);
    }
    return series;
}

std::optional<std::size_t> NearestSample(const ProfileSeries& series, double x) {
    const std::vector<std::size_t>& shown = series.shown;
    if (shown.empty()) {
        return std::nullopt;
    }
    const auto distance = [&](std::size_t i) { return std::fabs(series.x[i] - x); };
    // Full scan; among equal distances min_element keeps the first in track order.
    if (!series.xRising) {
        return *std::min_element(shown.begin(), shown.end(),
                                 [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
    }
    // Finds the first shown point with x not below the target, then compares it with the one
    // before; a tie goes to the earlier. With xs 0, 10 and 20 and target 15, the points at 10 and
    // 20 are both 5 away, so the one at 10 wins.
    const auto after = std::lower_bound(shown.begin(), shown.end(), x,
                                        [&](std::size_t i, double value) { return series.x[i] < value; });
    if (after == shown.begin()) {
        return *after;
    }
    if (after == shown.end()) {
        return shown.back();
    }
    const std::size_t before = *std::prev(after);
    return distance(before) <= distance(*after) ? before : *after;
}

ProfileRange XRangeOf(const ProfileSeries& series) {
    if (!series.xMin) {
        return {};
    }
    // A lone x of 250, or all xs at 250, gives a span of 249 to 251.
    if (*series.xMax > *series.xMin) {
        return {*series.xMin, *series.xMax};
    }
    // One point, or all at one place: the graph spans a little around it.
    return {*series.xMin - 1.0, *series.xMax + 1.0};
}

std::vector<ProfileColumn> ProfileColumns(const ProfileSeries& series, std::span<const TrackSample> samples,
                                          int width, ProfileRange range) {
    // A width of zero or less yields no columns; an empty or inverted range yields blank ones.
    std::vector<ProfileColumn> columns(static_cast<std::size_t>(std::max(width, 0)));
    if (columns.empty() || !(range.right > range.left)) {
        return columns;
    }
    // Pixels per unit of x. Width 500 over 0 to 10000 m gives 0.05, so x 4321 lands in column 216,
    // and x 10000 gives 500, clamped to 499.
    const double perUnit = width / (range.right - range.left);
    const auto columnOf = [&](double x) {
        const double column = std::floor((x - range.left) * perUnit);
        return static_cast<int>(std::clamp(column, 0.0, static_cast<double>(width - 1)));
    };
    int previousColumn = -1;
    float previousValue = 0.0F;
    bool lineGoesOn = false;
    int previousMarkedColumn = -1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = series.x[i];
        const bool hasX = !std::isnan(x);
        const int c = hasX ? columnOf(x) : -1;
        if (hasX && samples[i].marked) {
            // Two marked points in a row shade every column between them, whatever the gap. A
            // point that is unmarked or lacks an x resets the chain.
            const int from = previousMarkedColumn >= 0 ? std::min(previousMarkedColumn, c) : c;
            const int to = previousMarkedColumn >= 0 ? std::max(previousMarkedColumn, c) : c;
            for (int m = from; m <= to; ++m) {
                columns[static_cast<std::size_t>(m)].marked = true;
            }
        }
        previousMarkedColumn = hasX && samples[i].marked ? c : -1;

        // A point without x or y breaks the line, so the next valued point starts without a join.
        if (!hasX || std::isnan(series.y[i])) {
            lineGoesOn = false;
            continue;
        }
        const auto y = static_cast<float>(series.y[i]);
        const bool joined = lineGoesOn && !samples[i].segmentStart;
        ProfileColumn& column = columns[static_cast<std::size_t>(c)];
        // Only the first point to land in a column sets `first` and the join; later ones widen min
        // and max. The join is recorded only when the line goes on from another column and no new
        // segment begins here.
        if (!column.hasValue) {
            column.hasValue = true;
            column.min = column.max = column.first = y;
            if (joined && previousColumn != c) {
                column.joinFrom = previousColumn;
                column.joinValue = previousValue;
            }
        }
        column.min = std::min(column.min, y);
        column.max = std::max(column.max, y);
        column.last = y;
        previousColumn = c;
        previousValue = y;
        lineGoesOn = true;
    }
    return columns;
}

} // namespace korvane
