#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/calibration/reference_fit.h"

namespace korvane {

// The calibration that reference points give: through two points one scale per axis, from
// three or more the affine fit (scale per axis, turn and shear), or, when those lie on one
// line, the fit per axis. Nothing for fewer than two points or points that leave even that open.
std::optional<AffineFit> FitReferencePoints(std::span<const ControlPoint> points);

// What is doubtful about a set of reference points.
struct ReferenceWarnings {
    bool nearlyOnOneLine = false; // three or more points close to one line: the turn is guessed
    bool tooClose = false;        // two points closer than a tenth of the map's diagonal
    bool Any() const { return nearlyOnOneLine || tooClose; }
};

// Checks the points' pixels (map pixels at zoom 1) on a map of `mapSize` pixels.
ReferenceWarnings CheckReferencePoints(std::span<const ControlPoint> points, PixelSize mapSize);

// Each point's residual in metres under the points' calibration, in their order; all 0 when
// they leave none.
std::vector<double> ReferenceResiduals(std::span<const ControlPoint> points);

} // namespace korvane
