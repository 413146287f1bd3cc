/*
 * Fits a stored window rectangle onto the screens available now, and computes the rectangle for a
 * first start. The screen chosen is the one the stored rectangle overlaps most. The size is cut to
 * that screen but never below the minimum. The window is moved only as far as needed to keep it
 * inside the screen.
 */
#include "ui/shell/window_placement.h"

#include <algorithm>

namespace korvane {

namespace {

qint64 OverlapArea(const QRect& a, const QRect& b) {
    const QRect overlap = a.intersected(b);
    // Disjoint rectangles give an invalid intersection, which counts as 0. The product is taken in
    // 64 bits so that large areas cannot overflow int.
    return overlap.isValid() ? qint64(overlap.width()) * overlap.height() : 0;
}

// The start of a span of `length` inside [low, low + room), as close to `wanted` as possible.
int PlaceInside(int wanted, int length, int low, int room) {
    // For example, wanted 1800, length 400, low 0 and room 1920 clamp to 0..1520, giving 1520. A
    // span as long as the room or longer starts at low.
    return length >= room ? low : std::clamp(wanted, low, low + room - length);
}

} // namespace

QRect VisibleWindowGeometry(const QRect& stored, const QList<QRect>& availableScreens, const QSize& minimum) {
    if (availableScreens.isEmpty()) {
        return stored;
    }
    // If the stored rectangle overlaps no screen, bestOverlap stays 0 and the first screen is
    // used. On ties the earlier screen is kept, since only a larger overlap replaces it.
    QRect screen = availableScreens.front();
    qint64 bestOverlap = 0;
    for (const QRect& candidate : availableScreens) {
        const qint64 overlap = OverlapArea(stored.normalized(), candidate);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            screen = candidate;
        }
    }
    // The minimum wins over the screen size, so a window can still be larger than a small screen;
    // PlaceInside then starts it at the screen's edge.
    const int width = std::max(minimum.width(), std::min(stored.width(), screen.width()));
    const int height = std::max(minimum.height(), std::min(stored.height(), screen.height()));
    return {PlaceInside(stored.x(), width, screen.x(), screen.width()),
            PlaceInside(stored.y(), height, screen.y(), screen.height()), width, height};
}

QRect FirstStartGeometry(const QRect& availableScreen, const QSize& minimum) {
    // The window takes two thirds of the screen and is centred; a 1920x1080 screen at the origin
    // gives 1280x720 at (320, 180).
    const int width = std::max(minimum.width(), availableScreen.width() * 2 / 3);
    const int height = std::max(minimum.height(), availableScreen.height() * 2 / 3);
    return {availableScreen.x() + (availableScreen.width() - width) / 2,
            availableScreen.y() + (availableScreen.height() - height) / 2, width, height};
}

} // namespace korvane
