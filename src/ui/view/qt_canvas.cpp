/*
 * Implements the Canvas drawing calls on a QPainter, choosing for each call between the painter
 * and writing straight into the target image's 32-bit pixels. DirectPixelsOf decides once, at
 * construction, whether the direct path exists. Thin lines and inverted boxes then bypass the
 * painter, while wide lines, fills, bitmaps, ellipses and text go through it. The canvas remembers
 * the composition mode, pen and font it last gave the painter, so repeated calls skip setting
 * them. SetClipRect keeps the painter's clip and the direct path's clip in step, and copy-mode
 * ellipses are cached as sprites.
 */
#include "ui/view/qt_canvas.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/view/bitmap_region.h"
#include "core/view/ellipse_pixels.h"
#include "core/view/line_pixels.h"
#include "ui/base/qt_text.h"

namespace korvane {

namespace {

QRect ToQRect(const PixelRect& box) {
    return QRect(box.left, box.top, box.Width(), box.Height());
}

// The rule is that a line paints its start and leaves out its end. Qt's flat ends instead
// leave out the pixel at the lower or right end, whichever way the line runs. So a thin line
// is drawn with square ends (both end pixels painted) to the centre of the pixel before its
// end, on the same line; a wide line keeps flat ends and, when it runs left or up along its
// longer axis, moves one pixel along that axis, so the left-out pixel is again its end.
std::optional<QLineF> ToQLine(PixelPoint from, PixelPoint to, int width) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int length = std::max(std::abs(dx), std::abs(dy));
    // A zero-length line paints nothing, not even its start pixel.
    if (length == 0) {
        return std::nullopt;
    }
    if (width > 1) {
        const bool alongX = std::abs(dx) >= std::abs(dy);
        const int shift = (alongX ? dx : dy) < 0 ? 1 : 0;
        // For example, a width-3 line from (10, 5) to (2, 5) runs left along x, so it is drawn
        // from (11, 5) to (3, 5).
        const double shiftX = alongX ? shift : 0;
        const double shiftY = alongX ? 0 : shift;
        return QLineF(from.x + shiftX, from.y + shiftY, to.x + shiftX, to.y + shiftY);
    }
    // For example, (0, 0) to (4, 0) has length 4 and factor 0.75, so the line ends at (3, 0) and
    // the square caps paint x 0 to 3. A diagonal from (0, 0) to (3, 3) ends at (2, 2).
    const double shortened = (length - 1.0) / length;
    return QLineF(from.x, from.y, from.x + dx * shortened, from.y + dy * shortened);
}

QPainter::CompositionMode ModeOf(PenMode mode) {
    switch (mode) {
    // This mode writes ~(source ^ destination). Drawing the same colour twice restores the pixel,
    // so a figure drawn again erases itself.
    case PenMode::NotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    case PenMode::Not:
        // This mode ignores the source colour and inverts what is there.
        return QPainter::RasterOp_NotDestination;
    case PenMode::Copy:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

} // namespace

QFont ToQFont(const FontSpec& fontSpec) {
    QFont font(FromUtf8(fontSpec.name));
    if (fontSpec.unit == FontUnit::Pixels) {
        // A size of zero or below becomes 1.
        font.setPixelSize(std::max(fontSpec.size, 1));
    } else {
        font.setPointSize(std::max(fontSpec.size, 1));
    }
    font.setBold((fontSpec.style & kFontBold) != 0);
    font.setItalic((fontSpec.style & kFontItalic) != 0);
    font.setUnderline((fontSpec.style & kFontUnderline) != 0);
    font.setStrikeOut((fontSpec.style & kFontStrikeOut) != 0);
    return font;
}

QRgb ToQRgb(TColor color) {
    // TColor keeps red in its low byte and blue in bits 16 to 23. For example, 0x0000FF gives
    // qRgb(255, 0, 0) and 0xFF0000 gives qRgb(0, 0, 255).
    return qRgb(static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8U) & 0xFFU),
                static_cast<int>((color >> 16U) & 0xFFU));
}

QColor ToQColor(TColor color) {
    return QColor::fromRgb(ToQRgb(color));
}

