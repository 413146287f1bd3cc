#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace korvane {

// Where a window with a stored geometry opens so that all of it can be seen: on the screen it
// overlaps most (the first screen when it overlaps none), no larger than that screen's
// available area but never below the minimum size, and moved inside that area.
QRect VisibleWindowGeometry(const QRect& stored, const QList<QRect>& availableScreens, const QSize& minimum);

// Where a window opens when nothing is stored: two thirds of the screen's available area in
// each direction, never below the minimum size, centred on that area.
QRect FirstStartGeometry(const QRect& availableScreen, const QSize& minimum);

} // namespace korvane
