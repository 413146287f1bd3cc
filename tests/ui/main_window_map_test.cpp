#include <QtTest>

#include <QScrollBar>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include "core/base/command_numbers.h"
#include "core/view/grid.h"
#include "core/view/view_transform.h"
#include "ui/shell/btn_form.h"
#include "ui/view/map_area.h"

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);

bool AnyInSquare(const QImage& image, QPoint centre, int radius, QRgb color) {
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (image.valid(x, y) && image.pixel(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

// The label text is drawn smoothed: its pixels are shades of its blue.
bool LabelColored(const QColor& color) {
    return color.blue() > 128 && color.red() < 100 && color.green() < 100;
}

} // namespace

// The demo file opened from the command line and drawn by the main window: pixels at the
// places the drawing rules give, not a picture compared as a whole.
class MainWindowMapTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QFile ini(directory_.filePath("Korvane.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Track points shown, lines 1 pixel wide in red, waypoints as rings with blue labels
        // on white.
        ini.write("[SYSTEM]\nTRACKPOINTS=1\nTRANSPARENT=1\nLINEWIDTH=0\n"
                  "[LINESTYLES]\n1=255 0 0 10\n[WAYPOINTSTYLES]\n1=1 ARIAL,,8,16711680,\n");
        ini.close();
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{},
                                                      KORVANE_SOURCE_DIR "/examples/demo.grm", true);
        window_->resize(800, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->RunStartUp();
        QCOMPARE(window_->Core().Model().ObjectList.Count(), 1);
    }
    void cleanup() { window_.reset(); }

    void theDemoHasTwoSegmentsAndFiveWaypoints() {
        int segments = 0;
        int waypoints = 0;
        for (const korvane::TGpsPoint& point : window_->Core().Model().PointList()) {
            waypoints += point.Kind == korvane::kWaypointKind ? 1 : 0;
            segments += point.Kind == korvane::kTrackPointKind && point.ObjectTag % 2 == 1 ? 1 : 0;
        }
        QCOMPARE(segments, 2);
        QCOMPARE(waypoints, 5);
        QCOMPARE(window_->Core().View().ScaleState, korvane::kMapScaled);
    }

    void tracksRunBetweenTheirPointsWithCrossesOnThem() {
        const QImage& image = window_->Map()->VisibleImage();
        const std::vector<Drawn> track = Points(korvane::kTrackPointKind);
        int lines = 0;
        for (std::size_t index = 1; index < track.size(); ++index) {
            const Drawn& from = track[index - 1];
            const Drawn& to = track[index];
            if (to.segmentStart || (to.at - from.at).manhattanLength() < 12) {
                continue;
            }
            const QPoint middle = (from.at + to.at) / 2;
            if (UnderWaypoint(middle)) {
                continue; // a waypoint's symbol or label box covers it
            }
            QVERIFY2(AnyInSquare(image, middle, 1, kRed), qPrintable(QString("line %1").arg(index)));
            ++lines;
        }
        QVERIFY(lines > 30);
        // Each track point carries a thin black cross reaching 2 pixels from it, drawn over
        // its lines; the pixel beyond stays as it was.
        int crosses = 0;
        for (const Drawn& point : track) {
            if (!Alone(point, track) || UnderWaypoint(point.at)) {
                continue;
            }
            ++crosses;
            for (const QPoint arm : {QPoint(0, -2), QPoint(0, 2), QPoint(-2, 0), QPoint(2, 0)}) {
                QCOMPARE(image.pixel(point.at + arm), kBlack);
            }
            QVERIFY(image.pixel(point.at + QPoint(0, -3)) != kBlack);
        }
        QVERIFY(crosses > 10);
    }

    void waypointsShowTheirRingAndLabel() {
        const QImage& image = window_->Map()->VisibleImage();
        for (const Drawn& point : Points(korvane::kWaypointKind)) {
            const QPoint at = point.at;
            // The ring: a white disc (X-4..X+5) with a black dot (X-1..X+2) in it.
            QCOMPARE(image.pixel(at + QPoint(1, 1)), kBlack);
            QCOMPARE(image.pixel(at + QPoint(1, -2)), kWhite);
            QCOMPARE(image.pixel(at + QPoint(1, -4)), kBlack);
            // The label's first letter starts 5 pixels right of and below the point.
            int labelPixels = 0;
            for (int y = at.y() + 5; y < at.y() + 18; ++y) {
                for (int x = at.x() + 5; x < at.x() + 12; ++x) {
                    labelPixels += LabelColored(image.pixelColor(x, y)) ? 1 : 0;
                }
            }
            QVERIFY2(labelPixels > 3, qPrintable(QString::number(labelPixels)));
            for (int y = at.y() - 12; y < at.y() + 18; ++y) {
                QVERIFY(!LabelColored(image.pixelColor(at.x() + 3, y)));
            }
        }
    }

    void theGridLiesOnWholeStepsAndTheCrosshairInvertsWhatItCrosses() {
        const korvane::ViewState& view = window_->Core().View();
        const std::vector<Drawn> track = Points(korvane::kTrackPointKind);
        // Through the middle of a line that runs more across than down.
        QPoint cross;
        for (std::size_t index = 1; index < track.size() && cross.isNull(); ++index) {
            const QPoint step = track[index].at - track[index - 1].at;
            if (!track[index].segmentStart && std::abs(step.x()) > 20 && std::abs(step.y()) < 4) {
                cross = track[index - 1].at + QPoint(step.x() / 2, 0);
            }
        }
        QVERIFY(!cross.isNull());
        window_->Core().State().ShowCrosshair = true;
        window_->Core().State().CrossPos = {cross.x() + window_->Map()->Scroll().x, 5};
        window_->RunCommand(korvane::kCmdGrid);
        const QImage& image = window_->Map()->VisibleImage();

        // The first meridian on a whole grid step east of the map's left edge.
        const double left = korvane::PixelToMap(view, 0, 0).lon;
        const int pixelsIn30MM = window_->Core().Screen().PixelsIn30MM();
        const int step = korvane::GridStep(korvane::PixelToMap(view, pixelsIn30MM, 0).lon - left);
        long long seconds = static_cast<long long>(left * 3600) / step * step;
        if (seconds / 3600.0 < left) {
            seconds += step;
        }
        const int meridian = korvane::MapToPixel(view, seconds / 3600.0, 0).x;
        const int bottom = image.height() - 2;
        QCOMPARE(image.pixel(meridian, bottom), kBlack);
        QCOMPARE(image.pixel(meridian - 1, bottom), kWhite);

        // The crosshair in not-xor: black over white, and over the red track its inverse.
        QCOMPARE(image.pixel(cross.x(), bottom), kBlack);
        QCOMPARE(image.pixel(cross.x() + 30, 5), kBlack);
        QVERIFY(AnyInSquare(image, cross, 1, qRgb(0, 255, 255)));
    }

    // A resized window fits the plot to the map area as it is after the layout, not as it was
    // before: fitting once more changes nothing, and the paint box is exactly the new client
    // area, with nothing to scroll.
    void aResizedWindowFitsThePlotToTheNewMapArea() {
        korvane::Haupt& haupt = window_->Core();
        for (const QSize size : {QSize(640, 480), QSize(900, 700), QSize(500, 420)}) {
            window_->resize(size);
            QCoreApplication::processEvents();
            const korvane::ViewState fitted = haupt.View();
            haupt.FitViewToData();
            QCOMPARE(fitted.ViewWidth, haupt.View().ViewWidth);
            QCOMPARE(fitted.ViewHeight, haupt.View().ViewHeight);
            QCOMPARE(fitted.DegX, haupt.View().DegX);
            QCOMPARE(window_->Map()->PaintBoxSize(), window_->Map()->ClientSize());
            QCOMPARE(window_->Map()->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(window_->Map()->verticalScrollBar()->maximum(), 0);
        }
    }

    // Showing and hiding the rulers changes the map area but keeps the scale; the view grows
    // to the area the rulers leave.
    void theRulersLeaveTheScaleAsItIs() {
        window_->Map()->VisibleImage(); // the scale is the last paint's
        const double scale = window_->Core().View().ScaleNumber;
        const bool shown = window_->Core().State().rulersShown;
        for (int toggle = 0; toggle < 2; ++toggle) {
            window_->RunCommand(korvane::kCmdRulers);
            QCoreApplication::processEvents();
            window_->Map()->VisibleImage();
            QCOMPARE(window_->Core().View().ScaleNumber, scale);
            const korvane::PixelSize client = window_->Map()->ClientSize();
            QVERIFY(window_->Core().View().ViewWidth >= client.width);
            QVERIFY(window_->Core().View().ViewHeight >= client.height);
        }
        QCOMPARE(window_->Core().State().rulersShown, shown);
    }

private:
    struct Drawn {
        QPoint at; // in the visible image
        bool segmentStart;
    };

    std::vector<Drawn> Points(char kind) const {
        std::vector<Drawn> points;
        const korvane::PixelPoint scroll = window_->Map()->Scroll();
        for (const korvane::TGpsPoint& point : window_->Core().Model().PointList()) {
            if (point.Kind == kind) {
                const korvane::PixelPoint at =
                    korvane::MapToPixel(window_->Core().View(), point.Lon, point.Lat);
                points.push_back({QPoint(at.x - scroll.x, at.y - scroll.y), point.ObjectTag % 2 == 1});
            }
        }
        return points;
    }

    // Whether a waypoint's symbol or its label (on white, some 60 by 15 pixels) lies over the
    // pixel.
    bool UnderWaypoint(QPoint pixel) const {
        for (const Drawn& waypoint : Points(korvane::kWaypointKind)) {
            const QPoint offset = pixel - waypoint.at;
            if (offset.x() >= -8 && offset.x() <= 70 && offset.y() >= -8 && offset.y() <= 22) {
                return true;
            }
        }
        return false;
    }

    // No other point, track point or waypoint, within 10 pixels.
    bool Alone(const Drawn& point, const std::vector<Drawn>& track) const {
        for (const std::vector<Drawn>& others : {track, Points(korvane::kWaypointKind)}) {
            for (const Drawn& other : others) {
                const QPoint distance = other.at - point.at;
                if (distance != QPoint() && std::abs(distance.x()) <= 10 && std::abs(distance.y()) <= 10) {
                    return false;
                }
            }
        }
        return true;
    }

    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

QTEST_MAIN(MainWindowMapTest)
#include "main_window_map_test.moc"
