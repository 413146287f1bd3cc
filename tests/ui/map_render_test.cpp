#include <QtTest>

#include "core/view/map_renderer.h"
#include "core/view/view_transform.h"
#include "ui/view/qt_canvas.h"

using namespace korvane;

namespace {

constexpr TColor kRed = RgbColor(255, 0, 0);

// A small map through the whole paint: a track of two segments, a waypoint with its label, the
// grid and the crosshair, rendered into the visible area at a scroll position.
class Scene {
public:
    Scene() {
        // 100 pixels per degree: x = lon * 100, y = (50 - lat) * 100.
        view.ScaleState = kMapScaled;
        view.MapBox = {0.0, 20.0, 50.0, 40.0};
        view.DegX = 0.01;
        view.DegY = -0.01;
        view.ViewWidth = 2000;
        view.ViewHeight = 1000;
        view.ScaleAtZoom1 = 1234567.0;

        TMapObject track;
        track.ObjectId = 10;
        track.ObjectKind = MapObjectKind::Combined;
        track.LineColor = kRed;
        track.LineWidth = 10;
        track.SymbolNumber = 3;
        track.FontName = "ARIAL";
        track.FontSize = 10;
        track.WaypointColor = RgbColor(0, 0, 255);
        model.ObjectList.SetCurrentObject(&model.ObjectList.AppendObject(track));
        Add('T', 300, 300, 11);
        Add('T', 400, 300, 10);
        Add('T', 400, 380, 10);
        Add('T', 460, 300, 11); // a new segment: no line from the point before
        Add('T', 520, 300, 10);
        Add('W', 330, 460, 11, "ALM");
    }

    void Add(char kind, int x, int y, std::uint16_t tag, const char* ident = "") {
        TGpsPoint point;
        point.Kind = kind;
        point.Ident = ident;
        point.Lon = x / 100.0;
        point.Lat = 50.0 - y / 100.0;
        point.ObjectTag = tag;
        model.AddPoint(point);
    }

    QImage Render(PixelPoint scroll, PixelSize client, MapViewFlags flags,
                  PixelPoint crossPos = kNoCrossPos) {
        QImage image(client.width, client.height, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.translate(-scroll.x, -scroll.y);
        QtCanvas canvas(painter);
        MapOverlays overlays;
        outcome = PaintMap(canvas,
                           MapScene{.model = model,
                                    .view = view,
                                    .flags = flags,
                                    .CrossPos = crossPos,
                                    .scroll = scroll,
                                    .client = client,
                                    .screen = {1280, 1024, 320.0, 256.0}},
                           overlays);
        return image;
    }

    DocumentModel model;
    ViewState view;
    PaintOutcome outcome;
};

MapViewFlags AllShown() {
    MapViewFlags flags;
    flags.TracksShown = true;
    flags.WaypointsShown = true;
    flags.LabelsShown = true;
    return flags;
}

bool IsRed(QRgb pixel) {
    return pixel == qRgb(255, 0, 0);
}

} // namespace

class MapRenderTest : public QObject {
    Q_OBJECT
private slots:
    void tracksMarkersAndSymbolsAreWhereTheRulesPutThem() {
        Scene scene;
        const PixelPoint scroll{250, 250};
        const QImage image = scene.Render(scroll, {400, 300}, AllShown());
        const auto at = [&](int x, int y) { return image.pixel(x - scroll.x, y - scroll.y); };
        QVERIFY(IsRed(at(350, 300)));          // the line between the first two points
        QVERIFY(IsRed(at(400, 340)));          // and down to the third
        QCOMPARE(at(301, 300), qRgb(0, 0, 0)); // thin cross over the line at the first point
        QCOMPARE(at(300, 302), qRgb(0, 0, 0));
        QCOMPARE(at(300, 303), qRgb(255, 255, 255)); // its end pixel left out
        QCOMPARE(at(430, 340), qRgb(255, 255, 255)); // no line into the new segment
        QVERIFY(IsRed(at(500, 300)));                // the second segment
        QCOMPARE(at(330, 460), qRgb(0, 0, 0));       // the waypoint's dot
        QCOMPARE(at(326, 460), qRgb(255, 255, 255)); // is 8 pixels wide from x - 3
        QCOMPARE(at(327, 460), qRgb(0, 0, 0));
        bool label = false; // "ALM" in blue from (335, 465) on
        for (int y = 465; y < 480; ++y) {
            for (int x = 335; x < 360; ++x) {
                label = label || qBlue(at(x, y)) > 150 && qRed(at(x, y)) < 100;
            }
        }
        QVERIFY(label);
        QCOMPARE(scene.outcome.Panel7, std::optional<std::string>("1:1.234.567"));
    }

    void gridAndCrosshair() {
        Scene scene;
        MapViewFlags flags = AllShown();
        flags.GridShown = true;
        flags.ShowCrosshair = true;
        const PixelPoint scroll{250, 250};
        const QImage image = scene.Render(scroll, {400, 300}, flags, {330, 280});
        const auto at = [&](int x, int y) { return image.pixel(x - scroll.x, y - scroll.y); };
        // 30 mm are 120 pixels, 1.2 degrees: a grid line on every whole degree.
        QCOMPARE(at(600, 260), qRgb(0, 0, 0));
        QCOMPARE(at(260, 500), qRgb(0, 0, 0));
        QCOMPARE(at(599, 260), qRgb(255, 255, 255));
        // The crosshair inverts what lies below it.
        QCOMPARE(at(330, 270), qRgb(0, 0, 0));
        QCOMPARE(at(640, 280), qRgb(0, 0, 0));
        QCOMPARE(at(600, 280), qRgb(255, 255, 255)); // over the grid line
        QCOMPARE(at(330, 460), qRgb(255, 255, 255)); // over the black dot
    }

    void scrolledPicturesAgreeWithOneWholePicture() {
        Scene scene;
        MapViewFlags flags = AllShown();
        flags.GridShown = true;
        const QImage whole = scene.Render({0, 0}, {700, 600}, flags);
        for (const PixelPoint scroll : {PixelPoint{290, 290}, PixelPoint{410, 170}, PixelPoint{123, 457}}) {
            const QImage part = scene.Render(scroll, {150, 130}, flags);
            QCOMPARE(part, whole.copy(scroll.x, scroll.y, 150, 130));
        }
    }
};

QTEST_MAIN(MapRenderTest)
#include "map_render_test.moc"
