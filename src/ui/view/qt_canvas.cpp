#include "ui/view/qt_canvas.h"

#include <QImage>
#include <QString>

#include <algorithm>

namespace korvane {

namespace {

QRect ToQRect(const PixelRect& box) {
    return QRect(box.left, box.top, box.Width(), box.Height());
}

QLine ToQLine(PixelPoint from, PixelPoint to) {
    return QLine(from.x, from.y, to.x, to.y);
}

QPainter::CompositionMode ModeOf(PenMode mode) {
    switch (mode) {
    case PenMode::NotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    case PenMode::Not:
        return QPainter::RasterOp_NotDestination;
    case PenMode::Copy:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

QFont MakeFont(const FontSpec& spec) {
    QFont font(QString::fromStdString(spec.name));
    if (spec.unit == FontUnit::Pixels) {
        font.setPixelSize(std::max(spec.size, 1));
    } else {
        font.setPointSize(std::max(spec.size, 1));
    }
    font.setBold((spec.style & kFontBold) != 0);
    font.setItalic((spec.style & kFontItalic) != 0);
    font.setUnderline((spec.style & kFontUnderline) != 0);
    font.setStrikeOut((spec.style & kFontStrikeOut) != 0);
    return font;
}

} // namespace

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8U) & 0xFFU),
                  static_cast<int>((color >> 16U) & 0xFFU));
}

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter), mode_(painter.compositionMode()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::UseMode(QPainter::CompositionMode mode) {
    if (mode != mode_) {
        painter_.setCompositionMode(mode);
        mode_ = mode;
    }
}

void QtCanvas::UsePen(const Pen& pen) {
    UseMode(ModeOf(pen.mode));
    if (pen_ == pen) {
        return;
    }
    // Flat ends leave out the end pixel of a 1-pixel line and keep wide lines to their length.
    painter_.setPen(
        QPen(ToQColor(pen.color), std::max(pen.width, 1), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    pen_ = pen;
}

void QtCanvas::FillRect(const PixelRect& box, TColor color) {
    UseMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(ToQRect(box), ToQColor(color));
}

void QtCanvas::StretchBitmap(const PixelRect& target, const BitmapView& bitmap, const PixelRect& source) {
    if (bitmap.pixels == nullptr || target.Empty() || source.Empty()) {
        return;
    }
    // Wraps the pixels without copying them; the painter scales only what the clip leaves.
    const QImage image(reinterpret_cast<const uchar*>(bitmap.pixels), bitmap.width, bitmap.height,
                       static_cast<qsizetype>(bitmap.wordsPerLine) * 4, QImage::Format_RGB32);
    UseMode(QPainter::CompositionMode_SourceOver);
    painter_.drawImage(QRectF(ToQRect(target)), image, QRectF(ToQRect(source)));
}

void QtCanvas::Line(PixelPoint from, PixelPoint to, const Pen& pen) {
    UsePen(pen);
    painter_.drawLine(ToQLine(from, to));
}

void QtCanvas::Lines(std::span<const LineSegment> lines, const Pen& pen) {
    if (lines.empty()) {
        return;
    }
    UsePen(pen);
    lineBuffer_.clear();
    for (const LineSegment& line : lines) {
        lineBuffer_.push_back(ToQLine(line.from, line.to));
    }
    painter_.drawLines(lineBuffer_.data(), static_cast<int>(lineBuffer_.size()));
}

void QtCanvas::Ellipse(const PixelRect& box, const Pen& pen, const Brush& brush) {
    UsePen(pen);
    painter_.setBrush(brush.clear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
    // The outline runs through the centres of the box's outer pixels, so that the pen keeps
    // within the box, right column and bottom row excluded.
    painter_.drawEllipse(QRectF(box.left + 0.5, box.top + 0.5, box.Width() - 1.0, box.Height() - 1.0));
    painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::InvertRect(const PixelRect& box) {
    UseMode(QPainter::RasterOp_NotDestination);
    painter_.fillRect(ToQRect(box), Qt::black);
}

const QtCanvas::ResolvedFont& QtCanvas::Resolve(const FontSpec& spec) {
    if (!font_ || !(font_->spec == spec)) {
        QFont font = MakeFont(spec);
        font_.emplace(ResolvedFont{spec, font, QFontMetrics(font, painter_.device())});
        fontOnPainter_ = false;
    }
    return *font_;
}

void QtCanvas::TextOut(PixelPoint at, std::string_view text, const FontSpec& font, TextAlign align,
                       const Brush& background) {
    const ResolvedFont& resolved = Resolve(font);
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics& metrics = resolved.metrics;
    const int width = metrics.horizontalAdvance(string);
    int left = at.x;
    int baseline = at.y;
    switch (align) {
    case TextAlign::TopLeft:
        baseline = at.y + metrics.ascent();
        break;
    case TextAlign::BaselineCentre:
        left = at.x - width / 2;
        break;
    case TextAlign::BaselineRight:
        left = at.x - width;
        break;
    }
    // Glyphs take the pen's colour.
    UsePen(Pen{font.color, 1, PenMode::Copy});
    if (!background.clear) {
        painter_.fillRect(QRect(left, baseline - metrics.ascent(), width, metrics.height()),
                          ToQColor(background.color));
    }
    if (!fontOnPainter_) {
        painter_.setFont(resolved.font);
        fontOnPainter_ = true;
    }
    painter_.drawText(QPoint(left, baseline), string);
}

PixelSize QtCanvas::TextExtent(std::string_view text, const FontSpec& font) {
    const QFontMetrics& metrics = Resolve(font).metrics;
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {metrics.horizontalAdvance(string), metrics.height()};
}

void QtCanvas::SetClipRect(const std::optional<PixelRect>& box) {
    if (box) {
        painter_.setClipRect(ToQRect(*box));
    } else {
        painter_.setClipping(false);
    }
}

} // namespace korvane
