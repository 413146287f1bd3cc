#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/analysis/track_sample.h"

namespace korvane {

// What a track or a part of it measures. A figure without data to compute it from (no times, no
// altitudes) is empty. Speeds are in metres per second, everything else in metres and seconds.
struct TrackFigures {
    std::size_t points = 0;
    std::size_t segments = 0;
    double length = 0.0;                // the geodesic steps within the segments
    std::optional<double> duration;     // last time - first time, gaps included
    std::optional<double> movingTime;   // the steps at 1 km/h or more that took 5 minutes at most
    std::optional<double> averageSpeed; // length / duration
    std::optional<double> movingSpeed;  // the moving steps' length / moving time
    std::optional<double> maxSpeed;     // the fastest step
    std::optional<double> ascent;       // with the hysteresis below, within the segments
    std::optional<double> descent;
    std::optional<double> minElevation;
    std::optional<double> maxElevation;
};

// A step counts as moving at this speed or more, and when it took at most this long.
inline constexpr double kMovingSpeed = 1.0 / 3.6; // 1 km/h in m/s
inline constexpr double kLongestMovingStep = 300.0;
// A climb counts once the altitude has risen this far above the last low, a descent once it has
// fallen this far below the last high; altitude noise smaller than that adds nothing.
inline constexpr double kElevationHysteresis = 5.0;

// Which points the figures are of: all of them, or the marked ones. Marked points that follow
// each other in a segment make one stretch; the figures add up the stretches.
enum class FigureSelection : std::uint8_t { All, Marked };

// The figures of the samples, with `steps` the metres to each from its predecessor (0 where a
// segment begins), as TrackData keeps them.
TrackFigures ComputeTrackFigures(std::span<const TrackSample> samples, std::span<const double> steps,
                                 FigureSelection selection = FigureSelection::All);

// The figures of each segment on its own, in track order.
std::vector<TrackFigures> ComputeSegmentFigures(std::span<const TrackSample> samples,
                                                std::span<const double> steps);

// Ascent and descent of a run of altitudes with the hysteresis above: the direction of travel
// turns only when the altitude has moved kElevationHysteresis from the last extreme, and then
// the whole way from that extreme counts.
class ElevationHysteresis {
public:
    void Add(double elevation);
    double Ascent() const { return ascent_; }
    double Descent() const { return descent_; }

private:
    enum class Trend : std::uint8_t { Unknown, Up, Down };
    Trend trend_ = Trend::Unknown;
    bool started_ = false;
    double low_ = 0.0;  // the lowest altitude since the last high (or the start)
    double high_ = 0.0; // the highest since the last low (or the start)
    double ascent_ = 0.0;
    double descent_ = 0.0;
};

} // namespace korvane
