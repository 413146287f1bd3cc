/*
 * Checks that the map painter DrawPoints, which passes over points that cannot show and joins
 * points on one pixel, gives exactly the picture of EveryPointPainter, a painter that draws every
 * point in list order. GeneratedMap builds a seeded two-object map of 32 000 points once, together
 * with a view fitted to its extent. PaintBoth paints the same scene with both painters into white
 * images, the other object's pass before the current object's. The data rows vary zoom, centre
 * point, hidden crosses and line widths, and the test demands that the two images differ in no
 * pixel at all.
 */
#include <QtTest>

#include <cmath>
#include <optional>
#include <random>

#include "core/base/cp1252.h"
#include "core/base/rounding.h"
#include "core/geodesy/datum_record.h"
#include "core/view/map_renderer.h"
#include "core/view/map_scale.h"
#include "core/view/point_geometry.h"
#include "core/view/view_transform.h"
#include "core/view/zeichnen.h"
#include "ui/view/qt_canvas.h"

using namespace korvane;

namespace {

constexpr PixelSize kClient{640, 400};
constexpr ScreenMeasures kScreen{1280, 1024, 320.0, 256.0};

// The map painted the plain way: every point in list order, the line to it, the cross of the
// point before it again and its own cross, each clipped only by the canvas. The map painter
// must give the same picture while it passes over points that cannot show and joins points
// that fall on one pixel.
class EveryPointPainter {
public:
    // Keeps references only, so the canvas and scene must outlive the painter.
    EveryPointPainter(Canvas& canvas, const MapScene& scene) : canvas_(canvas), scene_(scene) {}

    void Run(std::uint16_t passId, PointPass pass) {
        std::uint16_t previousId = kEveryObjectId;
        for (const TGpsPoint& point : scene_.model.PointList()) {
            const std::uint16_t id = ObjectIdOfTag(point.ObjectTag);
            // The object change is handled before the pass filter, so pen, segment and lone point
            // state follow every object even when its points are not drawn in this pass. The
            // pending lone point of the object before is drawn first, in the old pen.
            if (id != previousId) {
                DrawLonePoint();
                object_ = scene_.model.ObjectList.FindObjectById(id);
                // A point whose object is not in the list ends the whole run.
                if (object_ == nullptr) {
                    return;
                }
                penDown_ = false;
                pen_ =
                    Pen{object_->LineColor, scene_.flags.ShowLineWidths
                                                ? MmToPixels(scene_.screen.PixelsPerMMX(), object_->LineWidth)
                                                : 1};
                previousId = id;
            }
            // The Only pass draws only passId's points, and the Others pass draws every other
            // object's points.
            if ((id == passId) != (pass == PointPass::Only)) {
                continue;
            }
            const auto [x, y] = MapToExactPixel(scene_.view, point.Lon, point.Lat);
            // A point more than 30 000 pixels away is skipped. A skipped track point lifts the pen
            // so no line joins the points around it, while a skipped waypoint leaves the pen as it
            // was.
            if (std::abs(x) > 30000.0 || std::abs(y) > 30000.0) {
                penDown_ = penDown_ && point.Kind != kTrackPointKind;
                continue;
            }
            // Rounding half to even decides which pixel a point at exactly .5 falls on, and the
            // result must match the map painter's.
            const PixelPoint at{static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y))};
            if (point.Kind == kWaypointKind && scene_.flags.WaypointsShown) {
                zeichnen_.DrawPoint(canvas_, at.x, at.y, false, object_->SymbolNumber, point.Marked != 0,
                                    true, scene_.flags.TrackDotsHidden);
                if (scene_.flags.LabelsShown) {
                    canvas_.TextOut({at.x + 5, at.y + 5}, Cp1252ToUtf8(point.Ident.view()),
                                    WaypointLabelFont(*object_), TextAlign::TopLeft,
                                    Brush{kWhite, !scene_.flags.OpaqueLabels});
                }
            } else if (point.Kind == kTrackPointKind && scene_.flags.TracksShown) {
                // A new segment, or a pen lifted by a skipped point, starts fresh. The point waits
                // as lone until a following point joins it by a line, and its cross is drawn
                // meanwhile.
                if (BeginsSegment(point.ObjectTag) || !penDown_) {
                    DrawLonePoint();
                    penDown_ = true;
                    lone_ = {at, point.Marked != 0};
                } else {
                    // After the line, the cross of the point before is drawn again so the line
                    // does not cover it.
                    canvas_.Line(last_.first, at, pen_);
                    lone_.reset();
                    Cross(last_.first, last_.second);
                }
                Cross(at, point.Marked != 0);
                last_ = {at, point.Marked != 0};
            }
        }
        DrawLonePoint();
    }