QtCanvas::QtCanvas(QPainter& painter)
    : painter_(painter), mode_(painter.compositionMode()), direct_(DirectPixelsOf(painter)) {
    // Without antialiasing each pixel is painted fully or not at all. Raster operations and the
    // exact line ends both depend on this.
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

std::optional<QtCanvas::DirectPixels> QtCanvas::DirectPixelsOf(QPainter& painter) {
    QPaintDevice* device = painter.device();
    // Direct writes would not see a clip set on the painter before construction, so such a painter
    // gets no direct path.
    if (device == nullptr || device->devType() != QInternal::Image || painter.hasClipping()) {
        return std::nullopt;
    }
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool wordPixels = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                            format == QImage::Format_ARGB32_Premultiplied;
    const QTransform& transform = painter.transform();
    // Only an identity or a pure translation by whole pixels maps canvas points one to one onto
    // image pixels.
    const bool wholePixelShift = transform.type() <= QTransform::TxTranslate &&
                                 transform.dx() == std::round(transform.dx()) &&
                                 transform.dy() == std::round(transform.dy());
    if (!wordPixels || !wholePixelShift || image->isNull()) {
        return std::nullopt;
    }
    // translate(-scroll) gives a dx of -scroll.x, so origin is the scroll. For example, scroll
    // (300, 200) on an 800 × 600 image gives bounds {300, 200, 1100, 800}.
    const PixelPoint origin{-static_cast<int>(transform.dx()), -static_cast<int>(transform.dy())};
    const PixelRect bounds{origin.x, origin.y, origin.x + image->width(), origin.y + image->height()};
    // The painter began on this image, which detached it: writing to its bits changes only it.
    return DirectPixels{reinterpret_cast<std::uint32_t*>(image->bits()), image->bytesPerLine() / 4, origin,
                        bounds, bounds};
}

void QtCanvas::DirectLine(PixelPoint from, PixelPoint to, const Pen& pen) {
    const DirectPixels& direct = *direct_;
    const auto at = [&direct](int x, int y) -> std::uint32_t& {
        // The pixel word is found by multiplying the row (y − origin.y) by the words per line and
        // adding the column x − origin.x.
        return direct.bits[(y - direct.origin.y) * direct.wordsPerLine + (x - direct.origin.x)];
    };
    // Bitwise inversion flips the alpha byte too; forcing the top byte keeps ARGB pixels opaque.
    constexpr std::uint32_t kOpaque = 0xFF000000U;
    switch (pen.mode) {
    case PenMode::Copy: {
        const std::uint32_t colour = ToQRgb(pen.color);
        ForEachLinePixel(from, to, direct.clip, [&](int x, int y) { at(x, y) = colour; });
        break;
    }
    case PenMode::NotXor: {
        const std::uint32_t colour = ToQRgb(pen.color);
        ForEachLinePixel(from, to, direct.clip, [&](int x, int y) {
            std::uint32_t& pixel = at(x, y);
            // This matches RasterOp_NotSourceXorDestination in the colour bits, so drawing the
            // same line twice restores every pixel.
            pixel = ~(pixel ^ colour) | kOpaque;
        });
        break;
    }
    case PenMode::Not:
        ForEachLinePixel(from, to, direct.clip, [&](int x, int y) {
            std::uint32_t& pixel = at(x, y);
            pixel = ~pixel | kOpaque;
        });
        break;
    }
}

void QtCanvas::UseMode(QPainter::CompositionMode mode) {
    if (mode != mode_) {
        // The painter is only touched when the mode actually changes.
        painter_.setCompositionMode(mode);
        mode_ = mode;
    }
}

void QtCanvas::UsePen(const Pen& pen) {
    // The mode is applied before the pen comparison, because FillRect and other calls change the
    // mode without touching pen_, so an unchanged pen may still need its mode back.
    UseMode(ModeOf(pen.mode));
    if (pen_ == pen) {
        return;
    }
    // The caps match ToQLine: square caps for thin lines, and flat caps for wide lines that
    // ToQLine has shifted.
    const Qt::PenCapStyle cap = pen.width > 1 ? Qt::FlatCap : Qt::SquareCap;
    painter_.setPen(QPen(ToQColor(pen.color), std::max(pen.width, 1), Qt::SolidLine, cap, Qt::MiterJoin));
    pen_ = pen;
}

void QtCanvas::FillRect(const PixelRect& box, TColor color) {
    // Source-over keeps a fill made after a not-xor line from being combined with the pixels under
    // it.
    UseMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(ToQRect(box), ToQColor(color));
}

void QtCanvas::StretchBitmap(const PixelRect& target, const BitmapView& bitmap, const PixelRect& source) {
    if (bitmap.pixels == nullptr) {
        // A map read in parts: only the part drawn, at the size drawn.
        if (const std::optional<BitmapRegion> region = ReadBitmapRegion(bitmap, target, source)) {
            // The region is drawn from its own pixels, starting at its top left.
            StretchBitmap(target, region->View(), {0, 0, region->size.width, region->size.height});
        }
        return;
    }
    if (target.Empty() || source.Empty()) {
        return;
    }
    // Wraps the pixels without copying them; the painter scales only what the clip leaves.
    const QImage image(reinterpret_cast<const uchar*>(bitmap.pixels), bitmap.width, bitmap.height,
                       static_cast<qsizetype>(bitmap.wordsPerLine) * 4, QImage::Format_RGB32);
    UseMode(QPainter::CompositionMode_SourceOver);
    painter_.drawImage(QRectF(ToQRect(target)), image, QRectF(ToQRect(source)));
}

void QtCanvas::Line(PixelPoint from, PixelPoint to, const Pen& pen) {
    // Widths 0 and 1 both take the direct path, as one-pixel lines.
    if (direct_ && pen.width <= 1) {
        DirectLine(from, to, pen);
        return;
    }
    if (const auto line = ToQLine(from, to, pen.width)) {
        UsePen(pen);
        painter_.drawLine(*line);
    }
}

void QtCanvas::Lines(std::span<const LineSegment> lines, const Pen& pen) {
    if (lines.empty()) {
        return;
    }
    if (direct_ && pen.width <= 1) {
        for (const LineSegment& segment : lines) {
            DirectLine(segment.from, segment.to, pen);
        }
        return;
    }
    UsePen(pen);
    // lineBuffer_ is reused across calls, so its capacity stays, and all segments go to the
    // painter in one drawLines call.
    lineBuffer_.clear();
    for (const LineSegment& segment : lines) {
        if (const auto line = ToQLine(segment.from, segment.to, pen.width)) {
            lineBuffer_.push_back(*line);
        }
    }
    painter_.drawLines(lineBuffer_.data(), static_cast<int>(lineBuffer_.size()));
}

void QtCanvas::Ellipse(const PixelRect& box, const Pen& pen, const Brush& brush) {
    if (box.Empty()) {
        return;
    }
    // A sprite drawn with source-over would cover the pixels rather than combine with them, so the
    // raster modes go by spans.
    if (pen.mode != PenMode::Copy) {
        EllipseBySpans(box, pen, brush);
        return;
    }
    UseMode(QPainter::CompositionMode_SourceOver);
    // Transparent sprite pixels leave the map under them visible.
    painter_.drawImage(QPoint(box.left, box.top), Sprite(box, pen, brush));
}

const QImage& QtCanvas::Sprite(const PixelRect& box, const Pen& pen, const Brush& brush) {
    // The lookup is a linear search over at most 32 sprites.
    for (const EllipseSprite& sprite : sprites_) {
        if (sprite.width == box.Width() && sprite.height == box.Height() && sprite.pen == pen &&
            sprite.brush == brush) {
            return sprite.image;
        }
    }
    constexpr std::size_t kMostSprites = 32;
    // When the cache is full it is emptied completely. The returned reference lasts only until the
    // next Sprite call adds an entry, since the vector may reallocate; Ellipse draws it at once.
    if (sprites_.size() >= kMostSprites) {
        sprites_.clear();
    }
    const EllipsePixels pixels(box.Width(), box.Height(), pen.width);
    QImage image(box.Width(), box.Height(), QImage::Format_ARGB32_Premultiplied);
    // Pixels outside the outline, and the inside under a clear brush, stay transparent.
    image.fill(Qt::transparent);
    const QRgb outline = ToQRgb(pen.color);
    const QRgb fill = ToQRgb(brush.color);
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const EllipsePixels::Part part = pixels.At(x, y);
            if (part == EllipsePixels::kOutline) {
                image.setPixel(x, y, outline);
            } else if (part == EllipsePixels::kFill && !brush.clear) {
                image.setPixel(x, y, fill);
            }
        }
    }
    sprites_.push_back({box.Width(), box.Height(), pen, brush, std::move(image)});
    return sprites_.back().image;
}

