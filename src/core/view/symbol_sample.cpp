/*
 * Draws the sample of one waypoint symbol around a centre point. Every shape uses the same black
 * one-pixel pen.
 */
#include "core/view/symbol_sample.h"

#include "core/view/zeichnen.h"

namespace korvane {

void DrawSymbolSample(Canvas& canvas, PixelPoint centre, int symbol) {
    constexpr Pen kPen{kBlack, 1, PenMode::Copy};
    const int x = centre.x;
    const int y = centre.y;
    switch (symbol) {
    case kSymbolRing:
        // The outer ring comes first, so the smaller inner dot is painted over it.
        canvas.Ellipse({x - 5, y - 5, x + 5, y + 5}, kPen, Brush{kWhite, false});
        canvas.Ellipse({x - 2, y - 2, x + 2, y + 2}, kPen, Brush{kBlack, false});
        break;
    case kSymbolTriangle:
        DrawSymbolTriangle(canvas, x, y, kPen);
        break;
    case kSymbolDot:
        canvas.Ellipse({x - 4, y - 4, x + 4, y + 4}, kPen, Brush{kBlack, false});
        break;
    default:
        break;
    }
}

} // namespace korvane
