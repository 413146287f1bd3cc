#pragma once

#include <QPixmap>

namespace korvane {

// Korvane's emblem, drawn by us: a green map tile with a red track, waypoint flags and a
// compass needle. Used by the information box and as the window icon.
QPixmap KorvaneEmblem(int size);

} // namespace korvane
