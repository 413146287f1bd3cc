/*
 * Draws the ruler in three layers: the frame's own paint, then up to two one-pixel bevel rings
 * from the outside in, then the degree labels through the canvas layer. Each setter only stores
 * its value and schedules a repaint, so the labels always follow the latest setting the main
 * window applied.
 */
#include "ui/controls/g_ruler.h"

#include <QPainter>
#include <qdrawutil.h>

#include "ui/view/qt_canvas.h"

namespace korvane {

namespace {

TColor ToTColor(const QColor& color) {
    return RgbColor(static_cast<unsigned>(color.red()), static_cast<unsigned>(color.green()),
                    static_cast<unsigned>(color.blue()));
}

} // namespace

TGRuler::TGRuler(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void TGRuler::SetBevels(Bevel outer, Bevel inner) {
    bevelOuter_ = outer;
    bevelInner_ = inner;
    update();
}

void TGRuler::SetLeftDist(int value) {
    fields_.LeftDist = value;
    update();
}

void TGRuler::SetRightDist(int value) {
    fields_.RightDist = value;
    update();
}

void TGRuler::SetLaenge(int value) {
    fields_.Laenge = value;
    update();
}

void TGRuler::ApplySetting(const RulerSetting& setting) {
    ApplyRulerSetting(fields_, setting);
    update();
}

void TGRuler::SetLabelFont(const FontSpec& font) {
    font_ = font;
    update();
}

void TGRuler::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    QRect ring = rect();
    // A bevel set to None takes no ring, so a lone inner bevel lands on the outer edge; each drawn
    // bevel shrinks the rectangle by one pixel on every side.
    for (const Bevel bevel : {bevelOuter_, bevelInner_}) {
        if (bevel != Bevel::None) {
            qDrawShadePanel(&painter, ring, palette(), bevel == Bevel::Lowered, 1);
            ring.adjust(1, 1, -1, -1);
        }
    }
    QtCanvas canvas(painter);
    // The labels get the widget's background colour as plain RGB, so any alpha is dropped.
    PaintRulerLabels(canvas, fields_, {width(), height()}, font_,
                     ToTColor(palette().color(backgroundRole())));
}

} // namespace korvane
