/*
 * Draws the printed page's coordinate grid and works out its spacing and the labels of its
 * parallels. DrawPrintGrid reads the longitudes and latitudes at the frame's edges through the
 * PrintTransform and rounds them to whole arc seconds. It picks a step from the longitude extent
 * with PrintGridStep, then walks every multiple of that step from the rounded-down west or south
 * value up to just below east or north. Upright maps get straight lines placed with OffsetX and
 * OffsetY. Turned maps go to DrawTurnedPrintGrid, which spans the bounding box of the four corners
 * and clips slanted lines to the frame.
 */
#include "core/printing/print_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/number_format.h"
#include "core/base/rounding.h"
#include "core/geodesy/coordinate_texts.h"
#include "core/geodesy/degree_parts.h"
#include "core/view/paint_box_lines.h"

namespace korvane {

namespace {

constexpr double kLabelFontMM = 3.0;
constexpr double kLabelGapMM = 1.0; // between the parallels' labels and the frame
constexpr std::int64_t kSecondsPerDegree = 3600;
constexpr char kDegreeSign[] = "\xC2\xB0";
// The degrees of a parallel's label, with their sign, stand right-aligned in this many characters.
constexpr std::size_t kDegreeColumns = 3;

struct StepRange {
    int upTo;
    int step;
};

// The step of the first range that `value` does not exceed; the last step beyond them all.
int StepFor(int value, std::initializer_list<StepRange> ranges) {
    // Starting at zero makes an empty table give 0, and a value above every upTo leaves the last
    // row's step. Example: 7 against {2, 7200}, {10, 18000} stops at the second row and gives
    // 18000.
    int step = 0;
    for (const StepRange& range : ranges) {
        step = range.step;
        if (value <= range.upTo) {
            break;
        }
    }
    return step;
}

// Degrees to whole arc seconds, rounded half-even: 0.5 degrees gives 1800.
std::int64_t Seconds(double degrees) {
    return RoundHalfEven(degrees * kSecondsPerDegree);
}

std::int64_t FloorToMultiple(std::int64_t value, std::int64_t step) {
    // Division truncates toward zero, so a negative value with a remainder goes one step lower to
    // round down. Example: -5 with step 3 has quotient -1 and remainder -2, giving -6; 5 gives 3,
    // and -6 stays -6. The step must not be zero.
    const std::int64_t quotient = value / step;
    return (quotient - (value % step < 0 ? 1 : 0)) * step;
}

int PageCoordinate(double offset) {
    return static_cast<int>(RoundHalfEven(offset));
}

} // namespace

std::vector<std::string> ParallelLabelLines(std::int64_t seconds) {
    const ArcSecondParts parts = SplitArcSeconds(seconds);
    std::string degrees = parts.negative ? "-" : "";
    AppendInteger(degrees, parts.degrees);
    std::vector<std::string> lines;
    // The degrees are padded with spaces on the left to three characters; a longer text such as
    // -180 gets no padding and is not cut.
    lines.push_back(std::string(kDegreeColumns - std::min(degrees.size(), kDegreeColumns), ' ') + degrees +
                    kDegreeSign);
    // A minutes line appears whenever there are seconds too, so 10 degrees, 0 minutes and 5
    // seconds prints a 0' line between the degrees and the seconds.
    if (parts.minutes != 0 || parts.seconds != 0) {
        std::string line;
        AppendInteger(line, parts.minutes);
        lines.push_back(line + "'");
    }
    if (parts.seconds != 0) {
        std::string line;
        AppendInteger(line, parts.seconds);
        lines.push_back(line + "\"");
    }
    return lines;
}

int PrintGridStep(int extentSeconds) {
    // The extent is rounded half-even to whole degrees. 5400 s is 1.5 degrees and rounds to 2, so
    // it already takes the degree steps and gets 7200; 9 degrees gives 18000.
    const auto degrees = RoundHalfEven(extentSeconds / 3600.0);
    if (degrees >= 2) {
        return StepFor(static_cast<int>(degrees),
                       {{2, 7200}, {10, 18000}, {30, 54000}, {50, 72000}, {180, 108000}});
    }
    // Below two degrees the extent is read in whole minutes: 100 s rounds to 2 minutes and gives
    // 120, and 40 s rounds to 1 minute and gives 60.
    const auto minutes = RoundHalfEven(extentSeconds / 60.0);
    if (minutes >= 1) {
        return StepFor(
            static_cast<int>(minutes),
            {{1, 60}, {2, 120}, {5, 300}, {10, 600}, {15, 900}, {20, 1200}, {30, 1800}, {120, 3600}});
    }
    // Under half a minute the step is in seconds: 1 s gives 2, 29 s gives 30, and 0 or a negative
    // extent gives 1, so the step is never zero.
    return StepFor(extentSeconds, {{0, 1}, {2, 2}, {5, 5}, {10, 10}, {15, 15}, {20, 20}, {30, 30}});
}

namespace {

// The grid of a turned map: slanted meridians and parallels across the frame over the
// longitudes and latitudes its corners span, each labelled where it leaves the frame's top
// (meridians) or left edge (parallels).
void DrawTurnedPrintGrid(Canvas& canvas, const PageLayout& layout, const PrintTransform& transform,
                         const Pen& pen, const FontSpec& font, int labelRight) {
    const Brush clear{kWhite, true};
    const int textHeight = canvas.TextExtent("0", font).height;
    const PixelRect frame = layout.Frame();
    const PixelSize size{frame.Width(), frame.Height()};
    // The extremes over all four corners bound a turned frame, because its edges no longer follow
    // meridians or parallels.
    std::int64_t west = INT64_MAX, east = INT64_MIN, south = INT64_MAX, north = INT64_MIN;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{size.width, 0}, std::pair{0, size.height},
                               std::pair{size.width, size.height}}) {
        const MapPosition corner = transform.PositionAt(x, y);
        west = std::min(west, Seconds(corner.lon));
        east = std::max(east, Seconds(corner.lon));
        south = std::min(south, Seconds(corner.lat));
        north = std::max(north, Seconds(corner.lat));
    }
    // East minus west is capped before the narrowing cast, so a huge span cannot wrap to a
    // negative int.
    const int step = PrintGridStep(static_cast<int>(std::min<std::int64_t>(east - west, INT32_MAX)));
    const auto draw = [&](const ExactPixel& a, const ExactPixel& b) {
        // Cuts the segment to the frame's own box in frame-relative pixels; nothing comes back
        // when the segment misses the frame.
        return SlantedLine(a.x, a.y, b.x, b.y, size, {0, 0, size.width, size.height});
    };
    for (std::int64_t value = FloorToMultiple(west, step); value < east; value += step) {
        const double lon = static_cast<double>(value) / kSecondsPerDegree;
        // Each meridian runs from the southmost to the northmost latitude of the corners, so it
        // crosses the whole frame before clipping.
        const auto line =
            draw(transform.Offsets(lon, south / 3600.0), transform.Offsets(lon, north / 3600.0));
        if (!line) {
            continue;
        }
        const PixelPoint from{frame.left + line->from.x, frame.top + line->from.y};
        const PixelPoint to{frame.left + line->to.x, frame.top + line->to.y};
        canvas.Line(from, to, pen);
        // Only a meridian whose higher end lies within one pixel of the frame's top, so that it
        // leaves through the top edge and not a side, is labelled. Values beyond 180 degrees get
        // no label, which also keeps the int cast in range.
        const PixelPoint top = from.y <= to.y ? from : to;
        if (top.y <= frame.top + 1 && std::llabs(value) <= 180 * kSecondsPerDegree) {
            canvas.TextOut({top.x, frame.top - textHeight - 1}, AngleSecondsText(static_cast<int>(value)),
                           font, TextAlign::TopCentre, clear);
        }
    }
    for (std::int64_t value = FloorToMultiple(south, step); value < north; value += step) {
        const double lat = static_cast<double>(value) / kSecondsPerDegree;
        const auto line = draw(transform.Offsets(west / 3600.0, lat), transform.Offsets(east / 3600.0, lat));
        if (!line) {
            continue;
        }
        const PixelPoint from{frame.left + line->from.x, frame.top + line->from.y};
        const PixelPoint to{frame.left + line->to.x, frame.top + line->to.y};
        canvas.Line(from, to, pen);
        const PixelPoint left = from.x <= to.x ? from : to;
        // Parallels are labelled only where their left end touches the left edge, and only within
        // 90 degrees.
        if (left.x <= frame.left + 1 && std::llabs(value) <= 90 * kSecondsPerDegree) {
            const std::vector<std::string> lines = ParallelLabelLines(value);
            // The label block is centred on where the parallel meets the edge. With textHeight 40
            // at y 1000, one line spans 980 to 1020; with two lines the degrees span 940 to 980,
            // so the minutes sit on the parallel.
            int lineTop = left.y - textHeight / 2 - (lines.size() > 1 ? textHeight : 0);
            for (const std::string& text : lines) {
                canvas.TextOut({labelRight, lineTop}, text, font, TextAlign::TopRight, clear);
                lineTop += textHeight;
            }
        }
    }
}

} // namespace

