#pragma once

#include "core/model/map_object.h"
#include "core/model/map_styles.h"

namespace korvane {

// An object of `kind` drawn with line style `lineStyle` (when the kind has tracks) and
// waypoint style `waypointStyle` (when it has waypoints), both taken from `styles`; the style
// fields a kind does not use stay empty and 0. Name, id and the unnamed flag are the
// caller's to fill in.
TMapObject StyledObject(const StyleSource& styles, MapObjectKind kind, int lineStyle, int waypointStyle);

} // namespace korvane
