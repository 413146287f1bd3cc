#pragma once

#include <cstdint>
#include <optional>

#include "core/view/canvas.h"
#include "core/view/map_scene.h"

namespace korvane {

// Which points one drawing pass takes: those of every object but the given one, or those of
// the given object only.
enum class PointPass { Others, Only };

// Paints the visible area of the map: white ground, the bitmap map, the objects (the current
// one last, on top), grid, crosshair and the overlays, and says what the status bar and the
// rulers show now.
PaintOutcome PaintMap(Canvas& canvas, const MapScene& scene, const MapOverlays& overlays = {});

// The objects with the grid over them, and the rulers' new values.
void DrawObjects(Canvas& canvas, const MapScene& scene, PaintOutcome& outcome);

// The grid drawn over the picture as it stands, when it is switched on: the crosshair is
// taken off first and put back afterwards, so that it stays on top and can still be erased.
void DrawGridOverPicture(Canvas& canvas, const MapScene& scene);

// One pass over PointList drawing tracks with their point crosses and waypoints with symbols
// and labels. A point whose object is not loaded ends the pass. Returns, for a pass of `Only`
// over a list with points, the altitude of the list's last point (0 when it has none), which
// the point-setting tool takes as its default.
std::optional<std::int16_t> DrawPoints(Canvas& canvas, const MapScene& scene, std::uint16_t objectId,
                                       PointPass pass);

// The font of the identifiers written beside an object's waypoints.
FontSpec WaypointLabelFont(const TMapObject& object);

// "1:" and the scale number with thousands separators, as the scale panel shows it; with the
// largest residual of a calibration to more points than it needs, "±" and those metres after it.
std::string ScaleText(double scaleNumber, const std::string& thousandsSeparator,
                      std::optional<double> residualMetres = std::nullopt);

} // namespace korvane