// In not-xor and not modes each pixel must be combined exactly once, so the ellipse goes row
// by row in runs of outline and fill.
void QtCanvas::EllipseBySpans(const PixelRect& box, const Pen& pen, const Brush& brush) {
    UseMode(ModeOf(pen.mode));
    const EllipsePixels pixels(box.Width(), box.Height(), pen.width);
    for (int y = 0; y < pixels.Height(); ++y) {
        int x = 0;
        while (x < pixels.Width()) {
            const EllipsePixels::Part part = pixels.At(x, y);
            int end = x + 1;
            // The run extends while the next pixel belongs to the same part, so each run is a
            // single fillRect.
            while (end < pixels.Width() && pixels.At(end, y) == part) {
                ++end;
            }
            const bool painted =
                part == EllipsePixels::kOutline || (part == EllipsePixels::kFill && !brush.clear);
            if (painted) {
                const TColor color = part == EllipsePixels::kOutline ? pen.color : brush.color;
                painter_.fillRect(QRect(box.left + x, box.top + y, end - x, 1), ToQColor(color));
            }
            x = end;
        }
    }
}

void QtCanvas::InvertRect(const PixelRect& box) {
    if (!direct_) {
        // NotDestination ignores the source, so the black only supplies a brush.
        UseMode(QPainter::RasterOp_NotDestination);
        painter_.fillRect(ToQRect(box), Qt::black);
        return;
    }
    const DirectPixels& direct = *direct_;
    const PixelRect& clip = direct.clip;
    // The loops cover only the part of the box inside the clip; a box wholly outside it changes
    // nothing.
    for (int y = std::max(box.top, clip.top); y < std::min(box.bottom, clip.bottom); ++y) {
        std::uint32_t* row = direct.bits + (y - direct.origin.y) * direct.wordsPerLine;
        for (int x = std::max(box.left, clip.left); x < std::min(box.right, clip.right); ++x) {
            std::uint32_t& pixel = row[x - direct.origin.x];
            pixel = ~pixel | 0xFF000000U;
        }
    }
}

