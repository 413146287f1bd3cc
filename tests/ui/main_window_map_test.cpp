#include <QtTest>

#include <QTemporaryDir>

#include "core/shell/command_numbers.h"
#include "core/view/grid.h"
#include "core/view/view_transform.h"
#include "loaded_map.h"
#include "ui/view/map_area.h"

using korvane::testing::LoadedMap;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);

} // namespace

// The demo object drawn by the main window with the view's renderer: pixels at the places the
// drawing rules give, not a picture compared as a whole.
class MainWindowMapTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QFile ini(directory_.filePath("Korvane.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Track points shown; labels on white; lines 1 pixel wide.
        ini.write("[SYSTEM]\nTRACKPOINTS=1\nTRANSPARENT=1\nLINEWIDTH=0\n");
        ini.close();
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{}, "", true);
        window_->resize(800, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        LoadedMap::ShowOn(*window_);
    }
    void cleanup() { window_.reset(); }

    void tracksRunBetweenTheirPointsWithCrossesOnThem() {
        const QImage& image = window_->Map()->VisibleImage();
        const QPoint first = Pixel(0);
        const QPoint second = Pixel(1);
        QCOMPARE(first.y(), second.y()); // the first leg runs along one parallel
        const int middle = (first.x() + second.x()) / 2;
        QCOMPARE(image.pixel(middle, first.y()), kRed);
        QCOMPARE(image.pixel(middle, first.y() - 1), kWhite);
        // The thin cross of the second point reaches 2 pixels up and down and covers the line.
        QCOMPARE(image.pixel(second.x(), second.y() - 2), kBlack);
        QCOMPARE(image.pixel(second.x(), second.y() + 2), kBlack);
        QCOMPARE(image.pixel(second.x(), second.y() - 3), kWhite);
        QCOMPARE(image.pixel(second.x() - 2, second.y()), kBlack);
        // No line joins the end of the first segment to the start of the second.
        const QPoint third = Pixel(2);
        const QPoint fourth = Pixel(3);
        QCOMPARE(image.pixel((third.x() + fourth.x()) / 2, (third.y() + fourth.y()) / 2), kWhite);
        const QPoint fifth = Pixel(4);
        QCOMPARE(image.pixel((fourth.x() + fifth.x()) / 2, fourth.y()), kRed);
    }

    void waypointsShowTheirRingAndLabel() {
        const QImage& image = window_->Map()->VisibleImage();
        const QPoint at = Pixel(5);
        // The ring: a white disc (X-4..X+5) with a black dot (X-1..X+2) in it.
        QCOMPARE(image.pixel(at.x() + 1, at.y() + 1), kBlack);
        QCOMPARE(image.pixel(at.x() + 1, at.y() - 2), kWhite);
        QCOMPARE(image.pixel(at.x() + 1, at.y() - 4), kBlack);
        // The label starts 5 pixels right of and below the point, in the object's label colour.
        int labelPixels = 0;
        for (int y = at.y() + 5; y < at.y() + 20; ++y) {
            for (int x = at.x() + 5; x < at.x() + 60; ++x) {
                const QColor color = image.pixelColor(x, y);
                labelPixels += color.blue() > 128 && color.red() < 100 ? 1 : 0;
            }
        }
        QVERIFY2(labelPixels > 20, qPrintable(QString::number(labelPixels)));
        for (int y = at.y() - 10; y < at.y() + 20; ++y) {
            const QColor color = image.pixelColor(at.x() + 4, y);
            QVERIFY(!(color.blue() > 128 && color.red() < 100));
        }
    }

    void theGridLiesOnWholeStepsAndTheCrosshairInvertsWhatItCrosses() {
        const korvane::ViewState& view = window_->Core().View();
        const QPoint first = Pixel(0);
        const QPoint second = Pixel(1);
        const int crossX = (first.x() + second.x()) / 2 + 1;
        const int crossY = first.y() + 40;
        window_->Core().State().ShowCrosshair = true;
        window_->Core().State().CrossPos = {crossX, crossY};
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

        // The crosshair in not-xor: black over white, the inverse of red over the red track.
        QCOMPARE(image.pixel(crossX, crossY - 10), kBlack);
        QCOMPARE(image.pixel(crossX + 30, crossY), kBlack);
        QCOMPARE(image.pixel(crossX, first.y()), qRgb(0, 255, 255));
    }

private:
    QPoint Pixel(int index) const {
        const LoadedMap::Point& point = LoadedMap::kPoints[index];
        const korvane::PixelPoint at = korvane::MapToPixel(window_->Core().View(), point.lon, point.lat);
        const korvane::PixelPoint scroll = window_->Map()->Scroll();
        return {at.x - scroll.x, at.y - scroll.y};
    }

    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

QTEST_MAIN(MainWindowMapTest)
#include "main_window_map_test.moc"
