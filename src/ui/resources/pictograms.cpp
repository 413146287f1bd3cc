/*
 * Draws the shared pictograms in a 20 by 20 unit square, using whatever transform the caller has
 * set on the painter. The same code therefore gives 20-pixel toolbar icons and scaled cursor
 * pictures. Each function wraps its work in save and restore, so its pen, brush and transform
 * changes leave the caller's painter as they found it; this includes the pencil's rotation. Within
 * a function, each shape covers the ones drawn before it.
 */
#include "ui/resources/pictograms.h"

#include <QPainterPath>

namespace korvane {

namespace {

// Colours of the lens and of the handle, used only by the magnifier.
const QColor kGlass(205, 230, 250);
const QColor kHandle(120, 70, 30);

} // namespace

void DrawMagnifier(QPainter& painter, MagnifierSign sign) {
    painter.save();
    // The handle starts at about 6.4 units from the lens centre, inside the 6.5 radius, so the
    // lens drawn next covers the joint.
    painter.setPen(QPen(kHandle, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
    painter.setPen(QPen(kPictogramOutline, 1.5));
    painter.setBrush(kGlass);
    painter.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    // Each sign is centred on the lens centre (8, 8); the plus arms reach 3.5 units to each side.
    switch (sign) {
    case MagnifierSign::Plus:
        painter.setPen(QPen(kPictogramOutline, 2));
        painter.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
        painter.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
        break;
    case MagnifierSign::Minus:
        painter.setPen(QPen(kPictogramOutline, 2));
        painter.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
        break;
    case MagnifierSign::Area:
        painter.setPen(QPen(kPictogramOutline, 1, Qt::DotLine));
        // Without clearing the brush, the rectangle would be filled with the glass colour rather
        // than staying a dotted outline.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(4.5, 5, 7, 6));
        break;
    }
    painter.restore();
}

void DrawPencil(QPainter& painter) {
    painter.save();
    // Drawn lying along the x axis with its tip at the origin, then turned up to the right.
    painter.translate(1, 19);
    // With the y axis pointing down, turning by -45 degrees points the pencil's length up and to
    // the right. Its 24 units then end near (18, 2), inside the square.
    painter.rotate(-45);
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.setBrush(QColor(240, 210, 170));
    // The wooden cone is drawn first, then the dark tip over its first 2 units, then the body from
    // 6 to 20 and the end piece from 20 to 24.
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(6, -3), QPointF(6, 3)}));
    painter.setBrush(kPictogramOutline);
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(2, -1), QPointF(2, 1)}));
    painter.setBrush(QColor(240, 190, 40));
    painter.drawRect(QRectF(6, -3, 14, 6));
    painter.setBrush(QColor(230, 120, 140));
    painter.drawRect(QRectF(20, -3, 4, 6));
    painter.restore();
}

void DrawAimCross(QPainter& painter) {
    painter.save();
    // On the pixel centres, so that an unscaled cross is one sharp pixel wide, with a white
    // border that keeps it visible on dark maps.
    const auto arms = [&painter] {
        painter.drawLine(QPointF(10.5, 0.5), QPointF(10.5, 7.5));
        painter.drawLine(QPointF(10.5, 13.5), QPointF(10.5, 20.5));
        painter.drawLine(QPointF(0.5, 10.5), QPointF(7.5, 10.5));
        painter.drawLine(QPointF(13.5, 10.5), QPointF(20.5, 10.5));
    };
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    arms();
    painter.setPen(QPen(kPictogramOutline, 1, Qt::SolidLine, Qt::SquareCap));
    arms();
    // A single dot marks the aimed pixel inside the gap.
    painter.drawPoint(QPointF(10.5, 10.5));
    painter.restore();
}

void DrawPrinter(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.setBrush(Qt::white);
    // The paper is drawn before the body so the body hides its lower part; the sheet at the front
    // comes after and lies on top.
    painter.drawRect(QRectF(5, 1, 10, 7));
    painter.setBrush(QColor(170, 170, 175));
    painter.drawRoundedRect(QRectF(1, 7, 18, 8), 1.5, 1.5);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5, 12, 10, 7));
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.drawLine(QPointF(7, 15), QPointF(13, 15));
    painter.drawLine(QPointF(7, 17), QPointF(12, 17));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 190, 60));
    painter.drawEllipse(QPointF(16, 9.5), 1, 1);
    painter.restore();
}

void DrawDividers(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPointF(3, 15), 2, 2);
    painter.drawEllipse(QPointF(17, 5), 2, 2);
    painter.setPen(QPen(QColor(30, 60, 160), 1.5));
    painter.drawLine(QPointF(5, 13.5), QPointF(15, 6.5));
    painter.setPen(QPen(kPictogramOutline, 1));
    painter.drawLine(QPointF(2, 19), QPointF(19, 19));
    // Ticks fall at 2, 6, 10, 14 and 18; the next one, 22, is past 19, so there are five.
    for (int tick = 2; tick <= 19; tick += 4) {
        painter.drawLine(QPointF(tick, 19), QPointF(tick, 17));
    }
    painter.restore();
}

} // namespace korvane
