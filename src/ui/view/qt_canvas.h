#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/view/canvas.h"

namespace korvane {

// The Canvas on a QPainter: the map area's image of the visible area, a ruler, a test image.
// Raster operations give not-xor and not exactly, so they need a painter on a QImage of
// Format_RGB32 (or ARGB32_Premultiplied). The painter may be translated; all coordinates
// pass through its transform.
//
// On such an image, under a whole-pixel translation and no clipping of the painter's own,
// thin lines and inverted boxes are written straight into the image's pixels: the map draws
// a hundred thousand short lines, and a painter call for each costs more than the pixels.
class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);

    void FillRect(const PixelRect& box, TColor color) override;
    void StretchBitmap(const PixelRect& target, const BitmapView& bitmap, const PixelRect& source) override;
    void Line(PixelPoint from, PixelPoint to, const Pen& pen) override;
    void Lines(std::span<const LineSegment> lines, const Pen& pen) override;
    void Ellipse(const PixelRect& box, const Pen& pen, const Brush& brush) override;
    void InvertRect(const PixelRect& box) override;
    void TextOut(PixelPoint at, std::string_view text, const FontSpec& font, TextAlign align,
                 const Brush& background) override;
    PixelSize TextExtent(std::string_view text, const FontSpec& font) override;
    void SetClipRect(const std::optional<PixelRect>& box) override;

private:
    struct ResolvedFont {
        FontSpec fontSpec;
        QFont font;
        QFontMetrics metrics;
    };

    // A painted ellipse of one size and colours, kept while the canvas lives: the map draws
    // the same few symbols thousands of times.
    struct EllipseSprite {
        int width;
        int height;
        Pen pen;
        Brush brush;
        QImage image;
    };

    const QImage& Sprite(const PixelRect& box, const Pen& pen, const Brush& brush);
    void EllipseBySpans(const PixelRect& box, const Pen& pen, const Brush& brush);
    // The image's pixels, when they can be written directly.
    struct DirectPixels {
        std::uint32_t* bits;
        qsizetype wordsPerLine;
        PixelPoint origin; // the canvas point of the image's top left pixel
        PixelRect image;   // the image in canvas points
        PixelRect clip;    // the part of it that may be drawn on
    };

    static std::optional<DirectPixels> DirectPixelsOf(QPainter& painter);
    void DirectLine(PixelPoint from, PixelPoint to, const Pen& pen);
    void UsePen(const Pen& pen);
    void UseMode(QPainter::CompositionMode mode);
    const ResolvedFont& Resolve(const FontSpec& fontSpec);

    QPainter& painter_;
    // What the painter was last given, so that a run of same-pen lines sets it only once.
    std::optional<Pen> pen_;
    QPainter::CompositionMode mode_;
    std::optional<ResolvedFont> font_;
    bool fontOnPainter_ = false;
    std::vector<QLineF> lineBuffer_;
    std::vector<EllipseSprite> sprites_;
    std::optional<DirectPixels> direct_;
};

QColor ToQColor(TColor color);
// The font a FontSpec names, as the canvas writes with it.
QFont ToQFont(const FontSpec& fontSpec);
// The same as an opaque 0xAARRGGBB word.
QRgb ToQRgb(TColor color);

} // namespace korvane
