#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/analysis/track_sample.h"

namespace korvane {

// What a new gathering of a track changed.
enum class TrackChange : std::uint8_t {
    None,
    Marks,  // only which points are marked
    Points, // points came, went, moved or took other times or altitudes
};

// The track points of one object with the geodesic step to each from its predecessor. Taking
// the points again computes only the steps of what changed: the points before the first
// change and after the last one keep theirs, so a recorded point or an edit in the middle of a
// long track costs a few steps, not the whole track.
class TrackData {
public:
    // Takes the samples and tells what changed. The vector given is left holding the samples
    // taken before, so that the next gathering can fill its memory again: a million points are
    // tens of megabytes, which a fresh allocation pays for page by page.
    TrackChange Update(std::vector<TrackSample>&& samples);

    std::span<const TrackSample> Samples() const { return samples_; }
    // Metres from the previous point of the same segment; 0 where a segment begins.
    std::span<const double> Steps() const { return steps_; }
    // Metres along the track up to each point. A gap between segments adds nothing: its way is
    // not known.
    std::span<const double> Distances() const { return distances_; }
    // Metres per second over the step to point `i`; NaN where there is no step or no time to it.
    double SpeedTo(std::size_t i) const;

private:
    std::vector<TrackSample> samples_;
    std::vector<double> steps_;
    std::vector<double> distances_;
};

} // namespace korvane
