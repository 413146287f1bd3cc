#pragma once

#include "core/model/document_model.h"
#include "core/model/map_object.h"
#include "core/model/map_styles.h"

namespace korvane {

// An object of `kind` drawn with line style `lineStyle` (when the kind has tracks) and
// waypoint style `waypointStyle` (when it has waypoints), both taken from `styles`; the style
// fields a kind does not use stay empty and 0. Name, id and the unnamed flag are the
// caller's to fill in.
TMapObject StyledObject(const StyleSource& styles, MapObjectKind kind, int lineStyle, int waypointStyle);

// An object of `kind` in the next styles: a kind with tracks takes the next of the 16 line
// styles, a kind with waypoints the next of the 10 waypoint styles, each counted by the
// model's style counter for it (the 8-bit counters wrap as they always have).
TMapObject NextStyledObject(const StyleSource& styles, DocumentModel& model, MapObjectKind kind);

} // namespace korvane
