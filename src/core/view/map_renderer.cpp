#include "core/view/map_renderer.h"

#include <algorithm>
#include <cmath>

#include "core/base/cp1252.h"
#include "core/base/number_format.h"
#include "core/base/rounding.h"
#include "core/view/grid.h"
#include "core/view/map_area_geometry.h"
#include "core/view/map_scale.h"
#include "core/view/point_geometry.h"
#include "core/view/tool_mode.h"
#include "core/view/view_transform.h"
#include "core/view/zeichnen.h"

namespace korvane {

namespace {

// Points whose pixel lies beyond this are not drawn at all.
constexpr double kPixelLimit = 30000.0;
// Waypoints are drawn only this close to the visible area.
constexpr int kWaypointMargin = 100;

bool WithinPixelLimit(double x, double y) {
    return x >= -kPixelLimit && x <= kPixelLimit && y >= -kPixelLimit && y <= kPixelLimit;
}

// RoundHalfEven for a coordinate within the pixel limit, without its calls into the maths
// library: a paint rounds two million of them.
int RoundPixel(double value) {
    int whole = static_cast<int>(value);
    if (whole > value) {
        --whole;
    }
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) {
        ++whole;
    }
    return whole;
}

PixelPoint PixelWithinLimit(double x, double y) {
    return {RoundPixel(x), RoundPixel(y)};
}

PixelRect Widened(const PixelRect& box, int by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// The box a line with a pen of `width` may paint in.
PixelRect LineReach(PixelPoint from, PixelPoint to, int width) {
    return Widened({std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                    std::max(from.y, to.y) + 1},
                   width);
}

// One pass of DrawPoints over the copy of the points: the pen, the last point of the line being
// drawn and a segment start that has no line yet. Everything it draws outside the visible area
// (and a little around it) is skipped, which gives the same picture as drawing it clipped; a
// run of points whose box lies off screen is passed over whole.
//
// The picture is that of drawing every point in turn: the line to it, the cross of the point
// before it again (the line ran over it) and its own cross. Two shortcuts leave that picture as
// it is. A point's cross is drawn when the line has moved on from it, not also before: nothing
// but that line lies between the two drawings. And a point that falls on the pixel of the point
// before it adds no line; its cross joins the one waiting there (when that one is no bolder),
// so a thousand points on one pixel cost one cross.
class PointPainter {
public:
    PointPainter(Canvas& canvas, const MapScene& scene)
        : canvas_(canvas), scene_(scene), view_(scene.view), flags_(scene.flags),
          visible_(scene.VisibleArea()), painted_(scene.PaintedArea()),
          markerArea_(Widened(painted_, kMarkerReach)), pixelsPerMMX_(scene.screen.PixelsPerMMX()) {}

    void Run(const PointGeometry& geometry, std::uint16_t passId, PointPass pass) {
        geometry_ = &geometry;
        const std::span<const GeometryPoint> points = geometry.Points();
        std::uint16_t previousId = kEveryObjectId;
        for (const PointRun& run : geometry.Runs()) {
            if (run.objectId != previousId) {
                EndLine();
                const TMapObject* object = scene_.model.ObjectList.FindObjectById(run.objectId);
                if (object == nullptr) {
                    return;
                }
                StartObject(*object);
                previousId = run.objectId;
            }
            if ((run.objectId == passId) != (pass == PointPass::Only)) {
                continue;
            }
            const std::span<const GeometryPoint> runPoints = points.subspan(run.first, run.end - run.first);
            if (run.Kind == kTrackPointKind && flags_.TracksShown) {
                DrawTrackRun(run, runPoints);
            } else if (run.Kind == kWaypointKind && flags_.WaypointsShown &&
                       RunReaches(run, visible_, kWaypointMargin + 1)) {
                for (const GeometryPoint& point : runPoints) {
                    DrawWaypoint(point);
                }
            }
        }
        EndLine();
    }

private:
    struct LinePoint {
        PixelPoint at;
        bool marked = false;
    };

    void StartObject(const TMapObject& object) {
        object_ = &object;
        penDown_ = false;
        trackPen_ =
            Pen{object.LineColor, flags_.ShowLineWidths ? MmToPixels(pixelsPerMMX_, object.LineWidth) : 1,
                PenMode::Copy};
        labelFont_.reset();
    }

    // Whether anything drawn for the run's points, `reach` pixels around them, can show.
    bool RunReaches(const PointRun& run, const PixelRect& area, int reach) const {
        double left = 0.0;
        double right = 0.0;
        double top = 0.0;
        double bottom = 0.0;
        bool first = true;
        for (const double lon : {run.west, run.east}) {
            for (const double lat : {run.south, run.north}) {
                const auto [x, y] = MapToExactPixel(view_, lon, lat);
                left = first ? x : std::min(left, x);
                right = first ? x : std::max(right, x);
                top = first ? y : std::min(top, y);
                bottom = first ? y : std::max(bottom, y);
                first = false;
            }
        }
        // One pixel more for the rounding of each point.
        return left - reach - 1 < area.right && right + reach + 1 >= area.left &&
               top - reach - 1 < area.bottom && bottom + reach + 1 >= area.top;
    }

    void DrawTrackRun(const PointRun& run, std::span<const GeometryPoint> points) {
        // The line to the run's first point comes from outside the run, so that point is always
        // drawn; the rest only when the run can show.
        DrawTrackPoint(points.front());
        const std::span<const GeometryPoint> rest = points.subspan(1);
        if (rest.empty()) {
            return;
        }
        if (RunReaches(run, painted_, std::max(trackPen_.width, kMarkerReach) + 2)) {
            for (const GeometryPoint& point : rest) {
                DrawTrackPoint(point);
            }
            return;
        }
        // Nothing of the rest shows: only where the line stands after it matters.
        const GeometryPoint& last = rest.back();
        const auto [x, y] = MapToExactPixel(view_, last.lon, last.lat);
        lonePoint_.reset();
        markerPending_ = false;
        penDown_ = WithinPixelLimit(x, y);
        if (penDown_) {
            last_ = {PixelWithinLimit(x, y), last.marked};
        }
    }

    void DrawTrackPoint(const GeometryPoint& point) {
        const auto [x, y] = MapToExactPixel(view_, point.lon, point.lat);
        if (!WithinPixelLimit(x, y)) {
            penDown_ = false;
            return;
        }
        const LinePoint current{PixelWithinLimit(x, y), point.marked};
        if (BeginsSegment(point.ObjectTag) || !penDown_) {
            EndLine();
            penDown_ = true;
            lonePoint_ = current;
        } else if (markerPending_ && current.at == last_.at && (current.marked || !last_.marked)) {
            lonePoint_.reset();
        } else {
            DrawLine(last_.at, current.at, trackPen_);
            lonePoint_.reset();
            // The line has run over the last point's cross; draw it again on top.
            DrawTrackMarker(last_);
        }
        last_ = current;
        markerPending_ = true;
    }

    void DrawWaypoint(const GeometryPoint& point) {
        const auto [x, y] = MapToExactPixel(view_, point.lon, point.lat);
        if (!WithinPixelLimit(x, y)) {
            return;
        }
        const int X = static_cast<int>(RoundHalfEven(x));
        const int Y = static_cast<int>(RoundHalfEven(y));
        const bool nearVisibleArea =
            X > visible_.left - kWaypointMargin && X < visible_.right + kWaypointMargin &&
            Y > visible_.top - kWaypointMargin && Y < visible_.bottom + kWaypointMargin;
        if (!nearVisibleArea) {
            return;
        }
        DrawPendingMarker();
        zeichnen_.DrawPoint(canvas_, X, Y, false, object_->SymbolNumber, point.marked, true,
                            flags_.TrackDotsHidden);
        if (flags_.LabelsShown) {
            if (!labelFont_) {
                labelFont_ = WaypointLabelFont(*object_);
            }
            const Brush background{kWhite, !flags_.OpaqueLabels};
            canvas_.TextOut({X + 5, Y + 5}, Cp1252ToUtf8(geometry_->Ident(point)), *labelFont_,
                            TextAlign::TopLeft, background);
        }
    }

    // The cross of the last point, when the line has not yet moved on from it.
    void DrawPendingMarker() {
        if (markerPending_) {
            DrawTrackMarker(last_);
            markerPending_ = false;
        }
    }

    // What ends a line: its last cross, and a segment start with no line after it, which shows
    // as a one-pixel stroke with its cross.
    void EndLine() {
        DrawPendingMarker();
        if (!lonePoint_) {
            return;
        }
        const PixelPoint at = lonePoint_->at;
        DrawLine({at.x + 1, at.y}, at, trackPen_);
        DrawTrackMarker(*lonePoint_);
        lonePoint_.reset();
    }

    // A line from a pixel to itself paints nothing.
    void DrawLine(PixelPoint from, PixelPoint to, const Pen& pen) {
        if (from != to && LineReach(from, to, pen.width).Intersects(painted_)) {
            canvas_.Line(from, to, pen);
        }
    }

    void DrawTrackMarker(const LinePoint& point) {
        if (point.at.x >= markerArea_.left && point.at.x < markerArea_.right &&
            point.at.y >= markerArea_.top && point.at.y < markerArea_.bottom) {
            zeichnen_.DrawPoint(canvas_, point.at.x, point.at.y, true, 0, point.marked, false,
                                flags_.TrackDotsHidden);
        }
    }

    Canvas& canvas_;
    const MapScene& scene_;
    const ViewState& view_;
    const MapViewFlags& flags_;
    // Waypoints are drawn by where they stand in the visible area, as their labels may reach
    // far; lines and crosses only where they touch the part painted.
    const PixelRect visible_;
    const PixelRect painted_;
    const PixelRect markerArea_;
    const double pixelsPerMMX_;
    const TZeichnen zeichnen_{};

    const PointGeometry* geometry_ = nullptr;
    const TMapObject* object_ = nullptr;
    Pen trackPen_;
    std::optional<FontSpec> labelFont_;
    bool penDown_ = false;
    LinePoint last_;
    bool markerPending_ = false; // the cross of last_ is still to be drawn
    std::optional<LinePoint> lonePoint_;
};

std::uint16_t CurrentObjectId(const DocumentModel& model) {
    const TMapObject* current = model.ObjectList.CurrentObject();
    return current != nullptr ? current->ObjectId : kEveryObjectId;
}

std::int16_t DefaultAltitudeFrom(const TGpsPoint& last) {
    return last.Alt == kMissingAltitude ? std::int16_t{0} : last.Alt;
}

} // namespace

FontSpec WaypointLabelFont(const TMapObject& object) {
    return {object.FontName.str(), object.FontSize, FontUnit::Points, object.FontStyle, object.WaypointColor};
}

PixelSize MapScene::PaintBox() const {
    return PaintBoxSize(view, client);
}

std::string ScaleText(double scaleNumber, const std::string& thousandsSeparator,
                      std::optional<double> residualMetres) {
    std::string text = "1:" + FormatPattern(scaleNumber, "#,###,###,###", thousandsSeparator);
    if (residualMetres) {
        text += "  ±" + FormatFixed(*residualMetres, 1) + " m";
    }
    return text;
}

std::optional<std::int16_t> DrawPoints(Canvas& canvas, const MapScene& scene, std::uint16_t objectId,
                                       PointPass pass) {
    if (scene.points != nullptr) {
        PointPainter(canvas, scene).Run(*scene.points, objectId, pass);
    } else {
        PointGeometry points;
        points.Refresh(scene.model);
        PointPainter(canvas, scene).Run(points, objectId, pass);
    }
    const auto* last = scene.model.PointList().Tail();
    if (pass == PointPass::Only && last != nullptr) {
        return DefaultAltitudeFrom(last->Item());
    }
    return std::nullopt;
}

void DrawObjects(Canvas& canvas, const MapScene& scene, PaintOutcome& outcome) {
    const std::uint16_t current = CurrentObjectId(scene.model);
    DrawPoints(canvas, scene, current, PointPass::Others);
    outcome.defaultAltitude = DrawPoints(canvas, scene, current, PointPass::Only);
    const bool scaled = scene.view.ScaleState == kMapScaled;
    if (scene.flags.GridShown && scaled) {
        DrawGrid(canvas, scene.view, scene.PaintBox(), scene.VisibleArea(), scene.screen.PixelsIn30MM());
    }
    if (scene.flags.RulersShown && scaled) {
        outcome.rulers =
            ComputeRulerSettings(scene.view, scene.scroll, scene.client, scene.screen.PixelsIn30MM());
    }
}

void DrawGridOverPicture(Canvas& canvas, const MapScene& scene) {
    if (scene.flags.ShowCrosshair) {
        DrawCrosshair(canvas, scene.CrossPos, scene.PaintBox(), scene.VisibleArea());
    }
    DrawGrid(canvas, scene.view, scene.PaintBox(), scene.VisibleArea(), scene.screen.PixelsIn30MM());
    if (scene.flags.ShowCrosshair) {
        DrawCrosshair(canvas, scene.CrossPos, scene.PaintBox(), scene.VisibleArea());
    }
}

namespace {

// The bitmap map is stretched over the zoomed map, (0, 0) to the zoom times its size at zoom 1.
// Only the bitmap's pixels under the visible area are scaled, widened to whole pixels, so a
// large map costs what the window shows rather than what the map holds.
void DrawVisibleBitmap(Canvas& canvas, const MapScene& scene, const BitmapView& bitmap) {
    const int width = static_cast<int>(RoundHalfEven(scene.view.ZoomFactor * scene.view.BaseWidth));
    const int height = static_cast<int>(RoundHalfEven(scene.view.ZoomFactor * scene.view.BaseHeight));
    if (width <= 0 || height <= 0 || bitmap.width <= 0 || bitmap.height <= 0) {
        return;
    }
    const double scaleX = static_cast<double>(width) / bitmap.width;
    const double scaleY = static_cast<double>(height) / bitmap.height;
    const PixelRect visible = scene.VisibleArea();
    const auto firstPixel = [](int edge, double scale, int count) {
        return std::clamp(static_cast<int>(std::floor(edge / scale)), 0, count);
    };
    const auto endPixel = [](int edge, double scale, int count) {
        return std::clamp(static_cast<int>(std::ceil(edge / scale)), 0, count);
    };
    const PixelRect source{
        firstPixel(visible.left, scaleX, bitmap.width), firstPixel(visible.top, scaleY, bitmap.height),
        endPixel(visible.right, scaleX, bitmap.width), endPixel(visible.bottom, scaleY, bitmap.height)};
    if (source.Empty()) {
        return;
    }
    const auto scaled = [](int pixel, double scale) {
        return static_cast<int>(RoundHalfEven(pixel * scale));
    };
    const PixelRect target{scaled(source.left, scaleX), scaled(source.top, scaleY),
                           scaled(source.right, scaleX), scaled(source.bottom, scaleY)};
    canvas.StretchBitmap(target, bitmap, source);
}

} // namespace

PaintOutcome PaintMap(Canvas& canvas, const MapScene& scene, const MapOverlays& overlays) {
    const ViewState& view = scene.view;
    PaintOutcome outcome;
    outcome.ScaleNumber = CurrentScaleNumber(view);

    if (scene.part) {
        canvas.SetClipRect(scene.PaintedArea());
    }
    // The paint box and the scroll box behind it are both white: the whole visible area starts
    // white.
    canvas.FillRect(scene.VisibleArea(), kWhite);
    if (scene.bitmapNamed && scene.bitmap) {
        DrawVisibleBitmap(canvas, scene, *scene.bitmap);
    }
    DrawObjects(canvas, scene, outcome);
    if (scene.ToolMode != kToolMeasuring && !scene.pathInProgress && view.ScaleState == kMapScaled) {
        outcome.Panel7 = ScaleText(outcome.ScaleNumber, scene.thousandsSeparator, scene.calibrationResidual);
    }
    if (scene.flags.ShowCrosshair) {
        DrawCrosshair(canvas, scene.CrossPos, scene.PaintBox(), scene.VisibleArea());
    }
    if (scene.realTimeRunning) {
        for (MapFigure* live : {overlays.livePath, overlays.livePosition}) {
            if (live != nullptr) {
                live->Repaint(canvas);
            }
        }
    }
    // The measuring legs stay while zooming; the path stays while zooming or setting points.
    const int tool = scene.ToolMode;
    const auto keepOrForget = [&canvas](MapFigure* figure, bool keep) {
        if (figure == nullptr) {
            return;
        }
        if (keep) {
            figure->Repaint(canvas);
        } else {
            figure->Forget();
        }
    };
    keepOrForget(overlays.measuring,
                 (tool >= kToolZoomArea && tool <= kToolZoomOut) || tool == kToolMeasuring);
    keepOrForget(overlays.path, tool >= kToolSetPoints && tool <= kToolZoomOut);
    for (MapFigure* figure : {overlays.rubberBand, overlays.profileCursor}) {
        if (figure != nullptr) {
            figure->Repaint(canvas);
        }
    }
    return outcome;
}

} // namespace korvane
