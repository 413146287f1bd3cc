/*
 * Paints the percentage bar: the filled part from the left, the rest in the background colour, and
 * optionally the number centred near the top. Only SetProzent filters its input and emits
 * ProzentChanged; the colour and display setters just store and repaint.
 */
#include "ui/controls/prozent_panel.h"

#include <QPainter>

#include "core/base/rounding.h"
#include "ui/view/qt_canvas.h"

namespace korvane {

namespace {

// The text's top lies this far below the bar's top.
constexpr int kTextTop = 3;

} // namespace

TProzentPanel::TProzentPanel(QWidget* parent) : QWidget(parent), color_(palette().color(QPalette::Button)) {
    setObjectName(QStringLiteral("ProzentPanel1"));
}

void TProzentPanel::SetProzent(int prozent) {
    if (prozent < 0 || prozent > 100 || prozent == prozent_) {
        return;
    }
    prozent_ = prozent;
    update();
    emit ProzentChanged(prozent_);
}

void TProzentPanel::SetFarbe(TColor farbe) {
    farbe_ = farbe;
    update();
}

void TProzentPanel::SetAnzeige(bool anzeige) {
    anzeige_ = anzeige;
    update();
}

void TProzentPanel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TProzentPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // Width times fraction, rounded half to even: 250 pixels at 47 % gives 117.5, rounded to 118.
    const int filled = static_cast<int>(RoundHalfEven(w / 100.0 * prozent_));
    // Starts one pixel after the filled part, so column `filled` is painted by neither rectangle.
    painter.fillRect(QRect(filled + 1, 0, w - filled - 1, h), color_);
    painter.fillRect(QRect(0, 0, filled, h), ToQColor(farbe_));
    if (anzeige_) {
        const QString text = QString::number(prozent_) + QLatin1Char('%');
        const QFontMetrics metrics(font());
        painter.setPen(palette().color(QPalette::WindowText));
        // Centred by the text's advance; the baseline sits kTextTop plus the ascent below the top,
        // so the glyphs start about 3 pixels down.
        painter.drawText(QPoint(w / 2 - metrics.horizontalAdvance(text) / 2, kTextTop + metrics.ascent()),
                         text);
    }
}

} // namespace korvane
