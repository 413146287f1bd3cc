#pragma once

#include <string>
#include <vector>

#include "core/analysis/figure_texts.h"
#include "core/analysis/profile_series.h"

namespace korvane {

// One labelled line across the graph, at a value of its axis.
struct AxisTick {
    double value = 0.0; // in the series' own unit: metres, seconds, metres per second
    std::string label;  // in the user's unit
};

// The two axes of a profile: what the graph spans and where its lines and labels go. The x axis
// spans the track exactly; the y axis is widened to whole steps, from 0 for speeds.
struct ProfileAxes {
    ProfileRange x;
    double yLow = 0.0;
    double yHigh = 1.0;
    std::vector<AxisTick> xTicks;
    std::vector<AxisTick> yTicks;
};

// Axes with at most about `maxXTicks` and `maxYTicks` lines: steps of 1, 2 or 5 times a power of
// ten in the shown unit, and for times the steps of a clock.
ProfileAxes ComputeProfileAxes(const ProfileSeries& series, FigureUnits units, int maxXTicks, int maxYTicks);

// The step of 1, 2 or 5 times a power of ten that divides `span` into at most `maxTicks` parts.
double NiceStep(double span, int maxTicks);

} // namespace korvane