private:
    void DrawLonePoint() {
        if (lone_) {
            // A lone point gets a line one pixel long from x + 1 to x, so it shows as a dot in the
            // object's pen before its cross is drawn.
            canvas_.Line({lone_->first.x + 1, lone_->first.y}, lone_->first, pen_);
            Cross(lone_->first, lone_->second);
            lone_.reset();
        }
    }
    void Cross(PixelPoint at, bool marked) {
        zeichnen_.DrawPoint(canvas_, at.x, at.y, true, 0, marked, false, scene_.flags.TrackDotsHidden);
    }

    Canvas& canvas_;
    const MapScene& scene_;
    const TZeichnen zeichnen_{};
    const TMapObject* object_ = nullptr;
    Pen pen_;
    bool penDown_ = false;
    std::pair<PixelPoint, bool> last_;
    std::optional<std::pair<PixelPoint, bool>> lone_;
};

// Both objects are Combined with the same line width and font, and differ only in id, line colour
// and symbol.
TMapObject ObjectFields(std::uint16_t id, TColor colour, int symbol) {
    TMapObject fields;
    fields.ObjectId = id;
    fields.ObjectKind = MapObjectKind::Combined;
    fields.LineColor = colour;
    fields.LineWidth = 12;
    fields.SymbolNumber = symbol;
    fields.FontName = "ARIAL";
    fields.FontSize = 8;
    fields.WaypointColor = RgbColor(0, 0, 160);
    return fields;
}

// Two objects of 32 000 points together: wandering tracks that often stand still (runs of
// points on one spot, as a receiver logs at a rest), segments of one point, marked runs and
// single marks, waypoints between the track points, and a few points far off the map.
struct GeneratedMap {
    DocumentModel model;
    ViewState fitted;

    GeneratedMap() {
        model.ObjectList.AppendObject(ObjectFields(10, RgbColor(200, 0, 0), kSymbolRing));
        model.ObjectList.SetCurrentObject(
            &model.ObjectList.AppendObject(ObjectFields(20, RgbColor(0, 120, 0), kSymbolTriangle)));
        // A fixed seed gives the same map on every run, so a failing row can be repeated.
        std::mt19937 random(2024);
        std::uniform_real_distribution<double> turn(-0.4, 0.4);
        std::uniform_int_distribution<int> percent(0, 99);
        double lon = 8.0;
        double lat = 47.5;
        double heading = 0.0;
        for (int i = 0; i < 32000; ++i) {
            const std::uint16_t id = i < 20000 ? 10 : 20;
            TGpsPoint point;
            const int chance = percent(random);
            // Three chances in ten leave the position unchanged, which makes runs of points on one
            // spot. Two in a hundred are waypoints, which do not move either.
            if (chance < 30) {
                // standing still
            } else if (chance < 32) {
                point.Kind = kWaypointKind;
                point.Ident = "W" + std::to_string(i);
            } else {
                heading += turn(random);
                // Chances 32 to 89 take the short step and 90 to 99 the long one. Both are clamped
                // to the extent that the view is fitted to.
                const double step = chance < 90 ? 0.00002 : 0.0004;
                lon = std::clamp(lon + step * std::cos(heading), 7.9, 8.1);
                lat = std::clamp(lat + step * std::sin(heading), 47.45, 47.55);
            }
            // Points 5000, 14973 and 24946 lie at longitude 60, far off the map.
            point.Lon = i % 9973 == 5000 ? 60.0 : lon; // far off: beyond any pixel of the map
            point.Lat = lat;
            // Every 4000th point starts a segment, which includes point 0 and point 20000 where
            // the second object begins. A chance of 99 starts one as well, so segments of one
            // point occur.
            const bool segmentStart = i % 4000 == 0 || chance == 99;
            point.ObjectTag =
                static_cast<std::uint16_t>(id + (segmentStart ? kSegmentStart : kSegmentContinues));
            model.AddPoint(point);
        }
        int index = 0;
        for (TGpsPoint& point : model.PointList()) {
            // Points 0 to 299 of each 5000 form a marked run, and every 97th point is marked on
            // its own.
            const bool inMarkedRun = index % 5000 < 300;
            point.Marked = inMarkedRun || index % 97 == 0 ? 1 : 0;
            ++index;
        }
        MapExtent extent;
        extent.Widen(7.9, 47.45);
        extent.Widen(8.1, 47.55);
        FitToData(fitted, extent, {kClient.width + 32, kClient.height + 32}, kScreen, Wgs84DatumRecord());
        ZoomBy(fitted, 1.0, false);
    }
};

