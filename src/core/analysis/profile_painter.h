#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/analysis/profile_axes.h"
#include "core/analysis/profile_series.h"
#include "core/view/canvas.h"

namespace korvane {

// The graph's place in a picture of `size`: room for the labels on the left and below.
PixelRect ProfilePlotArea(PixelSize size);

// What one paint of the profile shows. The columns are those of the plot area's width.
struct ProfilePicture {
    PixelSize size;
    ProfileMode mode = ProfileMode::ElevationOverDistance;
    const ProfileAxes& axes;
    std::span<const ProfileColumn> columns;
    std::optional<int> hoverX;                    // a picture x with the hover line
    std::optional<double> hoverY;                 // and the value the line meets there
    std::optional<std::pair<int, int>> draggedXs; // picture xs of a stretch being dragged out
    std::string emptyText;                        // instead of the graph, when there is nothing to show
};

// Paints the profile: the grid with its labels, marked stretches shaded, the area under an
// altitude curve filled, the curve, a stretch being dragged and the hover line. Only the columns
// are drawn, so the cost does not grow with the track.
void PaintProfile(Canvas& canvas, const ProfilePicture& picture);

// The picture y of a value of the y axis, and the picture x of a value of the x axis.
int ProfileYOf(const PixelRect& plot, const ProfileAxes& axes, double value);
int ProfileXOf(const PixelRect& plot, const ProfileAxes& axes, double value);

} // namespace korvane
