#pragma once

#include <string>

#include "core/printing/page_geometry.h"
#include "core/view/canvas.h"

namespace korvane {

// The texts of the legend row.
struct LegendTexts {
    std::string programName;
    std::string datum;  // as the datum panel shows it
    std::string scale;  // "1 : 25.000"
    std::string date;   // today, in the system's short form
    std::string title;  // cut to 30 characters when drawn
    std::string footer; // the small line under the row
    std::string sheet;  // "Blatt 2 von 6" on a print of several pages, else empty
};

// "1 : " and the scale number with the thousands separator, as the legend shows it.
std::string LegendScaleText(double scaleNumber, const std::string& thousandsSeparator);

// The first 30 characters of a UTF-8 title.
std::string LegendTitle(const std::string& title);

// The legend row under the frame, drawn with `pen`: a box as wide as the frame and one line of
// ARIAL 4 mm high, split into cells for the program, the datum, the scale, the date and the
// title; under it, right-aligned with the frame, the footer in ARIAL 1.8 mm, and left-aligned
// the sheet in ARIAL 3 mm.
void DrawLegend(Canvas& canvas, const PageDevice& device, const PageLayout& layout, const LegendTexts& texts,
                const Pen& pen);

} // namespace korvane
