/*
 * Renders the TFarbPa colour grid to an image, checks it pixel by pixel, then drives it with the
 * mouse and keys. The grid lays out sixteen colour cells, with an optional sunken frame around
 * each. It draws markers in the foreground and background cells and an outline on the selected
 * cell. In the default 100 by 100 size, the tests find cell index at column index % 4 and row
 * index / 4, in 25-pixel steps. Mouse buttons and keys set the foreground, background and
 * selection and report through OnChange, OnClick and ForegroundPicked, and an ordering resizes the
 * control to whole cells.
 */
#include <QtTest>

#include <QImage>

#include "ui/controls/farb_pa.h"
#include "ui/view/qt_canvas.h"

using namespace korvane;

namespace {

// Fills the image with a known colour first, so any pixel the control leaves unpainted holds that
// colour instead of uninitialised image memory.
QImage Painted(TFarbPa& grid) {
    QImage image(grid.size(), QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    grid.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The pixels of a cell inside its frame that are not the cell's colour, as a bounding box.
QRect OtherPixels(const QImage& image, const QRect& inside, QRgb cell) {
    QRect box;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) != cell) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

class FarbPaTest : public QObject {
    Q_OBJECT
private slots:
    void cellsFramesAndMarkersPixelForPixel() {
        TFarbPa grid;
        // Background 15 and the default foreground 0 give the two marker cells, and selection 6
        // adds the outline.
        grid.SetBackgroundIndex(15);
        grid.SetSelection(6);
        QCOMPARE(grid.size(), QSize(100, 100));
        const QImage image = Painted(grid);
        for (int index = 0; index < 16; ++index) {
            // For index 6 this is column 2, row 1: the cell from (50, 25) to (74, 49).
            const QRect cell((index % 4) * 25, (index / 4) * 25, 25, 25);
            const QRgb color = ToQRgb(ColourGrid::CellColor(index));
            const QString where = QString("cell %1").arg(index);
            // The sunken frame: shadow at the top and left, white at the bottom and right.
            QVERIFY2(image.pixel(cell.left() + 5, cell.top()) == qRgb(128, 128, 128), qPrintable(where));
            QVERIFY2(image.pixel(cell.left(), cell.top() + 5) == qRgb(128, 128, 128), qPrintable(where));
            QVERIFY2(image.pixel(cell.left() + 5, cell.bottom()) == qRgb(255, 255, 255), qPrintable(where));
            QVERIFY2(image.pixel(cell.right(), cell.top() + 5) == qRgb(255, 255, 255), qPrintable(where));
            // Only the one-pixel frame is excluded, so anything else drawn inside the cell shows
            // up in OtherPixels.
            const QRect inside = cell.adjusted(1, 1, -1, -1);
            const QRect other = OtherPixels(image, inside, color);
            if (index == 0 || index == 15) {
                // The marker, centred, in the contrasting colour: its darkest (lightest) pixels
                // are exactly that colour.
                QVERIFY2(!other.isEmpty(), qPrintable(where));
                QVERIFY2(std::abs(other.center().x() - cell.center().x()) <= 2, qPrintable(where));
                QVERIFY2(std::abs(other.center().y() - cell.center().y()) <= 2, qPrintable(where));
                // Cell 0 gets a white marker and cell 15 a black one; one pixel of exactly that
                // colour anywhere in the box is enough.
                const QRgb marker = index == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                bool found = false;
                for (int y = other.top(); y <= other.bottom(); ++y) {
                    for (int x = other.left(); x <= other.right(); ++x) {
                        found = found || image.pixel(x, y) == marker;
                    }
                }
                QVERIFY2(found, qPrintable(where));
            } else if (index == 6) {
                // The selection outline, 2 pixels inside the cell, in the marker colour (red on teal).
                QCOMPARE(other, cell.adjusted(2, 2, -2, -2));
                // The outline is one pixel wide: column 2 of the cell is red, and column 3 is
                // already the cell colour.
                QCOMPARE(image.pixel(cell.left() + 2, cell.top() + 10), qRgb(255, 0, 0));
                QCOMPARE(image.pixel(cell.left() + 3, cell.top() + 10), color);
            } else {
                // Every other cell is a plain fill inside its frame.
                QVERIFY2(other.isEmpty(), qPrintable(where));
            }
        }
    }

    void theOnlyMarkerOfADisabledBackgroundIsVg() {
        TFarbPa grid;
        // Without Ctl3D no frame is drawn, so each whole 25 by 25 cell must be its own colour. The
        // one exception is cell 5, which is both foreground and selection; the disabled background
        // draws nothing in its cell.
        grid.SetCtl3D(false);
        grid.SetBackgroundEnabled(false);
        grid.SetForegroundIndex(5);
        grid.SetSelection(5);
        const QImage image = Painted(grid);
        for (int index = 0; index < 16; ++index) {
            const QRect cell((index % 4) * 25, (index / 4) * 25, 25, 25);
            const QRect other = OtherPixels(image, cell, ToQRgb(ColourGrid::CellColor(index)));
            QVERIFY2(other.isEmpty() == (index != 5), qPrintable(QString("cell %1").arg(index)));
        }
    }

    void theMouseAndTheKeysPickAndReportTheirChange() {
        TFarbPa grid;
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy changes(&grid, &TFarbPa::OnChange);
        QSignalSpy clicks(&grid, &TFarbPa::OnClick);

        // Cells are found by integer division: x 60 / 25 gives column 2 and y 35 / 25 gives row 1,
        // so the index is 1 * 4 + 2 = 6. The right button sets the background and moves the
        // selection there, and it takes the focus that the later key presses need.
        QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(60, 35)); // cell 6
        QCOMPARE(grid.BackgroundIndex(), 6);
        QCOMPARE(grid.Selection(), 6);
        QVERIFY(grid.hasFocus());
        QCOMPARE(changes.size(), 1);
        // The left button sets the foreground. Only this click counts for OnClick, while both
        // clicks count as changes.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(90, 90)); // cell 15
        QCOMPARE(grid.ForegroundIndex(), 15);
        QCOMPARE(grid.ForegroundColor(), RgbColor(255, 255, 255));
        QCOMPARE(changes.size(), 2);
        QCOMPARE(clicks.size(), 1);

        // Right from 15 wraps to 0, and Down adds a row of 4. F then makes the selection the
        // foreground, giving a third change and a second OnClick.
        QTest::keyClick(&grid, Qt::Key_Right); // wraps to 0
        QTest::keyClick(&grid, Qt::Key_Down);  // 4
        QCOMPARE(grid.Selection(), 4);
        QTest::keyClick(&grid, Qt::Key_F);
        QCOMPARE(grid.ForegroundIndex(), 4);
        QCOMPARE(changes.size(), 3);
        QCOMPARE(clicks.size(), 2);
        // End moves to cell 15, and a lower-case 'b' sets the background there just as Key_B does.
        QTest::keyClick(&grid, Qt::Key_End);
        QTest::keyClick(&grid, 'b');
        QCOMPARE(grid.BackgroundIndex(), 15);
        QCOMPARE(changes.size(), 4);

        // Setting an index fires OnChange too, but only for a change.
        grid.SetForegroundIndex(4);
        QCOMPARE(changes.size(), 4);
        grid.SetForegroundIndex(9);
        QCOMPARE(changes.size(), 5);
    }

    // Picking the cell that already is the foreground changes nothing, yet it is a pick.
    void aPickOfTheForegroundIsReportedEvenWithoutAChange() {
        TFarbPa grid;
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy changes(&grid, &TFarbPa::OnChange);
        QSignalSpy picks(&grid, &TFarbPa::ForegroundPicked);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(10, 10)); // cell 0, already the foreground
        QCOMPARE(changes.size(), 0);
        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks.at(0).at(0).toInt(), 0);
        // The right click on cell 1 and the B key only change the background, so no
        // ForegroundPicked fires. Right then moves to cell 2, and F picks 2.
        QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(35, 10));
        QTest::keyClick(&grid, Qt::Key_B);
        QCOMPARE(picks.size(), 1);
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_F);
        QCOMPARE(picks.size(), 2);
        QCOMPARE(picks.at(1).at(0).toInt(), 2);

        // With the foreground disabled, neither a left click nor F picks or changes the
        // foreground, which stays 2.
        grid.SetForegroundEnabled(false);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(&grid, Qt::Key_F);
        QCOMPARE(picks.size(), 2);
        QCOMPARE(grid.ForegroundIndex(), 2);
    }

    void anOrderingReshapesTheControlToItsCells() {
        TFarbPa grid;
        // The control resizes to a whole number of cells. Sixteen columns of 6 pixels give 96,
        // eight columns of 12 also give 96, and the height of 100 divides into 1 or 2 rows.
        // Resizing to 170 by 30 rounds the width down to 168, which is 8 columns of 21, with rows
        // of 15.
        grid.SetGridOrdering(TGridOrdering::go16x1);
        QCOMPARE(grid.size(), QSize(96, 100));
        grid.SetGridOrdering(TGridOrdering::go8x2);
        QCOMPARE(grid.size(), QSize(96, 100));
        grid.show();
        grid.resize(170, 30);
        QCOMPARE(grid.size(), QSize(168, 30));
        // Cell 9 in the 8x2 ordering is column 1, row 1: left 21, top 15, right 42, bottom 30.
        QCOMPARE(grid.Grid().CellRect(9), (PixelRect{21, 15, 42, 30}));
    }
};

QTEST_MAIN(FarbPaTest)
#include "farb_pa_test.moc"
