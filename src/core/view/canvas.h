#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/model/map_styles.h"

namespace korvane {

inline constexpr TColor kBlack = RgbColor(0, 0, 0);
inline constexpr TColor kWhite = RgbColor(255, 255, 255);

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A rectangle of pixels; right and bottom are excluded, as in every box of the drawing rules.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool Intersects(const PixelRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// How a pen combines with the picture: Copy paints its colour; NotXor paints the inverse of
// (pen xor picture), so drawing the same figure twice restores the picture; Not inverts the
// picture whatever the pen's colour.
enum class PenMode : std::uint8_t { Copy, NotXor, Not };

struct Pen {
    TColor color = kBlack;
    int width = 1; // pixels; less than 1 paints 1 pixel wide
    PenMode mode = PenMode::Copy;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// The fill of ellipses and the background of text; a clear brush fills nothing.
struct Brush {
    TColor color = kWhite;
    bool clear = false;
    friend bool operator==(const Brush&, const Brush&) = default;
};

enum class FontUnit : std::uint8_t { Points, Pixels };

struct FontSpec {
    std::string name;
    int size = 8;
    FontUnit unit = FontUnit::Points;
    std::uint8_t style = 0; // FontStyleBits
    TColor color = kBlack;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Where the reference point of a text lies on it.
enum class TextAlign : std::uint8_t {
    TopLeft,        // the top left corner of the text cell
    BaselineCentre, // the middle of the base line
    BaselineRight,  // the right end of the base line
    TopCentre,      // the middle of the text cell's top edge
    TopRight,       // the top right corner of the text cell
};

struct LineSegment {
    PixelPoint from;
    PixelPoint to;
};

// A picture too large to hold whole, whose pixels are read a part at a time, at the size they
// are shown: a scanned map of many megapixels is never in memory, only what a paint needs.
class PixelSource {
public:
    virtual ~PixelSource() = default;
    // The `source` part of the picture reduced (or not) to `size`, as 0xAARRGGBB words row
    // after row into `out`, which holds size.width * size.height words. False when the pixels
    // could not be read; `out` is then white.
    virtual bool ReadPixels(const PixelRect& source, PixelSize size, std::span<std::uint32_t> out) const = 0;
};

// A read-only view of a bitmap's pixels, 0xAARRGGBB words (alpha ignored), row after row with
// `wordsPerLine` words from one row to the next; or, without pixels, of a picture of
// `width` x `height` pixels that `source` reads in parts. Whoever holds the image keeps it
// alive while a canvas draws from the view.
struct BitmapView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int wordsPerLine = 0;
    const PixelSource* source = nullptr;
};

// The drawing surface of the map, the tools, the rulers and the printed page.
//
// Pixel rules, the same on every surface: a line covers the pixels from its start up to, but
// not including, its end. A pen w pixels wide paints w rows (columns) around a horizontal
// (vertical) line over the same run of pixels; a slanted wide line is a band of that width
// with flat ends. Ellipses and rectangles fill their box without its right column and bottom
// row. Coordinates may lie far outside the surface; what falls outside it (or outside the clip
// rectangle) is not drawn.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void FillRect(const PixelRect& box, TColor color) = 0;
    // Draws the `source` part of the bitmap scaled into `target`. A bitmap read in parts is
    // read for that part only, at no more pixels than `target` has.
    virtual void StretchBitmap(const PixelRect& target, const BitmapView& bitmap,
                               const PixelRect& source) = 0;
    virtual void Line(PixelPoint from, PixelPoint to, const Pen& pen) = 0;
    // Many lines of one pen, drawn in order; the same picture as one Line call per segment.
    virtual void Lines(std::span<const LineSegment> lines, const Pen& pen) = 0;
    // The ellipse touching the box's sides: EllipsePixels says which pixels are outline (the
    // pen's colour) and which fill (the brush's).
    virtual void Ellipse(const PixelRect& box, const Pen& pen, const Brush& brush) = 0;
    // Inverts the colour of every pixel in the box.
    virtual void InvertRect(const PixelRect& box) = 0;
    // Writes UTF-8 text; a solid `background` fills the text cell first, a clear one leaves
    // the picture behind the glyphs.
    virtual void TextOut(PixelPoint at, std::string_view text, const FontSpec& font, TextAlign align,
                         const Brush& background) = 0;
    // Width and height of the text cell of `text` in `font`.
    virtual PixelSize TextExtent(std::string_view text, const FontSpec& font) = 0;
    // Limits all drawing to the box; nothing limits it again.
    virtual void SetClipRect(const std::optional<PixelRect>& box) = 0;
};

} // namespace korvane
