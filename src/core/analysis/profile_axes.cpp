/*
 * Chooses profile axis ranges and labelled ticks. NiceStep picks a 1-2-5 step for a span; the y
 * axis uses speed or altitude units and is widened to whole steps; the x axis uses clock steps for
 * time profiles or distance-unit steps otherwise. TicksOf places ticks at step multiples in shown
 * units and converts them back to series units.
 */
#include "core/analysis/profile_axes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvane {

namespace {

constexpr double kSecondsPerDay = 86400.0;
// A clock's steps: seconds, minutes, hours, days.
constexpr std::array<double, 19> kTimeSteps = {1,   2,    5,    10,   15,    30,    60,    120,   300,   600,
                                               900, 1800, 3600, 7200, 10800, 21600, 43200, 86400, 172800};

// Decimals that a step of this size needs to tell its ticks apart.
int DecimalsOf(double step) {
    // For step 0.5, −log10 is 0.301, giving 1 decimal; for 0.01 it gives 2. The 1e-9 stops a log10
    // result slightly above 2 from becoming 3.
    return step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

// Ticks at the whole multiples of `step` (in shown units) between `low` and `high` (in the
// series' units, `factor` shown units each).
template <class Label>
std::vector<AxisTick> TicksOf(double low, double high, double factor, double step, Label label) {
    std::vector<AxisTick> ticks;
    // The tolerances keep a bound that lies on a step multiple, up to floating-point error, from
    // losing its tick. For low 0, high 2.5 and step 1 (factor 1), the ticks are 0, 1 and 2.
    const double first = std::ceil(low * factor / step - 1e-9);
    for (double k = first; k * step <= high * factor * (1 + 1e-12) + 1e-9; ++k) {
        const double shown = k * step;
        ticks.push_back({shown / factor, label(shown)});
    }
    return ticks;
}

// Takes fixed slices of "dd.mm.yyyy hh:mm:ss": the date "dd." and "mm." for day steps, "hh:mm" for
// minute steps, and the full time for smaller steps.
std::string ClockText(double seconds, double step) {
    const std::string text = DateTimeText(seconds);
    if (step >= kSecondsPerDay) {
        return text.substr(0, 6); // "14.06."
    }
    return text.substr(11, step >= 60.0 ? 5 : 8); // "09:12" or "09:12:30"
}

} // namespace

// For span 730 with 5 ticks: rough is 146 and power 100; the factor 1 gives 100 < 146, and 2 gives
// 200, which is returned. A non-positive or NaN span gives 1.
double NiceStep(double span, int maxTicks) {
    if (!(span > 0.0) || maxTicks < 1) {
        return 1.0;
    }
    const double rough = span / maxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough * (1 - 1e-12)) {
            return factor * power;
        }
    }
    return 10.0 * power;
}

ProfileAxes ComputeProfileAxes(const ProfileSeries& series, FigureUnits units, int maxXTicks, int maxYTicks) {
    ProfileAxes axes;
    axes.x = XRangeOf(series);
    if (!series.yMin) {
        return axes;
    }
    const bool speed = series.mode == ProfileMode::SpeedOverDistance;
    const double yFactor = speed ? FindSpeedUnit(units.speed).factor : ElevationFactor(units.distance);
    const std::string yUnit(speed ? FindSpeedUnit(units.speed).suffix : ElevationSuffix(units.distance));
    // An altitude axis starts at the lowest value; a speed axis always starts at zero.
    double low = speed ? 0.0 : *series.yMin * yFactor;
    double high = *series.yMax * yFactor;
    // For example, altitudes from 500 to 500.4 widen to 499 to 501.4.
    if (high - low < 1.0) {
        // A flat profile still gets an axis of some height around its value.
        low -= 1.0;
        high += 1.0;
        if (speed) {
            low = 0.0;
        }
    }
    const double yStep = NiceStep(high - low, std::max(maxYTicks, 1));
    // Both limits are rounded outward to the step in shown units, then divided back into series
    // units. For 437 to 812 m with 5 ticks: rough is 75, so the step is 100 and the limits are 400
    // and 900.
    axes.yLow = std::floor(low / yStep) * yStep / yFactor;
    axes.yHigh = std::ceil(high / yStep) * yStep / yFactor;
    const int yDecimals = DecimalsOf(yStep);
    axes.yTicks = TicksOf(axes.yLow, axes.yHigh, yFactor, yStep,
                          [&](double shown) { return GermanNumber(shown, yDecimals) + yUnit; });

    const double xSpan = axes.x.right - axes.x.left;
    // Takes the smallest clock step at least as rough, or whole days beyond two days. For 10800 s
    // with 6 ticks: rough is 1800, so the step is 1800, labelled "hh:mm".
    if (series.mode == ProfileMode::ElevationOverTime) {
        const double rough = xSpan / std::max(maxXTicks, 1);
        const auto fitting =
            std::find_if(kTimeSteps.begin(), kTimeSteps.end(), [&](double step) { return step >= rough; });
        const double step =
            fitting != kTimeSteps.end() ? *fitting : std::ceil(rough / kSecondsPerDay) * kSecondsPerDay;
        axes.xTicks = TicksOf(axes.x.left, axes.x.right, 1.0, step,
                              [&](double shown) { return ClockText(shown, step); });
    } else {
        // Distances are stepped in the shown unit, so ticks fall on round kilometres or miles
        // rather than round metres.
        const DistanceUnitInfo& unit = FindDistanceUnit(units.distance);
        const double step = NiceStep(xSpan * unit.factor, std::max(maxXTicks, 1));
        const int decimals = DecimalsOf(step);
        axes.xTicks = TicksOf(axes.x.left, axes.x.right, unit.factor, step, [&](double shown) {
            return GermanNumber(shown, decimals) + std::string(unit.suffix);
        });
    }
    return axes;
}

} // namespace korvane
