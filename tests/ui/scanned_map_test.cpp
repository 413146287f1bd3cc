// End to end: a scanned UTM sheet with marks drawn at known positions and a GPX file of those
// positions as waypoints, opened together from the command line in the real window. With a
// calibration by four points every waypoint's symbol lands on its mark; with two points the
// turn of the sheet against the meridians puts them off by the tens of metres worked out before.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <ogr_spatialref.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/calibration/calibration_file.h"
#include "core/calibration/map_calibration.h"
#include "core/messages/message_box.h"
#include "core/view/view_transform.h"
#include "ui/shell/btn_form.h"
#include "ui/view/map_area.h"

namespace {

// UTM zone 32 N, one degree east of its central meridian at 48 degrees north: the sheet is
// turned by 0.74 degrees against the meridians. 5 m a pixel, 1000 x 800 pixels.
constexpr double kEast = 572000.0;
constexpr double kNorth = 5322000.0;
constexpr double kMetresPerPixel = 5.0;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;

struct Mark {
    int x; // the pixel whose centre the mark's position is
    int y;
    double lon = 0.0;
    double lat = 0.0;
};

// The four corners first (the reference points), then two marks in between.
std::vector<Mark> Marks() {
    std::vector<Mark> marks{{60, 50}, {940, 60}, {50, 750}, {950, 740}, {500, 400}, {700, 200}};
    OGRSpatialReference utm;
    utm.importFromEPSG(32632);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> toWgs84(
        OGRCreateCoordinateTransformation(&utm, &wgs84));
    for (Mark& mark : marks) {
        double x = kEast + (mark.x + 0.5) * kMetresPerPixel;
        double y = kNorth - (mark.y + 0.5) * kMetresPerPixel;
        toWgs84->Transform(1, &x, &y);
        mark.lon = x;
        mark.lat = y;
    }
    return marks;
}

} // namespace

class ScannedMapTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        marks_ = Marks();
        // The sheet: white with a red square of 7 x 7 pixels around each mark.
        QImage sheet(kWidth, kHeight, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        for (const Mark& mark : marks_) {
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -3; dx <= 3; ++dx) {
                    sheet.setPixel(mark.x + dx, mark.y + dy, qRgb(255, 0, 0));
                }
            }
        }
        QVERIFY(sheet.save(Path("blatt.png"), "PNG"));
        QFile gpx(Path("marken.gpx"));
        QVERIFY(gpx.open(QIODevice::WriteOnly));
        gpx.write("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
                  "xmlns=\"http://www.topografix.com/GPX/1/1\">\n");
        for (std::size_t i = 0; i < marks_.size(); ++i) {
            char line[160];
            std::snprintf(line, sizeof line, "<wpt lat=\"%.10f\" lon=\"%.10f\"><name>M%zu</name></wpt>\n",
                          marks_[i].lat, marks_[i].lon, i + 1);
            gpx.write(line);
        }
        gpx.write("</gpx>\n");
    }

    void fourPointsPutEveryWaypointOnItsMark() {
        Calibrate({0, 1, 2, 3});
        const auto window = Opened();
        const korvane::ViewState& view = window->Core().View();
        QVERIFY(!korvane::IsPerAxis(view));
        const QImage& picture = window->Map()->VisibleImage();
        for (const Mark& mark : marks_) {
            const korvane::PixelPoint at = korvane::MapToPixel(view, mark.lon, mark.lat);
            QVERIFY2(
                std::abs(at.x - mark.x) <= 1 && std::abs(at.y - mark.y) <= 1,
                qPrintable(
                    QStringLiteral("mark %1,%2 drawn at %3,%4").arg(mark.x).arg(mark.y).arg(at.x).arg(at.y)));
            QVERIFY(SymbolNear(picture, at));
        }
    }

    // The two corners top left and bottom right scale each axis on its own. The error at a mark
    // is where that per-axis line puts the mark's position against where the mark is: worked
    // out here from the two points alone, then found on the screen.
    void twoPointsMissTheOtherMarksByTensOfMetres() {
        Calibrate({0, 3});
        const auto window = Opened();
        const korvane::ViewState& view = window->Core().View();
        QVERIFY(korvane::IsPerAxis(view));
        const Mark& first = marks_[0];
        const Mark& second = marks_[3];
        double largest = 0.0;
        for (const Mark& mark : marks_) {
            const double x =
                first.x + (mark.lon - first.lon) / (second.lon - first.lon) * (second.x - first.x);
            const double y =
                first.y + (mark.lat - first.lat) / (second.lat - first.lat) * (second.y - first.y);
            const double missMetres = std::hypot(x - mark.x, y - mark.y) * kMetresPerPixel;
            largest = std::max(largest, missMetres);
            const korvane::PixelPoint at = korvane::MapToPixel(view, mark.lon, mark.lat);
            QVERIFY2(std::abs(at.x - x) <= 1.0 && std::abs(at.y - y) <= 1.0,
                     qPrintable(QStringLiteral("%1,%2 predicted %3,%4").arg(at.x).arg(at.y).arg(x).arg(y)));
            QVERIFY(SymbolNear(window->Map()->VisibleImage(), at));
        }
        // Tens of metres: a turn of 0.74 degrees over the 4.4 km between the corners.
        QVERIFY2(largest > 20.0 && largest < 100.0, qPrintable(QString::number(largest)));
        // The calibration's own residual of the points says nothing of this: two points fit exactly.
        QVERIFY(!window->Core().State().calibration.largestResidual);
    }

