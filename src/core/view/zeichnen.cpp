/*
 * Draws point markers on a Canvas: track points as crosses and waypoints as one of three symbols.
 * A track point shows its marked state as a bold black cross, and a waypoint shows it as an
 * inverted square around the symbol. DrawPoint picks the case, DrawSymbol draws the waypoint
 * shape, and MarkedSquare gives the square to invert, which is empty for an unknown symbol.
 * Inversion toggles, so drawing a waypoint without `full` flips its marked look over whatever is
 * already on the canvas.
 */
#include "core/view/zeichnen.h"

#include <array>

namespace korvane {

namespace {

constexpr Pen kThinBlack{kBlack, 1, PenMode::Copy};
constexpr Pen kBoldBlack{kBlack, 3, PenMode::Copy};
constexpr Pen kBoldWhite{kWhite, 3, PenMode::Copy};
constexpr Brush kWhiteFill{kWhite, false};
constexpr Brush kBlackFill{kBlack, false};

void DrawBoldCross(Canvas& canvas, int X, int Y, const Pen& pen) {
    // The bold cross reaches 3 pixels each way from (X, Y), which covers the thin cross (2 left
    // and up, 3 right and down), so a white bold cross drawn first wipes both an old mark and an
    // old thin cross.
    const std::array<LineSegment, 2> cross{{{{X - 3, Y}, {X + 3, Y}}, {{X, Y - 3}, {X, Y + 3}}}};
    canvas.Lines(cross, pen);
}

void DrawThinCross(Canvas& canvas, int X, int Y) {
    const std::array<LineSegment, 2> cross{{{{X - 2, Y}, {X + 3, Y}}, {{X, Y - 2}, {X, Y + 3}}}};
    canvas.Lines(cross, kThinBlack);
}

} // namespace

void DrawSymbolTriangle(Canvas& canvas, int X, int Y, const Pen& pen) {
    const std::array<LineSegment, 4> triangle{{{{X - 7, Y + 5}, {X + 7, Y + 5}},
                                               {{X + 7, Y + 5}, {X, Y - 5}},
                                               {{X, Y - 5}, {X - 7, Y + 5}},
                                               {{X, Y + 1}, {X, Y + 2}}}};
    canvas.Lines(triangle, pen);
}

PixelRect MarkedSquare(int X, int Y, int symbol) {
    switch (symbol) {
    case kSymbolRing:
    case kSymbolDot:
        // The ring and dot square runs from X-5 to X+7, one pixel beyond the ring's outer ellipse
        // box of X-4 to X+6 on every side.
        return {X - 5, Y - 5, X + 7, Y + 7};
    case kSymbolTriangle:
        return {X - 6, Y - 6, X + 6, Y + 6};
    default:
        // The empty rectangle for any other symbol number is how DrawPoint recognises an unknown
        // symbol.
        return {};
    }
}

void TZeichnen::DrawPoint(Canvas& canvas, int X, int Y, bool isTrack, int symbol, bool marked, bool full,
                          bool hideDots) const {
    if (isTrack) {
        if (marked) {
            DrawBoldCross(canvas, X, Y, kBoldBlack);
            return;
        }
        if (full) {
            DrawBoldCross(canvas, X, Y, kBoldWhite);
        }
        if (!hideDots) {
            DrawThinCross(canvas, X, Y);
        }
        return;
    }
    const PixelRect square = MarkedSquare(X, Y, symbol);
    // An unknown waypoint symbol draws nothing at all, not even the inversion.
    if (square.Empty()) {
        return;
    }
    if (full) {
        DrawSymbol(canvas, X, Y, symbol);
    }
    // With `full` the square is inverted only for a marked point, over the freshly drawn symbol.
    // Without `full` it is inverted whatever `marked` says, toggling the look already on the
    // canvas.
    if (marked || !full) {
        canvas.InvertRect(square);
    }
}

void TZeichnen::DrawSymbol(Canvas& canvas, int X, int Y, int symbol) const {
    switch (symbol) {
    case kSymbolRing:
        canvas.Ellipse({X - 4, Y - 4, X + 6, Y + 6}, kThinBlack, kWhiteFill);
        canvas.Ellipse({X - 1, Y - 1, X + 3, Y + 3}, kThinBlack, kBlackFill);
        break;
    case kSymbolTriangle:
        DrawSymbolTriangle(canvas, X, Y, kThinBlack);
        break;
    case kSymbolDot:
        canvas.Ellipse({X - 3, Y - 3, X + 5, Y + 5}, kThinBlack, kBlackFill);
        break;
    default:
        break;
    }
}

} // namespace korvane
