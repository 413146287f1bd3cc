/*
 * Paints one profile picture onto a canvas: a white background, then either the centred empty text
 * alone or the plot in layers, namely the dragged band, the shaded and filled columns, the grid,
 * the curve, the axes with their labels and the hover line. Later layers lie over earlier ones.
 * ColumnPainter gathers its segments into batches of one pen and draws each batch with a single
 * Lines call, holding the curve back until the grid is down. ProfilePlotArea, ProfileYOf and
 * ProfileXOf turn sizes and axis values into pixels for every layer, so columns, grid, labels and
 * hover all line up.
 */
#include "core/analysis/profile_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane {

namespace {

// Room outside the plot for the right-aligned y labels on the left and the x labels below;
// kLeftMargin and kRightMargin also bound where an x label may reach.
constexpr int kLeftMargin = 64;
constexpr int kRightMargin = 14;
constexpr int kTopMargin = 10;
constexpr int kBottomMargin = 24;

constexpr TColor kGridColour = RgbColor(225, 225, 225);
constexpr TColor kAxisColour = RgbColor(110, 110, 110);
constexpr TColor kAreaColour = RgbColor(190, 215, 240);
constexpr TColor kMarkedAreaColour = RgbColor(245, 185, 100);
constexpr TColor kMarkedSkyColour = RgbColor(255, 238, 205);
constexpr TColor kDraggedColour = RgbColor(205, 225, 255);
constexpr TColor kCurveColour = RgbColor(20, 60, 140);
constexpr TColor kHoverColour = RgbColor(210, 30, 30);

const FontSpec kLabelFont{"Arial", 8, FontUnit::Points, 0, kAxisColour};
const FontSpec kEmptyFont{"Arial", 10, FontUnit::Points, 0, RgbColor(90, 90, 90)};

// Speed curves are drawn as a line only; both altitude modes get the area beneath the curve
// filled.
bool FilledUnderCurve(ProfileMode mode) {
    return mode != ProfileMode::SpeedOverDistance;
}

// The columns' curve and the area beneath it, as batches of lines of one pen each.
class ColumnPainter {
public:
    ColumnPainter(Canvas& canvas, const PixelRect& plot, const ProfileAxes& axes, ProfileMode mode)
        : canvas_(canvas), plot_(plot), axes_(axes), filled_(FilledUnderCurve(mode)) {}

    // Column c is drawn at plot.left + c, so the span is expected to hold one column per pixel of
    // plot width. Marked columns get a full-height shade, painted before either area batch so the
    // fill covers it below the curve.
    void Paint(std::span<const ProfileColumn> columns) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const ProfileColumn& column = columns[c];
            const int x = plot_.left + static_cast<int>(c);
            if (column.marked) {
                sky_.push_back({{x, plot_.top}, {x, plot_.bottom}});
            }
            if (!column.hasValue) {
                continue;
            }
            if (column.joinFrom >= 0) {
                // The area goes on under the straight line between the two columns.
                const int from = column.joinFrom;
                // The columns skipped between the point before and this one get area tops on the
                // straight line between them. For example, joinFrom 10, c 14, joinValue 100 and
                // first 120 give t of 0.25, 0.5 and 0.75, so columns 11 to 13 get tops of 105, 110
                // and 115.
                for (int between = from + 1; between < static_cast<int>(c); ++between) {
                    const double t = static_cast<double>(between - from) / (static_cast<double>(c) - from);
                    Area(columns[static_cast<std::size_t>(between)].marked, plot_.left + between,
                         column.joinValue + t * (column.first - column.joinValue));
                }
                curve_.push_back({{plot_.left + from, Y(column.joinValue)}, {x, Y(column.first)}});
            }
            Area(column.marked, x, column.max);
            // Runs from the highest value to one pixel past the lowest, so a column whose min
            // equals its max still gets a line one pixel long.
            curve_.push_back({{x, Y(column.max)}, {x, Y(column.min) + 1}});
        }
        canvas_.Lines(sky_, {kMarkedSkyColour, 1, PenMode::Copy});
        canvas_.Lines(area_, {kAreaColour, 1, PenMode::Copy});
        canvas_.Lines(markedArea_, {kMarkedAreaColour, 1, PenMode::Copy});
    }

    // Drawn after the grid, so that the curve lies over its lines.
    void PaintCurve() { canvas_.Lines(curve_, {kCurveColour, 1, PenMode::Copy}); }

private:
    int Y(double value) const { return ProfileYOf(plot_, axes_, value); }

    // Each area line runs from the value down to the plot's bottom edge; marked columns go into
    // their own batch so they take the marked colour.
    void Area(bool marked, int x, double top) {
        if (!filled_) {
            return;
        }
        (marked ? markedArea_ : area_).push_back({{x, Y(top)}, {x, plot_.bottom}});
    }

    Canvas& canvas_;
    // Held by reference: the painter lives only inside PaintProfile, while the plot and axes it
    // points to stay alive.
    const PixelRect& plot_;
    const ProfileAxes& axes_;
    const bool filled_;
    std::vector<LineSegment> sky_;
    std::vector<LineSegment> area_;
    std::vector<LineSegment> markedArea_;
    std::vector<LineSegment> curve_;
};