struct Pictures {
    QImage simplified;
    QImage everyPoint;
};

// PointGeometry is refreshed from the model before painting, and both painters get the same scene,
// scroll and flags.
Pictures PaintBoth(const GeneratedMap& map, const ViewState& view, PixelPoint scroll, MapViewFlags flags) {
    PointGeometry points;
    points.Refresh(map.model);
    const MapScene scene{.model = map.model,
                         .points = &points,
                         .view = view,
                         .flags = flags,
                         .scroll = scroll,
                         .client = kClient,
                         .screen = kScreen};
    const auto paint = [&](auto&& drawPoints) {
        QImage image(kClient.width, kClient.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Translating by minus the scroll puts map pixel (scroll.x, scroll.y) at image (0, 0), as
        // the map area does.
        painter.translate(-scroll.x, -scroll.y);
        QtCanvas canvas(painter);
        drawPoints(canvas);
        return image;
    };
    const std::uint16_t current = 20;
    Pictures pictures;
    // Others first, then Only, so the current object (id 20) lies on top in both pictures.
    pictures.simplified = paint([&](Canvas& canvas) {
        DrawPoints(canvas, scene, current, PointPass::Others);
        DrawPoints(canvas, scene, current, PointPass::Only);
    });
    pictures.everyPoint = paint([&](Canvas& canvas) {
        EveryPointPainter(canvas, scene).Run(current, PointPass::Others);
        EveryPointPainter(canvas, scene).Run(current, PointPass::Only);
    });
    return pictures;
}

// Expects both images to be the same size; each pixel that differs counts one.
int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

} // namespace

class MapPointSimplificationTest : public QObject {
    Q_OBJECT
private slots:
    // centre is the index of the point placed in the middle of the visible area. The zoomed rows
    // pick points of both objects: 12000 in object 10, and 18000 and 26000 above and below the
    // change at 20000.
    void paintingFewerPointsLeavesThePictureAsEveryPointPaintsIt_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("centre"); // the point in the middle of the visible area
        QTest::addColumn<bool>("hideDots");
        QTest::addColumn<bool>("lineWidths");
        QTest::newRow("whole map") << 1.0 << 0 << false << false;
        QTest::newRow("whole map, no crosses") << 1.0 << 0 << true << false;
        QTest::newRow("whole map, wide lines") << 1.0 << 0 << false << true;
        QTest::newRow("zoomed in") << 8.0 << 12000 << false << false;
        QTest::newRow("zoomed in, wide lines") << 8.0 << 18000 << false << true;
        QTest::newRow("zoomed in far, no crosses") << 30.0 << 26000 << true << false;
    }
    void paintingFewerPointsLeavesThePictureAsEveryPointPaintsIt() {
        QFETCH(double, zoom);
        QFETCH(int, centre);
        QFETCH(bool, hideDots);
        QFETCH(bool, lineWidths);
        // Static, so the 32 000 points are built once for all rows.
        static const GeneratedMap map;
        ViewState view = map.fitted;
        // Zooming from the fitted view must succeed, or the row would test the wrong scale.
        QVERIFY(ZoomBy(view, zoom, false));
        const TGpsPoint& middle = map.model.PointList().NodeAt(centre)->Item();
        const PixelPoint at = MapToPixel(view, middle.Lon, middle.Lat);
        // The scroll is half a client size up and left of the chosen point, which puts that point
        // in the middle of the picture.
        const PixelPoint scroll{at.x - kClient.width / 2, at.y - kClient.height / 2};
        MapViewFlags flags;
        flags.TracksShown = flags.WaypointsShown = flags.LabelsShown = true;
        flags.TrackDotsHidden = hideDots;
        flags.ShowLineWidths = lineWidths;
        const Pictures pictures = PaintBoth(map, view, scroll, flags);
        // The picture has much on it, or the comparison would prove little.
        QImage white(kClient.width, kClient.height, QImage::Format_RGB32);
        white.fill(Qt::white);
        // More than 1000 non-white pixels in the reference picture make sure the rows compare a
        // busy picture.
        QVERIFY(DifferingPixels(pictures.everyPoint, white) > 1000);
        QCOMPARE(DifferingPixels(pictures.simplified, pictures.everyPoint), 0);
    }
};

QTEST_MAIN(MapPointSimplificationTest)
#include "map_point_simplification_test.moc"
