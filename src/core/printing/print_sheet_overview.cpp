/*
 * Draws a small map of the sheets of a multi-page print onto the first page. The sheets' columns
 * and rows are gathered into a bounding grid, scaled to fit within 45 by 35 millimetres while
 * keeping the sheets' proportions, and placed on a white box inset from the frame's top-right
 * corner. Each sheet is outlined at its grid place and numbered from 1 in plan order; for a print
 * along a track, a thicker line joins each sheet to the next.
 */
#include "core/printing/print_sheet_overview.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/base/rounding.h"

namespace korvane {

namespace {

constexpr double kLargestWidthMM = 45.0;
constexpr double kLargestHeightMM = 35.0;
constexpr double kInsetMM = 3.0;
constexpr double kLargestFontMM = 3.0;
constexpr double kPenMM = 0.15;
constexpr double kChainPenMM = 0.4;

int Rounded(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

std::array<LineSegment, 4> Outline(const PixelRect& box) {
    return {{{{box.left, box.top}, {box.right, box.top}},
             {{box.right, box.top}, {box.right, box.bottom}},
             {{box.right, box.bottom}, {box.left, box.bottom}},
             {{box.left, box.bottom}, {box.left, box.top}}}};
}

} // namespace

void DrawSheetOverview(Canvas& canvas, const PageDevice& device, const PixelRect& frame,
                       const SheetPlan& plan) {
    // A single sheet or an empty plan gets no overview.
    if (plan.sheets.size() < 2) {
        return;
    }
    int firstColumn = plan.sheets.front().column;
    int lastColumn = firstColumn;
    int firstRow = plan.sheets.front().row;
    int lastRow = firstRow;
    for (const SheetCell& cell : plan.sheets) {
        firstColumn = std::min(firstColumn, cell.column);
        lastColumn = std::max(lastColumn, cell.column);
        firstRow = std::min(firstRow, cell.row);
        lastRow = std::max(lastRow, cell.row);
    }
    // Counted from the lowest column and row found, so sheets at negative cells, as a track left
    // of or above the first page gives, still land inside the box; columns -1 to 1 make 3.
    const double gridWidth = static_cast<double>(lastColumn - firstColumn + 1) * plan.stepX;
    const double gridHeight = static_cast<double>(lastRow - firstRow + 1) * plan.stepY;
    // The smaller ratio wins, so both limits hold. Example: 3 columns of stepX 4000 and 2 rows of
    // stepY 5000 give 12000 by 10000 pixels; at 600 dpi the limits are about 1063 and 827 pixels,
    // the ratios about 0.089 and 0.083, so height rules and the box is about 992 by 827.
    const double scale = std::min(MillimetresToPixels(kLargestWidthMM, device.dpiX) / gridWidth,
                                  MillimetresToPixels(kLargestHeightMM, device.dpiY) / gridHeight);
    const int width = Rounded(gridWidth * scale);
    const int height = Rounded(gridHeight * scale);
    const int inset = MillimetresToPixels(kInsetMM, device.dpiX);
    const PixelRect box{frame.right - inset - width, frame.top + inset, frame.right - inset,
                        frame.top + inset + height};
    const Pen pen{kBlack, std::max(MillimetresToPixels(kPenMM, device.dpiX), 1), PenMode::Copy};
    canvas.FillRect(box, kWhite);

    const double cellWidth = plan.stepX * scale;
    const double cellHeight = plan.stepY * scale;
    const auto cellBox = [&](const SheetCell& cell) {
        const double left = box.left + (cell.column - firstColumn) * cellWidth;
        const double top = box.top + (cell.row - firstRow) * cellHeight;
        // Each edge is rounded from its exact position, so neighbouring cells share edges without
        // gaps.
        return PixelRect{Rounded(left), Rounded(top), Rounded(left + cellWidth), Rounded(top + cellHeight)};
    };
    // At most 3 mm and at most 60% of a cell's height, but never below 1 pixel.
    const int fontHeight =
        std::max(std::min(MillimetresToPixels(kLargestFontMM, device.dpiY), Rounded(cellHeight * 0.6)), 1);
    const FontSpec font{"ARIAL", fontHeight, FontUnit::Pixels, 0, kBlack};
    std::vector<PixelPoint> centres;
    for (std::size_t i = 0; i < plan.sheets.size(); ++i) {
        const PixelRect cell = cellBox(plan.sheets[i]);
        canvas.Lines(Outline(cell), pen);
        centres.push_back({(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
    }
    if (plan.alongTrack) {
        std::vector<LineSegment> chain;
        for (std::size_t i = 1; i < centres.size(); ++i) {
            chain.push_back({centres[i - 1], centres[i]});
        }
        canvas.Lines(chain,
                     Pen{kBlack, std::max(MillimetresToPixels(kChainPenMM, device.dpiX), 1), PenMode::Copy});
    }
    for (std::size_t i = 0; i < centres.size(); ++i) {
        // Moving up half the font height with top-centre alignment puts the number roughly in the
        // middle of its cell.
        canvas.TextOut({centres[i].x, centres[i].y - fontHeight / 2}, std::to_string(i + 1), font,
                       TextAlign::TopCentre, Brush{kWhite, false});
    }
    // The border goes last, over the outer edges of the cells.
    canvas.Lines(Outline(box), pen);
}

} // namespace korvane
