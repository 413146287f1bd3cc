/*
 * Builds the map's mouse cursors as transparent 32-pixel pictures made from the shared pictograms,
 * each with its own hot spot. MapCursorShape returns the toolkit's arrow or blank cursor for Arrow
 * and Hidden. For every other value it has Picture paint a pixmap and set the hot spot, then wraps
 * both in a QCursor. Picture places each pictogram through DrawScaled, so one transform never
 * carries over into the next drawing.
 */
#include "ui/resources/map_cursors.h"

#include <QPainter>
#include <QPixmap>

#include "ui/resources/pictograms.h"

namespace korvane {

namespace {

// Side of the cursor square; a pictogram scaled by 1.4 fills 28 of these 32 pixels.
constexpr int kCursorSize = 32;

// Runs `draw` (a pictogram in its 20-unit square) placed at `origin` and scaled by `scale`.
template <typename Draw> void DrawScaled(QPainter& painter, QPointF origin, double scale, Draw draw) {
    // The save and restore keep the move and scale from carrying into the next pictogram drawn on
    // the same painter, such as a printer drawn after the cross.
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    draw();
    painter.restore();
}

// A digit outlined in white, readable on any map.
void DrawDigit(QPainter& painter, QPointF at, const QString& digit) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Four white copies, each shifted one pixel left, right, up or down, make the outline that the
    // black digit is then drawn over.
    for (const QPointF& shift : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
        painter.drawText(at + shift, digit);
    }
    painter.setPen(Qt::black);
    painter.drawText(at, digit);
}

// The named cursors and their hot spots: the magnifiers aim with the lens centre, the cross
// cursors with the cross, the pencil with its tip.
QPixmap Picture(MapCursor cursor, QPoint& hotSpot) {
    QPixmap pixmap(kCursorSize, kCursorSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The cross is drawn unscaled and moved by one pixel, so its centre pixel (10, 10) lands on
    // (11, 11), the default hot spot.
    const auto cross = [&] { DrawScaled(painter, QPointF(1, 1), 1.0, [&] { DrawAimCross(painter); }); };
    // The magnifiers also fit this hot spot: the lens centre (8, 8) times 1.4 is (11.2, 11.2).
    hotSpot = QPoint(11, 11);
    switch (cursor) {
    case MapCursor::ZoomOut:
    case MapCursor::ZoomMin:
    case MapCursor::ZoomBereich: {
        const MagnifierSign sign = cursor == MapCursor::ZoomOut   ? MagnifierSign::Plus
                                   : cursor == MapCursor::ZoomMin ? MagnifierSign::Minus
                                                                  : MagnifierSign::Area;
        DrawScaled(painter, QPointF(0, 0), 1.4, [&] { DrawMagnifier(painter, sign); });
        break;
    }
    case MapCursor::BereichDrucken:
        cross();
        // At scale 0.8 the printer spans pixels 15 to 31, in the corner beside the cross, whose
        // arms end at about 21.
        DrawScaled(painter, QPointF(15, 15), 0.8, [&] { DrawPrinter(painter); });
        break;
    case MapCursor::Setzen1:
        cross();
        // The baseline sits at y 28 in the lower right corner, clear of the cross.
        DrawDigit(painter, QPointF(17, 28), QStringLiteral("1"));
        break;
    case MapCursor::Setzen2:
        cross();
        DrawDigit(painter, QPointF(17, 28), QStringLiteral("2"));
        break;
    case MapCursor::Zeichnen:
        // The pencil tip (1, 19) scaled by 1.2 becomes (1.2, 22.8), and the shift of 2 moves it to
        // (1.2, 24.8), hence the hot spot (1, 25).
        DrawScaled(painter, QPointF(0, 2), 1.2, [&] { DrawPencil(painter); });
        hotSpot = QPoint(1, 25);
        break;
    case MapCursor::Mess1:
        cross();
        DrawScaled(painter, QPointF(15, 15), 0.8, [&] { DrawDividers(painter); });
        break;
    case MapCursor::Arrow:
    // MapCursorShape returns before calling Picture for these two, so they only complete the
    // switch.
    case MapCursor::Hidden:
        break;
    }
    return pixmap;
}

} // namespace

QCursor MapCursorShape(MapCursor cursor) {
    if (cursor == MapCursor::Arrow) {
        return QCursor(Qt::ArrowCursor);
    }
    if (cursor == MapCursor::Hidden) {
        return QCursor(Qt::BlankCursor);
    }
    QPoint hotSpot;
    const QPixmap picture = Picture(cursor, hotSpot);
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

} // namespace korvane
