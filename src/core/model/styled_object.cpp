/*
 * Builds new map objects with their style fields filled in from a style source. StyledObject
 * copies the line style's colour and width, and the waypoint style's symbol, font and colour, each
 * only for a kind that uses them. NextStyledObject first advances the model's counters to pick
 * those styles.
 */
#include "core/model/styled_object.h"

namespace korvane {

TMapObject StyledObject(const StyleSource& styles, MapObjectKind kind, int lineStyle, int waypointStyle) {
    TMapObject object;
    object.ObjectKind = kind;
    if (KindHasTracks(kind)) {
        const TrackStyle track = styles.ReadTrackStyle(lineStyle);
        object.LineStyleIndex = static_cast<std::int16_t>(lineStyle);
        object.LineColor = track.color;
        object.LineWidth = static_cast<std::int16_t>(track.width);
    }
    if (KindHasWaypoints(kind)) {
        const WaypointStyle waypoint = styles.ReadWaypointStyle(waypointStyle);
        object.WaypointStyleIndex = static_cast<std::int16_t>(waypointStyle);
        object.SymbolNumber = static_cast<std::int16_t>(waypoint.symbol);
        object.FontName = waypoint.fontName;
        object.FontSize = static_cast<std::int16_t>(waypoint.fontSize);
        object.FontStyle = waypoint.fontStyle;
        object.WaypointColor = waypoint.color;
    }
    return object;
}

TMapObject NextStyledObject(const StyleSource& styles, DocumentModel& model, MapObjectKind kind) {
    // The counter is incremented before the modulo, so a fresh counter of 0 yields style 1 first,
    // and a counter at 15 becomes 16 and yields style 0; a kind without tracks leaves its counter
    // untouched.
    const int lineStyle = KindHasTracks(kind) ? ++model.TrackStyleCounter % 16 : 0;
    const int waypointStyle = KindHasWaypoints(kind) ? ++model.WaypointStyleCounter % 10 : 0;
    return StyledObject(styles, kind, lineStyle, waypointStyle);
}

} // namespace korvane
