#pragma once

#include <string>
#include <vector>

#include "core/view/canvas.h"

namespace korvane::testing {

// A Canvas that writes down what is drawn, one line of text per figure, so a test can compare
// the drawing sequence with what the rules say:
//
//     "fill 0,0-100,50 FFFFFF"                 rectangle (right and bottom excluded), colour
//     "line 1,2-5,2 0000FF w1 copy"            from, to, pen colour (0xBBGGRR), width, mode
//     "ellipse 0,0-10,10 000000 w1 fill FFFFFF" box, pen, brush ("clear" when none)
//     "invert 0,0-12,12"
//     "text 5,5 WP1 ARIAL 8pt 000000 topleft clear"
//     "bitmap 0,0-300,200 from 0,0-100,50"
//     "clip 0,0-10,10" / "clip none"
//
// A batch of lines is written as one "line" per segment: it paints the same. Text extents
// are 6 pixels per byte by 10 pixels.
class RecordingCanvas : public Canvas {
public:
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

    const std::vector<std::string>& Records() const { return records_; }
    // The records that begin with `prefix`.
    std::vector<std::string> RecordsStartingWith(const std::string& prefix) const;
    void Clear() { records_.clear(); }

private:
    std::vector<std::string> records_;
};

} // namespace korvane::testing