void DrawPrintGrid(Canvas& canvas, const PageDevice& device, const PageLayout& layout,
                   const PrintTransform& transform, const Pen& pen) {
    const FontSpec font{"ARIAL", MillimetresToPixels(kLabelFontMM, device.dpiY), FontUnit::Pixels, 0, kBlack};
    const Brush clear{kWhite, true};
    const int textHeight = canvas.TextExtent("0", font).height;
    const PixelRect frame = layout.Frame();
    // Turned maps are drawn separately; their label column's right edge is the frame's left side
    // minus the gap, converted at the horizontal density.
    if (transform.Turned()) {
        DrawTurnedPrintGrid(canvas, layout, transform, pen, font,
                            frame.left - MillimetresToPixels(kLabelGapMM, device.dpiX));
        return;
    }

    // Upright maps: the frame's left and right give west and east, its top gives north and its
    // bottom south, all in arc seconds.
    const std::int64_t west = Seconds(transform.LonAt(0));
    const std::int64_t east = Seconds(transform.LonAt(layout.width));
    const std::int64_t north = Seconds(transform.LatAt(0));
    const std::int64_t south = Seconds(transform.LatAt(layout.height));
    const int step = PrintGridStep(static_cast<int>(std::min<std::int64_t>(east - west, INT32_MAX)));

    for (std::int64_t value = FloorToMultiple(west, step); value < east; value += step) {
        const int x = frame.left + PageCoordinate(transform.OffsetX(static_cast<double>(value) / 3600.0));
        // Lines whose rounded offset falls outside the frame are skipped while the loop still
        // advances; the right and bottom edges count as inside.
        if (x < frame.left || x > frame.right) {
            continue;
        }
        canvas.Line({x, frame.top}, {x, frame.bottom}, pen);
        if (std::llabs(value) <= 180 * kSecondsPerDegree) {
            // The label's top stands textHeight plus one pixel above the frame, so the text ends
            // just clear of the frame line.
            canvas.TextOut({x, frame.top - textHeight - 1}, AngleSecondsText(static_cast<int>(value)), font,
                           TextAlign::TopCentre, clear);
        }
    }
    const int labelRight = frame.left - MillimetresToPixels(kLabelGapMM, device.dpiX);
    for (std::int64_t value = FloorToMultiple(south, step); value < north; value += step) {
        const int y = frame.top + PageCoordinate(transform.OffsetY(static_cast<double>(value) / 3600.0));
        if (y < frame.top || y > frame.bottom) {
            continue;
        }
        canvas.Line({frame.left, y}, {frame.right, y}, pen);
        if (std::llabs(value) <= 90 * kSecondsPerDegree) {
            const std::vector<std::string> lines = ParallelLabelLines(value);
            // One line stands on the parallel; with minutes the degrees stand above it, and
            // seconds come under it.
            int lineTop = y - textHeight / 2 - (lines.size() > 1 ? textHeight : 0);
            for (const std::string& line : lines) {
                canvas.TextOut({labelRight, lineTop}, line, font, TextAlign::TopRight, clear);
                lineTop += textHeight;
            }
        }
    }
}

} // namespace korvane
