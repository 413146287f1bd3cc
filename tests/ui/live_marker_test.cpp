#include <QtTest>

#include "core/view/crosshair.h"
#include "ui/view/qt_canvas.h"

namespace {

const QRgb kBlackPixel = qRgb(0, 0, 0);
const QRgb kWhitePixel = qRgb(255, 255, 255);

// The live position at (200, 150) of a 400 by 300 paint box, error radius 12, course 30
// degrees: the shaft runs from (175, 193) to its tip at (225, 107), the barbs back to (225, 133)
// and (202, 120).
void DrawLiveMarker(QImage& image) {
    QPainter painter(&image);
    korvane::QtCanvas canvas(painter);
    korvane::DrawCrosshair(canvas, {200, 150}, {400, 300}, {0, 0, 400, 300},
                           korvane::LiveMarkerShape{12, 30.0});
}

QImage White() {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int BlackInColumn(const QImage& image, int x, int fromY, int toY) {
    int black = 0;
    for (int y = fromY; y <= toY; ++y) {
        black += image.pixel(x, y) == kBlackPixel ? 1 : 0;
    }
    return black;
}

int BlackInRow(const QImage& image, int y, int fromX, int toX) {
    int black = 0;
    for (int x = fromX; x <= toX; ++x) {
        black += image.pixel(x, y) == kBlackPixel ? 1 : 0;
    }
    return black;
}

bool BlackNear(const QImage& image, QPoint at) {
    for (int y = at.y() - 1; y <= at.y() + 1; ++y) {
        for (int x = at.x() - 1; x <= at.x() + 1; ++x) {
            if (image.pixel(x, y) == kBlackPixel) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The one routine that draws the mouse crosshair and the live GPS position, on the real canvas:
// its pixels where the rules put them, and drawn twice nothing at all.
class LiveMarkerTest : public QObject {
    Q_OBJECT
private slots:
    void theLinesAreTwoPixelsWideOverTheWholePaintBox() {
        QImage image = White();
        DrawLiveMarker(image);
        // Far from the circle and the arrow each line is a band of two pixels.
        QCOMPARE(BlackInColumn(image, 20, 140, 160), 2);
        QCOMPARE(BlackInColumn(image, 390, 140, 160), 2);
        QCOMPARE(BlackInRow(image, 20, 190, 210), 2);
        QCOMPARE(BlackInRow(image, 290, 190, 210), 2);
        QCOMPARE(image.pixel(0, 150), kBlackPixel);
        QCOMPARE(image.pixel(200, 0), kBlackPixel);
    }

    void theCircleHasTheErrorRadius() {
        QImage image = White();
        DrawLiveMarker(image);
        // Down and to the right no line and no arrow come near: along the diagonal the circle
        // is crossed once, 12 pixels out, and the disc is not filled.
        int firstBlack = -1;
        int black = 0;
        for (int step = 2; step <= 20; ++step) {
            if (image.pixel(200 + step, 150 + step) == kBlackPixel) {
                black += 1;
                firstBlack = firstBlack < 0 ? step : firstBlack;
            }
        }
        QVERIFY2(firstBlack >= 7 && firstBlack <= 9, qPrintable(QString::number(firstBlack)));
        QVERIFY(black >= 1 && black <= 3);
        // Left of the vertical line, 12 pixels below the centre: the circle's lowest point.
        QCOMPARE(BlackInColumn(image, 196, 155, 170) >= 1, true);
        QCOMPARE(image.pixel(196, 175), kWhitePixel);
    }

    void theArrowPointsAlongTheCourse() {
        QImage image = White();
        DrawLiveMarker(image);
        // The ends of the shaft and the barbs under the 3-pixel pen (where the lines meet at the
        // tip, not-xor takes back what the next line paints again).
        for (const QPoint end : {QPoint(225, 107), QPoint(225, 133), QPoint(202, 120), QPoint(175, 193)}) {
            QVERIFY2(BlackNear(image, end), qPrintable(QString("%1,%2").arg(end.x()).arg(end.y())));
        }
        // Half way along the shaft behind the centre, three pixels across.
        QCOMPARE(BlackInRow(image, 172, 180, 195), 3);
        // Nothing beyond the tip.
        QCOMPARE(image.pixel(228, 102), kWhitePixel);
    }

    void drawnTwiceItIsGoneAndOnColoursItInverts() {
        QImage image(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
            }
        }
        const QImage before = image;
        DrawLiveMarker(image);
        const QRgb under = before.pixel(20, 150);
        QCOMPARE(image.pixel(20, 150), qRgb(255 - qRed(under), 255 - qGreen(under), 255 - qBlue(under)));
        DrawLiveMarker(image);
        QCOMPARE(image, before);
    }
};

QTEST_MAIN(LiveMarkerTest)
#include "live_marker_test.moc"