private:
    QString Path(const char* name) const { return directory_.filePath(QString::fromLatin1(name)); }

    // The calibration file of the sheet from the marks of these indexes.
    void Calibrate(std::initializer_list<std::size_t> indexes) {
        std::vector<korvane::ControlPoint> points;
        for (const std::size_t i : indexes) {
            points.push_back({double(marks_[i].x), double(marks_[i].y), marks_[i].lon, marks_[i].lat});
        }
        const std::size_t count = points.size();
        const std::optional<korvane::Calibration> nearest = korvane::NearestPerAxisCalibration(points);
        QVERIFY(nearest);
        const std::vector<std::string> noLinks;
        // A calibration file that cannot be written fails the test by what the call returns.
        struct : korvane::MessageBoxes {
            int ShowMessageBox(const korvane::MessageBoxRequest&) override { return korvane::kButtonOk; }
        } noBoxes;
        QVERIFY(korvane::WriteCalibrationFile(Path("blatt.png").toStdString(), *nearest, "WGS 84", noLinks,
                                              count > 2 ? std::span(points)
                                                        : std::span<korvane::ControlPoint>(),
                                              noBoxes));
    }

    // The sheet and the waypoints named on the command line, in a window large enough to show
    // the whole sheet at zoom 1.
    std::unique_ptr<korvane::TBtnForm> Opened() {
        auto window = std::make_unique<korvane::TBtnForm>(
            Path("Korvane.INI").toStdString(), korvane::LocaleInfo{},
            std::vector<std::string>{Path("blatt.png").toStdString(), Path("marken.gpx").toStdString()},
            true);
        window->resize(1300, 1100);
        window->show();
        window->RunStartUp();
        QCoreApplication::processEvents();
        return window;
    }

    // The waypoint symbol (black) stands within three pixels of `at`.
    static bool SymbolNear(const QImage& picture, korvane::PixelPoint at) {
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const QPoint pixel(at.x + dx, at.y + dy);
                if (picture.rect().contains(pixel) && (picture.pixel(pixel) & 0xFFFFFF) == 0) {
                    return true;
                }
            }
        }
        return false;
    }

    QTemporaryDir directory_;
    std::vector<Mark> marks_;
};

QTEST_MAIN(ScannedMapTest)
#include "scanned_map_test.moc"
