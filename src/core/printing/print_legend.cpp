/*
 * Formats the scale and title texts of the print legend and draws the legend row under the map
 * frame. DrawLegend boxes a row one text line high below the frame's bottom. It fills four
 * fixed-width cells from LegendTexts, in the order program, datum, scale and date, with a vertical
 * separator after each cell. The shortened title goes into the remaining space, and the footer and
 * the optional sheet text go below the row.
 */
#include "core/printing/print_legend.h"

#include <array>

#include "core/base/number_format.h"
#include "core/base/utf8_prefix.h"

namespace korvane {

namespace {

constexpr double kRowFontMM = 4.0;
constexpr double kFooterFontMM = 1.8;
constexpr double kSheetFontMM = 3.0;
constexpr std::size_t kTitleCharacters = 30;
// The widths of the cells for program, datum, scale and date; the title takes the rest.
constexpr std::array<double, 4> kCellMM = {20.0, 50.0, 25.0, 20.0};
// Each cell's centre and the separator after it stand this many device pixels further right
// than the cell widths alone would put them: 40 and 80 for the first cell, and so on.
constexpr int kCentreShift = 40;
constexpr int kSeparatorShift = 80;

} // namespace

std::string LegendScaleText(double scaleNumber, const std::string& thousandsSeparator) {
    return "1 : " + FormatPattern(scaleNumber, "###,###,###,###", thousandsSeparator);
}

std::string LegendTitle(const std::string& title) {
    return std::string(Utf8Prefix(title, kTitleCharacters));
}

void DrawLegend(Canvas& canvas, const PageDevice& device, const PageLayout& layout, const LegendTexts& texts,
                const Pen& pen) {
    const FontSpec rowFont{"ARIAL", MillimetresToPixels(kRowFontMM, device.dpiY), FontUnit::Pixels, 0,
                           kBlack};
    const Brush clear{kWhite, true};
    const int textHeight = canvas.TextExtent("0", rowFont).height;
    const PixelRect frame = layout.Frame();
    const int rowTop = frame.bottom;
    // The row is one pixel taller than the text, because the text starts one pixel under the row's
    // top line.
    const int rowBottom = frame.bottom + textHeight + 1;
    const std::array<LineSegment, 4> box = {{{{frame.left, rowTop}, {frame.right, rowTop}},
                                             {{frame.right, rowTop}, {frame.right, rowBottom}},
                                             {{frame.right, rowBottom}, {frame.left, rowBottom}},
                                             {{frame.left, rowBottom}, {frame.left, rowTop}}}};
    canvas.Lines(box, pen);

    const std::array<const std::string*, 4> cellTexts = {&texts.programName, &texts.datum, &texts.scale,
                                                         &texts.date};
    int cellsWidth = 0; // the cells left of the current one, in device pixels
    for (std::size_t cell = 0; cell < cellTexts.size(); ++cell) {
        const int width = MillimetresToPixels(kCellMM[cell], device.dpiX);
        // Every cell is widened by 80 device pixels. Cell i's separator stands at the cumulative
        // widths plus 80*(i+1), and its centre, at the earlier widths plus width/2 plus 40 plus
        // 80*i, lies exactly midway between the separators around it. At 600 dpi a 20 mm cell is
        // about 472 pixels, which puts the centre 276 and the separator 552 right of the frame's
        // left side.
        const int shift = static_cast<int>(cell) * kSeparatorShift;
        const int centre = frame.left + cellsWidth + width / 2 + kCentreShift + shift;
        canvas.TextOut({centre, rowTop + 1}, *cellTexts[cell], rowFont, TextAlign::TopCentre, clear);
        cellsWidth += width;
        const int separator = frame.left + cellsWidth + kSeparatorShift + shift;
        canvas.Line({separator, rowTop}, {separator, rowBottom}, pen);
    }
    // After the loop cellsWidth holds all four cell widths, and the last separator stands 320
    // pixels beyond them. Half of the frame width plus cellsWidth, plus 180, places the title
    // about midway between that separator and the frame's right side.
    const int titleCentre = frame.left + 180 + (frame.right - frame.left + cellsWidth) / 2;
    canvas.TextOut({titleCentre, rowTop + 1}, LegendTitle(texts.title), rowFont, TextAlign::TopCentre, clear);

    const FontSpec footerFont{"ARIAL", MillimetresToPixels(kFooterFontMM, device.dpiY), FontUnit::Pixels, 0,
                              kBlack};
    // The footer stands four pixels below the row, right-aligned on the frame's right edge.
    canvas.TextOut({frame.right, rowBottom + 4}, texts.footer, footerFont, TextAlign::TopRight, clear);
    // The sheet text is drawn only when given, at the frame's left edge under the row.
    if (!texts.sheet.empty()) {
        const FontSpec sheetFont{"ARIAL", MillimetresToPixels(kSheetFontMM, device.dpiY), FontUnit::Pixels, 0,
                                 kBlack};
        canvas.TextOut({frame.left, rowBottom + 4}, texts.sheet, sheetFont, TextAlign::TopLeft, clear);
    }
}

} // namespace korvane