void PaintGrid(Canvas& canvas, const PixelRect& plot, const ProfileAxes& axes) {
    std::vector<LineSegment> lines;
    for (const AxisTick& tick : axes.yTicks) {
        const int y = ProfileYOf(plot, axes, tick.value);
        lines.push_back({{plot.left, y}, {plot.right, y}});
    }
    for (const AxisTick& tick : axes.xTicks) {
        const int x = ProfileXOf(plot, axes, tick.value);
        lines.push_back({{x, plot.top}, {x, plot.bottom}});
    }
    canvas.Lines(lines, {kGridColour, 1, PenMode::Copy});
}

void PaintAxes(Canvas& canvas, const PixelRect& plot, const ProfileAxes& axes) {
    const Pen pen{kAxisColour, 1, PenMode::Copy};
    canvas.Line({plot.left - 1, plot.top}, {plot.left - 1, plot.bottom + 1}, pen);
    canvas.Line({plot.left - 1, plot.bottom}, {plot.right, plot.bottom}, pen);
    const Brush clear{kWhite, true};
    for (const AxisTick& tick : axes.yTicks) {
        const int y = ProfileYOf(plot, axes, tick.value);
        // Each y label is centred vertically on its grid line and ends five pixels left of the
        // axis.
        const PixelSize extent = canvas.TextExtent(tick.label, kLabelFont);
        canvas.TextOut({plot.left - 5, y - extent.height / 2}, tick.label, kLabelFont, TextAlign::TopRight,
                       clear);
    }
    // A label that would run into the one before it, or beyond the picture, is left out.
    int freeFrom = plot.left - kLeftMargin;
    // freeFrom starts at the picture's left edge. A label 30 pixels wide at x 100 spans 85 to 115,
    // so the next one must start at 121 or later.
    for (const AxisTick& tick : axes.xTicks) {
        const int x = ProfileXOf(plot, axes, tick.value);
        const int half = canvas.TextExtent(tick.label, kLabelFont).width / 2;
        if (x - half < freeFrom || x + half > plot.right + kRightMargin) {
            continue;
        }
        canvas.TextOut({x, plot.bottom + 4}, tick.label, kLabelFont, TextAlign::TopCentre, clear);
        freeFrom = x + half + 6;
    }
}

} // namespace

// Left, top, right and bottom edges; the max keeps the plot at least one pixel wide and high. A
// picture 50 wide still gets right = 65.
PixelRect ProfilePlotArea(PixelSize size) {
    return {kLeftMargin, kTopMargin, std::max(kLeftMargin + 1, size.width - kRightMargin),
            std::max(kTopMargin + 1, size.height - kBottomMargin)};
}

int ProfileYOf(const PixelRect& plot, const ProfileAxes& axes, double value) {
    // Share 0 (yLow) lands on bottom - 1 and share 1 (yHigh) on top. With top 10, bottom 110, yLow
    // 0 and yHigh 200, value 50 gives 109 - 0.25 * 99 = 84.25, rounded to 84. Values outside the
    // axis are clamped to one pixel past the top or onto the bottom edge.
    const double share = (value - axes.yLow) / (axes.yHigh - axes.yLow);
    const double y = plot.bottom - 1 - share * (plot.Height() - 1);
    return static_cast<int>(std::lround(std::clamp(y, plot.top - 1.0, plot.bottom + 0.0)));
}

int ProfileXOf(const PixelRect& plot, const ProfileAxes& axes, double value) {
    const double share = (value - axes.x.left) / (axes.x.right - axes.x.left);
    // The x axis's right end maps to plot.right and is clamped to the last column. With left 64,
    // width 500 and range 0 to 1000, value 1000 gives 564, which becomes 563.
    const double x = plot.left + share * plot.Width();
    return static_cast<int>(std::clamp(std::floor(x), plot.left + 0.0, plot.right - 1.0));
}

void PaintProfile(Canvas& canvas, const ProfilePicture& picture) {
    canvas.FillRect({0, 0, picture.size.width, picture.size.height}, kWhite);
    const PixelRect plot = ProfilePlotArea(picture.size);
    // A non-empty emptyText replaces the whole graph, including grid and axes.
    if (!picture.emptyText.empty()) {
        canvas.TextOut({picture.size.width / 2, picture.size.height / 2}, picture.emptyText, kEmptyFont,
                       TextAlign::TopCentre, {kWhite, true});
        return;
    }
    if (picture.draggedXs) {
        // The two xs may come in either order; the larger plus one becomes the band's right edge,
        // so both end columns are filled, clamped to the plot.
        const auto [a, b] = *picture.draggedXs;
        const int left = std::clamp(std::min(a, b), plot.left, plot.right);
        const int right = std::clamp(std::max(a, b) + 1, plot.left, plot.right);
        canvas.FillRect({left, plot.top, right, plot.bottom}, kDraggedColour);
    }
    ColumnPainter columns(canvas, plot, picture.axes, picture.mode);
    // Areas first, then the grid over them, then the curve over the grid, then the axes and
    // labels.
    columns.Paint(picture.columns);
    PaintGrid(canvas, plot, picture.axes);
    columns.PaintCurve();
    PaintAxes(canvas, plot, picture.axes);
    if (picture.hoverX) {
        const Pen pen{kHoverColour, 1, PenMode::Copy};
        canvas.Line({*picture.hoverX, plot.top}, {*picture.hoverX, plot.bottom}, pen);
        if (picture.hoverY) {
            const int y = ProfileYOf(plot, picture.axes, *picture.hoverY);
            // A ring seven pixels across centred on the point where the hover line meets the
            // curve.
            canvas.Ellipse({*picture.hoverX - 3, y - 3, *picture.hoverX + 4, y + 4}, pen,
                           {kHoverColour, false});
        }
    }
}

} // namespace korvane
