#pragma once

#include "core/view/canvas.h"

namespace korvane {

// Waypoint symbol numbers; any other number draws nothing.
inline constexpr int kSymbolRing = 1;
inline constexpr int kSymbolTriangle = 2;
inline constexpr int kSymbolDot = 3;

// How far any marker reaches from its point, in pixels: what lies farther from the visible
// area than this cannot touch it.
inline constexpr int kMarkerReach = 8;

// Draws the marker of one point: the cross of a track point or the symbol of a waypoint, and
// its marked look. The map, marking and point setting all draw points through it.
class TZeichnen {
public:
    // Track point (isTrack): marked, a bold black cross; not marked, with `full` first the
    // bold cross in white to wipe an old mark, then, unless `hideDots`, the thin black cross.
    // Waypoint: with `full`, the symbol and, when marked, its square inverted; without
    // `full`, only its square inverted, which toggles the marked look of a drawn symbol.
    void DrawPoint(Canvas& canvas, int X, int Y, bool isTrack, int symbol, bool marked, bool full,
                   bool hideDots) const;

private:
    void DrawSymbol(Canvas& canvas, int X, int Y, int symbol) const;
};

// The triangle of waypoint symbol 2 around (X, Y), with its mark below the centre, in `pen`.
// The map and the symbol samples of the dialogs draw the same triangle.
void DrawSymbolTriangle(Canvas& canvas, int X, int Y, const Pen& pen);

// The square inverted to show a marked waypoint of `symbol`; empty for unknown symbols.
PixelRect MarkedSquare(int X, int Y, int symbol);

} // namespace korvane
