/*
 * Paints the toolbar buttons' pictures and packs each into a QIcon. ToolbarIcon asks Picture for
 * the same button at device pixel ratios 1 and 2. Picture makes a transparent pixmap of 20 times
 * the ratio, sets that ratio so drawing still happens in 20 logical units, and DrawButton chooses
 * the drawing. Some drawings reuse the shared pictograms, moved or rescaled; others exist only
 * here. The local functions leave pen and brush changed, since every pixmap gets its own painter
 * for a single drawing.
 */
#include "ui/resources/toolbar_icons.h"

#include <QPainter>
#include <QPixmap>

#include "ui/resources/pictograms.h"

namespace korvane {

namespace {

// Logical side of an icon; at ratio 2 the pixmap is 40 by 40 pixels.
constexpr int kIconSize = 20;

void DrawExit(QPainter& painter) {
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.setBrush(QColor(150, 100, 60));
    painter.drawRect(QRectF(2, 1, 9, 18));
    painter.setBrush(QColor(250, 220, 120));
    painter.drawEllipse(QPointF(9, 10), 0.8, 0.8);
    // A red arrow leaves the door's right edge at x 11; its head is an open polyline meeting at
    // the tip (18.5, 10).
    painter.setPen(QPen(QColor(190, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(11, 10), QPointF(18.5, 10));
    painter.drawPolyline(QPolygonF({QPointF(15.5, 7), QPointF(18.5, 10), QPointF(15.5, 13)}));
}

void DrawFolder(QPainter& painter) {
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.setBrush(QColor(220, 170, 50));
    // The back of the folder with its tab comes first; the slanted front flap drawn after it
    // covers the lower part.
    painter.drawPolygon(QPolygonF(
        {QPointF(1, 4), QPointF(7, 4), QPointF(9, 6), QPointF(17, 6), QPointF(17, 17), QPointF(1, 17)}));
    painter.setBrush(QColor(250, 215, 100));
    painter.drawPolygon(QPolygonF({QPointF(1, 17), QPointF(4, 9), QPointF(19.5, 9), QPointF(17, 17)}));
}

void DrawDisk(QPainter& painter) {
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.setBrush(QColor(40, 80, 170));
    // The body has a clipped upper right corner. A white strip at the top holds a blue slot, and a
    // grey label sits below.
    painter.drawPolygon(QPolygonF(
        {QPointF(1.5, 1.5), QPointF(16, 1.5), QPointF(18.5, 4), QPointF(18.5, 18.5), QPointF(1.5, 18.5)}));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 1.5, 10, 6));
    painter.setBrush(QColor(40, 80, 170));
    painter.drawRect(QRectF(11, 2.5, 2, 4));
    painter.setBrush(QColor(220, 220, 220));
    painter.drawRect(QRectF(4, 11, 12, 7.5));
}

void DrawPrintArea(QPainter& painter) {
    painter.save();
    // Scaled to 0.7, the printer spans 14 units; the shift of 6 places it between 6 and 20. The
    // dashed frame drawn afterwards lies over it.
    painter.translate(6, 6);
    painter.scale(0.7, 0.7);
    DrawPrinter(painter);
    painter.restore();
    painter.setPen(QPen(kPictogramOutline, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1.5, 1.5, 17, 17));
}

void DrawMarkArrow(QPainter& painter) {
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({QPointF(3, 1), QPointF(3, 15), QPointF(6.5, 11.5), QPointF(9, 17),
                                   QPointF(11, 16), QPointF(8.5, 10.5), QPointF(13, 10.5)}));
    painter.setPen(QPen(kPictogramOutline, 2));
    painter.drawLine(QPointF(13, 15.5), QPointF(19, 15.5));
    painter.drawLine(QPointF(16, 12.5), QPointF(16, 18.5));
}

void DrawSetPoint(QPainter& painter) {
    DrawPencil(painter);
    painter.setPen(QPen(kPictogramOutline, 1));
    // DrawPencil restores the painter, so this dot at (4, 4) is placed in plain icon coordinates.
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(4, 4), 2.5, 2.5);
}

