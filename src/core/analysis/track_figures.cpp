/*
 * Computes summary figures from track samples and the parallel steps (steps[i] runs from samples[i
 * - 1] to samples[i]). ElevationHysteresis counts ascent and descent while ignoring swings smaller
 * than kElevationHysteresis. ComputeTrackFigures walks the samples once, summing length, moving
 * time and distance, the time span, the elevation range and the climb per stretch.
 * ComputeSegmentFigures cuts at segment starts and runs it on each piece.
 */
#include "core/analysis/track_figures.h"

#include <algorithm>
#include <cmath>

namespace korvane {

void ElevationHysteresis::Add(double elevation) {
    // The first elevation opens the range with no trend.
    if (!started_) {
        started_ = true;
        low_ = high_ = elevation;
        return;
    }
    const auto climbFromLow = [&] {
        trend_ = Trend::Up;
        ascent_ += elevation - low_;
        high_ = elevation;
    };
    const auto fallFromHigh = [&] {
        trend_ = Trend::Down;
        descent_ += high_ - elevation;
        low_ = elevation;
    };
    switch (trend_) {
    case Trend::Unknown:
        // Until a trend appears, low and high track the extremes. A climb that reaches
        // kElevationHysteresis above the low counts in full from that low, so the part below the
        // threshold is not lost.
        if (elevation - low_ >= kElevationHysteresis) {
            climbFromLow();
        } else if (high_ - elevation >= kElevationHysteresis) {
            fallFromHigh();
        } else {
            low_ = std::min(low_, elevation);
            high_ = std::max(high_, elevation);
        }
        break;
    case Trend::Up:
        // While climbing, each new high adds its rise, and dips shorter than the threshold are
        // ignored. A fall of at least the threshold from the high turns the trend and counts the
        // whole fall from that high.
        if (elevation > high_) {
            ascent_ += elevation - high_;
            high_ = elevation;
        } else if (high_ - elevation >= kElevationHysteresis) {
            fallFromHigh();
        }
        break;
    case Trend::Down:
        if (elevation < low_) {
            descent_ += low_ - elevation;
            low_ = elevation;
        } else if (elevation - low_ >= kElevationHysteresis) {
            climbFromLow();
        }
        break;
    }
}

TrackFigures ComputeTrackFigures(std::span<const TrackSample> samples, std::span<const double> steps,
                                 FigureSelection selection) {
    TrackFigures figures;
    // Summed with the 64-bit mantissa of the extended reals: a million one-metre steps add up to
    // well below a millimetre.
    long double length = 0.0L;
    long double movingLength = 0.0L;
    long double movingTime = 0.0L;
    std::optional<double> firstTime;
    double lastTime = 0.0;
    ElevationHysteresis stretch;
    double ascent = 0.0;
    double descent = 0.0;
    bool anyElevation = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const TrackSample& sample = samples[i];
        if (selection == FigureSelection::Marked && !sample.marked) {
            continue;
        }
        ++figures.points;
        // A stretch begins at the first sample, at a segment start, or in Marked mode after an
        // unmarked point. Its first point adds no step, and each stretch gets a fresh hysteresis,
        // so climbs never join across gaps.
        const bool startsStretch =
            i == 0 || sample.segmentStart || (selection == FigureSelection::Marked && !samples[i - 1].marked);
        if (startsStretch) {
            ++figures.segments;
            ascent += stretch.Ascent();
            descent += stretch.Descent();
            stretch = ElevationHysteresis();
        } else {
            // i is above 0 here, so the step and the predecessor's time both belong to the point
            // before.
            const double step = steps[i];
            length += step;
            const double seconds = sample.seconds - samples[i - 1].seconds;
            // A NaN or non-rising time fails this test, so such a step counts toward length but
            // never toward speed or moving figures.
            if (seconds > 0.0) {
                const double speed = step / seconds;
                figures.maxSpeed = std::max(figures.maxSpeed.value_or(0.0), speed);
                // Moving only when the step is at least kMovingSpeed and spans no more than
                // kLongestMovingStep seconds.
                if (speed >= kMovingSpeed && seconds <= kLongestMovingStep) {
                    movingTime += seconds;
                    movingLength += step;
                }
            }
        }
        // The duration runs from the first to the last timed point selected, including any time in
        // gaps between stretches.
        if (!std::isnan(sample.seconds)) {
            if (!firstTime) {
                firstTime = sample.seconds;
            }
            lastTime = sample.seconds;
        }
        if (!std::isnan(sample.elevation)) {
            anyElevation = true;
            stretch.Add(sample.elevation);
            figures.minElevation =
                std::min(figures.minElevation.value_or(sample.elevation), sample.elevation);
            figures.maxElevation =
                std::max(figures.maxElevation.value_or(sample.elevation), sample.elevation);
        }
    }
    figures.length = static_cast<double>(length);
    if (firstTime) {
        figures.duration = lastTime - *firstTime;
        figures.movingTime = static_cast<double>(movingTime);
        if (*figures.duration > 0.0) {
            // Average speed is the whole length over the whole duration, while moving speed is
            // moving distance over moving time.
            figures.averageSpeed = figures.length / *figures.duration;
        }
        if (*figures.movingTime > 0.0) {
            figures.movingSpeed = static_cast<double>(movingLength / movingTime);
        }
    }
    if (anyElevation) {
        // The last stretch's climb is added here, as the loop adds a stretch's totals only when
        // the next one begins.
        figures.ascent = ascent + stretch.Ascent();
        figures.descent = descent + stretch.Descent();
    }
    return figures;
}

std::vector<TrackFigures> ComputeSegmentFigures(std::span<const TrackSample> samples,
                                                std::span<const double> steps) {
    std::vector<TrackFigures> segments;
    std::size_t start = 0;
    // Running i up to size flushes the last segment. Each subspan starts at a stretch start, so
    // its first step is never summed; empty samples give no entries.
    for (std::size_t i = 1; i <= samples.size(); ++i) {
        if (i == samples.size() || samples[i].segmentStart) {
            segments.push_back(
                ComputeTrackFigures(samples.subspan(start, i - start), steps.subspan(start, i - start)));
            start = i;
        }
    }
    return segments;
}

} // namespace korvane
