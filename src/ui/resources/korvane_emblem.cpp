/*
 * Paints the program's emblem: a map tile with a grid, a red track between two waypoints and a
 * north needle. Everything is drawn in 96 by 96 units and scaled to the requested pixel size.
 */
#include "ui/resources/korvane_emblem.h"

#include <QPainter>
#include <QPainterPath>

namespace korvane {

QPixmap KorvaneEmblem(int size) {
    QPixmap pixmap(size, size);
    // The transparent fill lets the background show outside the rounded corners.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale maps 96 units onto `size` pixels: a size of 48 halves every coordinate.
    painter.scale(size / 96.0, size / 96.0);

    // The map tile with a faint degree grid.
    painter.setPen(QPen(QColor(40, 80, 40), 2));
    painter.setBrush(QColor(214, 234, 200));
    painter.drawRoundedRect(QRectF(4, 4, 88, 88), 10, 10);
    painter.setPen(QPen(QColor(160, 190, 150), 1));
    // Grid lines at 24, 44, 64 and 84 in both directions.
    for (int line = 24; line < 92; line += 20) {
        painter.drawLine(QLineF(line, 6, line, 90));
        painter.drawLine(QLineF(6, line, 90, line));
    }

    // A track across it.
    QPainterPath track(QPointF(14, 74));
    track.cubicTo(QPointF(30, 50), QPointF(44, 80), QPointF(56, 56));
    track.cubicTo(QPointF(66, 36), QPointF(76, 44), QPointF(82, 20));
    painter.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(track);

    // Waypoints at both ends.
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    // The track starts at the white waypoint and ends at the smaller black one, at the curve's end
    // points.
    painter.drawEllipse(QPointF(14, 74), 5, 5);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(82, 20), 4, 4);

    // A compass needle pointing north.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 60, 160));
    // Y grows downward, so the tip at (22, 14) points up.
    painter.drawPolygon(QPolygonF({QPointF(22, 14), QPointF(27, 30), QPointF(22, 27), QPointF(17, 30)}));
    return pixmap;
}

} // namespace korvane
