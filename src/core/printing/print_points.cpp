/*
 * Draws a print page's track points and waypoints in two passes over the document's point list:
 * first every object except the current one, then the current one, so it lands on top.
 * PrintedPointPainter turns each point's longitude and latitude into a pixel through the
 * PrintTransform. It gathers the track lines and crosses of one run of points under one pair of
 * pens, and hands them to the canvas in one batch whenever the object changes or a waypoint must
 * be painted. The pens, the pen state, the last point and the gathered segments carry over from
 * point to point within one Run and are reset at each change of object.
 */
#include "core/printing/print_points.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/base/cp1252.h"
#include "core/base/rounding.h"
#include "core/base/units_per_inch.h"

namespace korvane {

namespace {

// Page offsets beyond this, from the frame's corner, are not drawn at all.
constexpr double kOffsetLimit = 30000.0;
constexpr double kCrossArmMM = 1.0;
constexpr double kSymbolRadiusMM = 1.0;
// Waypoint names stand this many device pixels right of and below their point.
constexpr int kLabelShift = 10;

// Both bounds are strict, so an offset of exactly 30000 or -30000 already counts as too far.
bool WithinLimit(double offset) {
    return offset > -kOffsetLimit && offset < kOffsetLimit;
}

int Rounded(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

// The box a line drawn with a pen of `width` may paint in.
PixelRect LineReach(PixelPoint from, PixelPoint to, int width) {
    // The pen's width is added on every side, and one more pixel on the right and bottom, so a
    // segment is kept whenever its thick stroke could reach into the frame even though its centre
    // line stays outside.
    return {std::min(from.x, to.x) - width, std::min(from.y, to.y) - width,
            std::max(from.x, to.x) + width + 1, std::max(from.y, to.y) + width + 1};
}

// One pass over the points. Lines of one pen are gathered and drawn together; what was
// gathered is drawn before anything else of another object or kind, so the page is painted in
// list order.
class PrintedPointPainter {
public:
    // Arm and radius come from millimetres at the horizontal resolution only, and the triangle
    // unit grows in proportion to dpiX, so the symbols keep their printed size on any printer.
    PrintedPointPainter(Canvas& canvas, const PageDevice& device, const PageLayout& layout,
                        const PrintTransform& transform, const PrintedPoints& shown, const Pen& pagePen)
        : canvas_(canvas), device_(device), frame_(layout.Frame()), pageSize_(device.page),
          transform_(transform), shown_(shown), pagePen_(pagePen),
          crossArm_(MillimetresToPixels(kCrossArmMM, device.dpiX)),
          symbolRadius_(MillimetresToPixels(kSymbolRadiusMM, device.dpiX)),
          triangleUnit_(Rounded(device.dpiX / 127.0)) {}

    void Run(const DocumentModel& model, std::uint16_t currentId, bool currentOnly) {
        std::uint16_t runId = kEveryObjectId;
        const TMapObject* object = nullptr;
        for (const TGpsPoint& point : model.PointList()) {
            // Every run of points of one object starts with the pen up, also when the points
            // of another object, drawn in the other pass, lie between two runs.
            const std::uint16_t id = ObjectIdOfTag(point.ObjectTag);
            // A change of object id ends the run: what was gathered is drawn in the old pens
            // before StartObject sets new ones and lifts the pen, so no line joins the last point
            // of one run to the first of the next. This happens also for points skipped in this
            // pass.
            if (id != runId) {
                Flush();
                runId = id;
                object = model.ObjectList.FindObjectById(id);
                if (object != nullptr) {
                    StartObject(*object);
                }
            }
            // With currentOnly false only points of other objects pass, with it true only those of
            // the current object; points whose object is not found are never drawn.
            if (object == nullptr || (id == currentId) != currentOnly) {
                continue;
            }
            if (point.Kind == kTrackPointKind && shown_.TracksShown) {
                TrackPoint(point);
            } else if (point.Kind == kWaypointKind && shown_.WaypointsShown) {
                Waypoint(point, *object);
            }
        }
        // Draws what the last run gathered, which no later change of object would flush.
        Flush();
    }

private:
    void StartObject(const TMapObject& object) {
        penDown_ = false;
        const TColor colour = shown_.color ? object.LineColor : kBlack;
        crossPen_ = Pen{colour, 1, PenMode::Copy};
        int width = pagePen_.width;
        // Example: a LineWidth of 5 at 600 dpi gives 5 / 10 / 72 * 600, about 4.2, so a 4-pixel
        // pen; a width that rounds to 0 is raised to 1. Without lineWidths every track takes the
        // width of pagePen_.
        if (shown_.lineWidths) {
            // Tenths of a point: 720 of them make an inch.
            width = std::max(Rounded(object.LineWidth / 10.0 / kPointsPerInch * device_.dpiX), 1);
        }
        linePen_ = Pen{colour, width, PenMode::Copy};
    }

    std::optional<PixelPoint> PagePoint(const TGpsPoint& point) const {
        const auto [x, y] = transform_.Offsets(point.Lon, point.Lat);
        // A point too far out yields no pixel; TrackPoint then lifts the pen, so both legs
        // touching that point are left out.
        if (!WithinLimit(x) || !WithinLimit(y)) {
            return std::nullopt;
        }
        return PixelPoint{frame_.left + Rounded(x), frame_.top + Rounded(y)};
    }

    void TrackPoint(const TGpsPoint& point) {
        const std::optional<PixelPoint> at = PagePoint(point);
        if (!at) {
            penDown_ = false;
            return;
        }
        if (!shown_.TrackDotsHidden) {
            Gather(crosses_, {{at->x - crossArm_, at->y}, {at->x + crossArm_ + 1, at->y}}, 1);
            Gather(crosses_, {{at->x, at->y - crossArm_}, {at->x, at->y + crossArm_ + 1}}, 1);
        }
        // A point whose tag begins a segment gets its cross but no line from the previous point,
        // and it still becomes the start of the next line.
        if (penDown_ && !BeginsSegment(point.ObjectTag)) {
            Gather(lines_, {last_, *at}, linePen_.width);
        }
        penDown_ = true;
        last_ = *at;
    }

    void Gather(std::vector<LineSegment>& segments, const LineSegment& segment, int width) {
        // Segments wholly out of the frame's reach are dropped before batching; segments that
        // cross it are kept whole.
        if (LineReach(segment.from, segment.to, width).Intersects(frame_)) {
            segments.push_back(segment);
        }
    }

    void Flush() {
        // Lines go first and crosses after, so within one batch the crosses lie on top of the
        // lines through them.
        canvas_.Lines(lines_, linePen_);
        canvas_.Lines(crosses_, crossPen_);
        lines_.clear();
        crosses_.clear();
    }

    void Waypoint(const TGpsPoint& point, const TMapObject& object) {
        const std::optional<PixelPoint> at = PagePoint(point);
        if (!at) {
            return;
        }
        const int offsetX = at->x - frame_.left;
        const int offsetY = at->y - frame_.top;
        // Besides the 30000 limit, a waypoint is drawn only when it lies within the device page
        // size measured from the frame's top-left corner; otherwise neither symbol nor name
        // appears.
        if (offsetX < 0 || offsetX >= pageSize_.width || offsetY < 0 || offsetY >= pageSize_.height) {
            return;
        }
        // Track lines gathered so far are drawn now, so the symbol and name cover them and the
        // page keeps list order.
        Flush();
        // Example: symbol number 7 gives 7 % 5 = 2, a triangle; results 0 and 4 draw no symbol,
        // though the name is still written.
        Symbol(*at, object.SymbolNumber % 5);
        if (shown_.LabelsShown) {
            const FontSpec font{object.FontName.str(), object.FontSize, FontUnit::Points, object.FontStyle,
                                shown_.color ? object.WaypointColor : kBlack};
            canvas_.TextOut({at->x + kLabelShift, at->y + kLabelShift}, Cp1252ToUtf8(point.Ident.view()),
                            font, TextAlign::TopLeft, Brush{kWhite, true});
        }
    }

    void Symbol(PixelPoint at, int symbol) {
        const Pen thin{kBlack, 1, PenMode::Copy};
        const Brush black{kBlack, false};
        const int r = symbolRadius_;
        switch (symbol) {
        case 1: {
            // Ring: an outer circle of radius r with a white brush and a black disc of half that
            // radius inside, rounded down; with r of 4 pixels the disc has radius 2.
            canvas_.Ellipse({at.x - r, at.y - r, at.x + r, at.y + r}, thin, Brush{kWhite, false});
            const int half = r / 2;
            canvas_.Ellipse({at.x - half, at.y - half, at.x + half, at.y + half}, thin, black);
            break;
        }
        case 2: {
            // The triangle is 14 units wide and 10 high around a spot one pixel right of and below
            // the point, drawn as three edges plus a short stroke from one to two units below that
            // spot, all with a 2-pixel pen.
            const int u = triangleUnit_;
            const int x = at.x + 1;
            const int y = at.y + 1;
            const PixelPoint left{x - 7 * u, y + 5 * u};
            const PixelPoint right{x + 7 * u, y + 5 * u};
            const PixelPoint apex{x, y - 5 * u};
            const std::vector<LineSegment> outline = {
                {left, right}, {right, apex}, {apex, left}, {{x, y + u}, {x, y + 2 * u}}};
            canvas_.Lines(outline, Pen{kBlack, 2, PenMode::Copy});
            break;
        }
        case 3:
            // Dot: one circle of radius r filled with the black brush.
            canvas_.Ellipse({at.x - r, at.y - r, at.x + r, at.y + r}, thin, black);
            break;
        default:
            break;
        }
    }

    Canvas& canvas_;
    const PageDevice& device_;
    const PixelRect frame_;
    const PixelSize pageSize_;
    const PrintTransform& transform_;
    const PrintedPoints& shown_;
    // Only the width of this pen is used, as the track width when lineWidths is off.
    const Pen pagePen_;
    const int crossArm_;
    const int symbolRadius_;
    const int triangleUnit_;

    // Set by StartObject for each object; they must stay as they are until Flush has drawn that
    // object's batch.
    Pen crossPen_;
    Pen linePen_;
    bool penDown_ = false;
    // Meaningful only while penDown_ is true.
    PixelPoint last_;
    std::vector<LineSegment> lines_;
    std::vector<LineSegment> crosses_;
};

} // namespace

void DrawPrintedPoints(Canvas& canvas, const DocumentModel& model, const PageDevice& device,
                       const PageLayout& layout, const PrintTransform& transform, const PrintedPoints& shown,
                       const Pen& pagePen) {
    const TMapObject* current = model.ObjectList.CurrentObject();
    // With no current object the id is kEveryObjectId, so the second pass draws only points whose
    // tag yields that id.
    const std::uint16_t currentId = current != nullptr ? current->ObjectId : kEveryObjectId;
    PrintedPointPainter painter(canvas, device, layout, transform, shown, pagePen);
    painter.Run(model, currentId, false);
    painter.Run(model, currentId, true);
}

} // namespace korvane