const QtCanvas::ResolvedFont& QtCanvas::Resolve(const FontSpec& fontSpec) {
    // Only one font is cached, so alternating between two fonts rebuilds the font and metrics on
    // every change.
    if (!font_ || !(font_->fontSpec == fontSpec)) {
        QFont font = ToQFont(fontSpec);
        // The metrics are taken on the painter's device, so the measured sizes match that device's
        // resolution.
        font_.emplace(ResolvedFont{fontSpec, font, QFontMetrics(font, painter_.device())});
        // The new font is not on the painter yet; TextOut sets it there only when it draws.
        fontOnPainter_ = false;
    }
    return *font_;
}

void QtCanvas::TextOut(PixelPoint at, std::string_view text, const FontSpec& font, TextAlign align,
                       const Brush& background) {
    const ResolvedFont& resolved = Resolve(font);
    const QString string = FromUtf8(text);
    const QFontMetrics& metrics = resolved.metrics;
    const int width = metrics.horizontalAdvance(string);
    int left = at.x;
    int baseline = at.y;
    // For example, TopCentre at (100, 50) with width 41 and ascent 12 gives left 80 and baseline
    // 62. Alignments not listed here leave `at` as the left end on the baseline.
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
    case TextAlign::TopCentre:
        left = at.x - width / 2;
        baseline = at.y + metrics.ascent();
        break;
    case TextAlign::TopRight:
        left = at.x - width;
        baseline = at.y + metrics.ascent();
        break;
    }
    // Glyphs take the pen's colour.
    UsePen(Pen{font.color, 1, PenMode::Copy});
    // UsePen has also set source-over, so the background box is painted plainly. The box spans
    // from the ascent above the baseline for the font's whole height, so descenders are covered.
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
    const QString string = FromUtf8(text);
    // The height is the same metrics.height that TextOut uses for the background box.
    return {metrics.horizontalAdvance(string), metrics.height()};
}

void QtCanvas::SetClipRect(const std::optional<PixelRect>& box) {
    if (box) {
        painter_.setClipRect(ToQRect(*box));
    } else {
        painter_.setClipping(false);
    }
    // The direct path chosen at construction stays, with its own clip: the box cut to the image,
    // or the whole image when no box is set. For example, image {300, 200, 1100, 800} and box {0,
    // 0, 500, 500} give {300, 200, 500, 500}.
    if (direct_) {
        const PixelRect& image = direct_->image;
        direct_->clip =
            box ? PixelRect{std::max(image.left, box->left), std::max(image.top, box->top),
                            std::min(image.right, box->right), std::min(image.bottom, box->bottom)}
                : image;
    }
}

} // namespace korvane
