#pragma once

#include <QCursor>

#include "core/shell/map_cursor.h"

namespace korvane {

// The cursor for the map: our own pictures for the eight named cursors, the toolkit's arrow
// and a blank cursor for the others.
QCursor MapCursorShape(MapCursor cursor);

} // namespace korvane
