/*
 * Checks two geometry functions for the main window on given screen rectangles.
 * VisibleWindowGeometry keeps a stored rectangle, or moves or resizes it, against a list of
 * screens and a 465 by 410 minimum. FirstStartGeometry gives a first window two thirds of one
 * screen, centred.
 */
#include <QtTest>

#include "ui/shell/window_placement.h"

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void keepsAVisibleWindowAndMovesOrShrinksTheRest_data() {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("inside") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        // Pushed into the first screen's bottom right corner: 1920 - 800 = 1120 and 1050 - 600 =
        // 450.
        QTest::newRow("off every screen") << QRect(99999, 99999, 800, 600) << QRect(1120, 450, 800, 600);
        QTest::newRow("negative") << QRect(-500, -300, 800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("larger than the screen") << QRect(10, 10, 5000, 4000) << QRect(0, 0, 1920, 1050);
        // Grown to the minimum, keeping its position.
        QTest::newRow("below the minimum") << QRect(10, 10, 5, 5) << QRect(10, 10, 465, 410);
        // Only 120 of its 800 pixels lie on the first screen, so it is moved to start at the
        // second screen's left edge, 1920.
        QTest::newRow("mostly on the second screen")
            << QRect(1800, 100, 800, 600) << QRect(1920, 100, 800, 600);
        QTest::newRow("on the second screen") << QRect(2000, 100, 800, 600) << QRect(2000, 100, 800, 600);
    }
    void keepsAVisibleWindowAndMovesOrShrinksTheRest() {
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        const QList<QRect> screens = {QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(korvane::VisibleWindowGeometry(stored, screens, QSize(465, 410)), expected);
    }

    void theFirstStartTakesTwoThirdsOfTheScreenInItsMiddle_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        // 1920 * 2 / 3 = 1280 and 1050 * 2 / 3 = 700, centred at (1920 - 1280) / 2 = 320 and (1050
        // - 700) / 2 = 175.
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1050) << QRect(320, 175, 1280, 700);
        // Two thirds round down to 853 and 662; the offsets (1280 - 853) / 2 = 213 and (994 - 662)
        // / 2 = 166 count from the screen's own corner.
        QTest::newRow("second screen, panel at the top")
            << QRect(1920, 30, 1280, 994) << QRect(1920 + 213, 30 + 166, 853, 662);
        // Two thirds (400 by 333) is below the minimum, so 465 by 410 is used and centred at 67,
        // 45.
        QTest::newRow("small screen") << QRect(0, 0, 600, 500) << QRect(67, 45, 465, 410);
    }
    void theFirstStartTakesTwoThirdsOfTheScreenInItsMiddle() {
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        QCOMPARE(korvane::FirstStartGeometry(screen, QSize(465, 410)), expected);
    }

    void aScreenSmallerThanTheMinimumKeepsTheMinimum() {
        // The minimum wins even over the only screen's size.
        QCOMPARE(
            korvane::VisibleWindowGeometry(QRect(50, 50, 800, 600), {QRect(0, 0, 400, 300)}, QSize(465, 410)),
            QRect(0, 0, 465, 410));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
