#include "core/analysis/track_data.h"

#include <algorithm>
#include <cstddef>

#include "core/analysis/geodesic_distance.h"

namespace korvane {

namespace {

// The step to a point depends on its position, on its predecessor's and on whether it begins
// a segment.
bool SameGeometry(const TrackSample& a, const TrackSample& b) {
    return a.lon == b.lon && a.lat == b.lat && a.segmentStart == b.segmentStart;
}

bool SameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameFigures(const TrackSample& a, const TrackSample& b) {
    return SameGeometry(a, b) && SameValue(a.seconds, b.seconds) && SameValue(a.elevation, b.elevation);
}

} // namespace

TrackChange TrackData::Update(std::vector<TrackSample>&& samples) {
    const std::size_t oldCount = samples_.size();
    const std::size_t newCount = samples.size();
    const std::size_t common = std::min(oldCount, newCount);
    std::size_t prefix = 0;
    while (prefix < common && SameGeometry(samples_[prefix], samples[prefix])) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < common - prefix &&
           SameGeometry(samples_[oldCount - 1 - suffix], samples[newCount - 1 - suffix])) {
        ++suffix;
    }

    TrackChange change = TrackChange::None;
    if (oldCount != newCount) {
        change = TrackChange::Points;
    } else {
        for (std::size_t i = 0; i < newCount && change != TrackChange::Points; ++i) {
            if (!SameFigures(samples_[i], samples[i])) {
                change = TrackChange::Points;
            } else if (samples_[i].marked != samples[i].marked) {
                change = TrackChange::Marks;
            }
        }
    }

    // The steps of the unchanged end move to where its points now lie; those of the unchanged
    // beginning stay. Every point between is measured again, and so is the first of the end,
    // whose predecessor may be another.
    const std::size_t suffixStart = newCount - suffix;
    if (newCount > oldCount) {
        steps_.resize(newCount);
        std::copy_backward(steps_.begin() + static_cast<std::ptrdiff_t>(oldCount - suffix),
                           steps_.begin() + static_cast<std::ptrdiff_t>(oldCount), steps_.end());
    } else {
        std::copy(steps_.begin() + static_cast<std::ptrdiff_t>(oldCount - suffix), steps_.end(),
                  steps_.begin() + static_cast<std::ptrdiff_t>(suffixStart));
        steps_.resize(newCount);
    }
    for (std::size_t i = prefix; i < newCount && i <= suffixStart; ++i) {
        if (i == 0 || samples[i].segmentStart) {
            steps_[i] = 0.0;
        } else {
            const TrackSample& from = samples[i - 1];
            steps_[i] = GeodesicDistance(from.lat, from.lon, samples[i].lat, samples[i].lon);
        }
    }
    distances_.resize(newCount);
    double along = prefix > 0 ? distances_[prefix - 1] : 0.0;
    for (std::size_t i = prefix; i < newCount; ++i) {
        along += steps_[i];
        distances_[i] = along;
    }
    samples_.swap(samples);
    return change;
}

double TrackData::SpeedTo(std::size_t i) const {
    if (i == 0 || i >= samples_.size() || samples_[i].segmentStart) {
        return kNoValue;
    }
    const double seconds = samples_[i].seconds - samples_[i - 1].seconds;
    return seconds > 0.0 ? steps_[i] / seconds : kNoValue;
}

} // namespace korvane
