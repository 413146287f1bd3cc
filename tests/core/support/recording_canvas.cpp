/*
 * Records each drawing call as one line of text in call order, so tests can compare what was drawn
 * as strings or pick out records by their first word with RecordsStartingWith. Points print as
 * "x,y", boxes as "left,top-right,bottom" and colours as six upper-case hex digits.
 */
#include "support/recording_canvas.h"

#include <cstdio>

namespace korvane::testing {

namespace {

std::string Point(PixelPoint point) {
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

std::string Box(const PixelRect& box) {
    return Point({box.left, box.top}) + "-" + Point({box.right, box.bottom});
}

std::string Colour(TColor color) {
    char text[8];
    // Colour 255 prints as "0000FF"; the buffer holds the six digits and the terminator.
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color));
    return text;
}

std::string PenText(const Pen& pen) {
    // Indexed by the mode's underlying value, so the names follow the order of its enumerators.
    static constexpr const char* kModes[] = {"copy", "notxor", "not"};
    return Colour(pen.color) + " w" + std::to_string(pen.width) + " " + kModes[static_cast<int>(pen.mode)];
}

} // namespace

void RecordingCanvas::FillRect(const PixelRect& box, TColor color) {
    records_.push_back("fill " + Box(box) + " " + Colour(color));
}

void RecordingCanvas::StretchBitmap(const PixelRect& target, const BitmapView& /*bitmap*/,
                                    const PixelRect& source) {
    records_.push_back("bitmap " + Box(target) + " from " + Box(source));
}

void RecordingCanvas::Line(PixelPoint from, PixelPoint to, const Pen& pen) {
    records_.push_back("line " + Point(from) + "-" + Point(to) + " " + PenText(pen));
}

void RecordingCanvas::Lines(std::span<const LineSegment> lines, const Pen& pen) {
    // A batch is recorded as one line record per segment, the same as separate Line calls would
    // give.
    for (const LineSegment& line : lines) {
        Line(line.from, line.to, pen);
    }
}

void RecordingCanvas::Ellipse(const PixelRect& box, const Pen& pen, const Brush& brush) {
    records_.push_back("ellipse " + Box(box) + " " + PenText(pen) + " fill " +
                       (brush.clear ? std::string("clear") : Colour(brush.color)));
}

void RecordingCanvas::InvertRect(const PixelRect& box) {
    records_.push_back("invert " + Box(box));
}

void RecordingCanvas::TextOut(PixelPoint at, std::string_view text, const FontSpec& font, TextAlign align,
                              const Brush& background) {
    // Also indexed by the enumerator's value, so these names follow the enumerators' order.
    static constexpr const char* kAligns[] = {"topleft", "basecentre", "baseright", "topcentre", "topright"};
    records_.push_back("text " + Point(at) + " " + std::string(text) + " " + font.name + " " +
                       std::to_string(font.size) + (font.unit == FontUnit::Points ? "pt " : "px ") +
                       Colour(font.color) + " " + kAligns[static_cast<int>(align)] + " " +
                       (background.clear ? std::string("clear") : Colour(background.color)));
}

PixelSize RecordingCanvas::TextExtent(std::string_view text, const FontSpec& /*font*/) {
    // A fixed metric of 6 pixels per character and 10 pixels high, so "abc" measures 18 by 10.
    return {static_cast<int>(text.size()) * 6, 10};
}

void RecordingCanvas::SetClipRect(const std::optional<PixelRect>& box) {
    // Lifting the clip is recorded as "clip none".
    records_.push_back("clip " + (box ? Box(*box) : std::string("none")));
}

std::vector<std::string> RecordingCanvas::RecordsStartingWith(const std::string& prefix) const {
    std::vector<std::string> matching;
    for (const std::string& record : records_) {
        // A prefix test: rfind from position 0 can match only at the start.
        if (record.rfind(prefix, 0) == 0) {
            matching.push_back(record);
        }
    }
    return matching;
}

} // namespace korvane::testing