void DrawScaling(QPainter& painter) {
    // At scale 0.6 a cross centre of 10.5 becomes 6.3, so the two crosses centre near (6.3, 6.3)
    // and (14.3, 14.3), where the red circles are then drawn.
    for (const QPointF& at : {QPointF(0, 0), QPointF(8, 8)}) {
        painter.save();
        painter.translate(at);
        painter.scale(0.6, 0.6);
        DrawAimCross(painter);
        painter.restore();
    }
    painter.setPen(QPen(QColor(190, 20, 20), 1.5));
    painter.drawEllipse(QPointF(6, 6), 1.8, 1.8);
    painter.drawEllipse(QPointF(14, 14), 1.8, 1.8);
}

void DrawGrid(QPainter& painter) {
    painter.setPen(QPen(QColor(30, 60, 160), 1));
    // Four lines each way, at 2.5, 7.5, 12.5 and 17.5. The half-unit positions fall on pixel
    // centres, so at ratio 1 each line is one sharp pixel.
    for (double line = 2.5; line < 20; line += 5) {
        painter.drawLine(QPointF(line, 1), QPointF(line, 19));
        painter.drawLine(QPointF(1, line), QPointF(19, line));
    }
}

void DrawCoordinates(QPainter& painter) {
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.setBrush(QColor(250, 235, 170));
    painter.drawRect(QRectF(0.5, 0.5, 19, 5));
    painter.drawRect(QRectF(0.5, 5.5, 5, 14));
    // Ticks at 8, 12 and 16 on both the top band and the left band; the degree sign fills the
    // square that remains.
    for (double tick = 8; tick < 20; tick += 4) {
        painter.drawLine(QPointF(tick, 0.5), QPointF(tick, 3));
        painter.drawLine(QPointF(0.5, tick), QPointF(3, tick));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(6, 6, 14, 14), Qt::AlignCenter, QStringLiteral("°"));
}

// An altitude profile: two axes and a filled curve over a peak and a lower summit.
void DrawProfile(QPainter& painter) {
    const QPolygonF curve({QPointF(2.5, 15), QPointF(5, 12), QPointF(8, 13), QPointF(11.5, 4.5),
                           QPointF(14, 9), QPointF(16, 8), QPointF(18.5, 13)});
    QPolygonF area = curve;
    // The curve is closed down to the baseline 17.5 only for the fill. The outline is then drawn
    // with drawPolyline, so only the top edge gets a stroke.
    area << QPointF(18.5, 17.5) << QPointF(2.5, 17.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 195, 235));
    painter.drawPolygon(area);
    painter.setPen(QPen(QColor(20, 60, 140), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(curve);
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 18.5));
    painter.drawLine(QPointF(1.5, 18.5), QPointF(19, 18.5));
}

void DrawButton(QPainter& painter, ToolbarButton button) {
    using enum ToolbarButton;
    // Each case returns the matching drawing call, so no case falls through into the next.
    switch (button) {
    case SB_Beenden:
        return DrawExit(painter);
    case SB_Oeffnen:
        return DrawFolder(painter);
    case SB_Speichern:
        return DrawDisk(painter);
    case SB_Drucken:
        return DrawPrinter(painter);
    case SB_Druckber:
        return DrawPrintArea(painter);
    case SB_Markieren:
        return DrawMarkArrow(painter);
    case SB_PunktSetzen:
        return DrawSetPoint(painter);
    case SB_ZoomOut:
        return DrawMagnifier(painter, MagnifierSign::Plus);
    case SB_ZoomMin:
        return DrawMagnifier(painter, MagnifierSign::Minus);
    case SB_ZoomBereich:
        return DrawMagnifier(painter, MagnifierSign::Area);
    case SB_Messen:
        return DrawDividers(painter);
    case SB_scaling:
        return DrawScaling(painter);
    case SB_Netz:
        return DrawGrid(painter);
    case SB_Skalierung:
        return DrawCoordinates(painter);
    case SB_Profil:
        return DrawProfile(painter);
    }
}

QPixmap Picture(ToolbarButton button, int ratio) {
    QPixmap pixmap(kIconSize * ratio, kIconSize * ratio);
    // Setting the ratio keeps the painter's coordinates at 20 logical units, so the same drawing
    // code fills either pixmap size.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawButton(painter, button);
    return pixmap;
}

} // namespace

QIcon ToolbarIcon(ToolbarButton button) {
    QIcon icon;
    // The icon gets both sizes and picks the pixmap that fits the requested size and the screen's
    // pixel ratio.
    icon.addPixmap(Picture(button, 1));
    icon.addPixmap(Picture(button, 2));
    return icon;
}

} // namespace korvane
