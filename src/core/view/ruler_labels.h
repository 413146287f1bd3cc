#pragma once

#include <string>
#include <vector>

#include "core/view/canvas.h"
#include "core/view/ruler_values.h"

namespace korvane {

// The fields of a ruler with their values at creation. The ruler keeps its degree values as
// 6-byte reals; ApplyRulerSetting rounds them so.
struct TGRulerFields {
    int LabelStep = 60; // arc seconds between labels, chosen again on every paint
    int LeftDist = 0;   // where the first visible map pixel lies within the ruler
    int RightDist = 0;  // kept, not used for drawing
    int Laenge = 500;   // kept, not used for drawing
    double OriginValue = 0.0;
    double OriginPixel = 0.0;
    double DegPerPixel = 0.5;
    double StartValue = 0.0;
    double EndValue = 100.0;
    double StepReference = 10.0;
};

void ApplyRulerSetting(TGRulerFields& fields, const RulerSetting& setting);

enum class RulerOrientation { Horizontal, Vertical };

// A ruler lower than it is wide runs horizontally.
RulerOrientation OrientationOf(PixelSize rulerSize);

// The label spacing in arc seconds: a round angle near the one that 30 mm of screen cover.
int ChooseLabelStep(const TGRulerFields& fields);

// One line of label text: horizontal rulers write it centred on `at`, vertical ones
// right-aligned to it, both with `at` on the base line.
struct RulerText {
    PixelPoint at;
    std::string text;
    friend bool operator==(const RulerText&, const RulerText&) = default;
};

// The label texts of a ruler of `rulerSize` whose font's "0" is `textHeight` pixels high, on
// round values of fields.LabelStep from the start of the visible area to its end (the value
// at the very end included), never beyond 180 degrees of longitude or 90 of latitude.
// Horizontal rulers write degrees, minutes and seconds on one line, vertical ones on up to
// three lines.
std::vector<RulerText> LayOutRulerLabels(const TGRulerFields& fields, PixelSize rulerSize, int textHeight);

// Chooses the label step into `fields` and writes the labels in `font` on the ruler's own
// `background` colour.
void PaintRulerLabels(Canvas& canvas, TGRulerFields& fields, PixelSize rulerSize, const FontSpec& font,
                      TColor background);

} // namespace korvane
