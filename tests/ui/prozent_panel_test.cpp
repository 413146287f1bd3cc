/*
 * Tests TProzentPanel by rendering it into an image prefilled with magenta, so any pixel the panel
 * leaves unpainted can be recognised, and then reading pixels back. One test checks how the bar
 * splits at a value of 50, where its text sits, and what SetAnzeige(false) changes. The other
 * checks that SetProzent refuses values out of range and signals only real changes.
 */
#include <QtTest>

#include <QImage>

#include "ui/controls/prozent_panel.h"

using korvane::TProzentPanel;

namespace {

const QRgb kUntouched = qRgb(255, 0, 255);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 160, 0);

// The panel painted over a picture of the untouched colour.
QImage Painted(TProzentPanel& panel) {
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(kUntouched);
    panel.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class ProzentPanelTest : public QObject {
    Q_OBJECT
private slots:
    void halfOfTwoHundredPixelsFillsColumnsZeroToNinetyNine() {
        TProzentPanel panel;
        panel.resize(200, 40);
        panel.SetColor(kGreen);
        // SetColor paints the part beyond the value, green here, while Farbe stays the blue that
        // fills up to the value.
        QCOMPARE(panel.Farbe(), korvane::RgbColor(0, 0, 255));
        panel.SetProzent(50);
        const QImage image = Painted(panel);
        const int row = 38; // below the text
        for (int x = 0; x < 200; ++x) {
            // At 50 on 200 pixels, blue covers columns 0 to 99, column 100 is left unpainted and
            // columns 101 to 199 are green.
            const QRgb expected = x < 100 ? kBlue : x == 100 ? kUntouched : kGreen;
            QVERIFY2(image.pixel(x, row) == expected, qPrintable(QString("column %1").arg(x)));
        }
        // "50%" in the window text colour, centred on x = 100 and starting 3 pixels down.
        int left = 200;
        int right = -1;
        int top = 40;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 200; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Any colour other than the two bar colours and the background belongs to the
                // text, so this loop finds the text's bounding box.
                if (pixel != kBlue && pixel != kGreen && pixel != kUntouched) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                }
            }
        }
        QVERIFY(right > left);
        // (left + right + 1) / 2 rounds the box centre up: for example, left 90 and right 109 give
        // 100.
        QVERIFY2(std::abs((left + right + 1) / 2 - 100) <= 2,
                 qPrintable(QString("%1-%2").arg(left).arg(right)));
        QVERIFY(top >= 3);

        panel.SetAnzeige(false);
        const QImage plain = Painted(panel);
        // With the text off, the unpainted column shows through at row 10 and the green resumes to
        // its right.
        QCOMPARE(plain.pixel(100, 10), kUntouched);
        QCOMPARE(plain.pixel(105, 10), kGreen);
    }

    void onlyAChangedPercentageRepaints() {
        TProzentPanel panel;
        QSignalSpy changes(&panel, &TProzentPanel::ProzentChanged);
        panel.SetProzent(30);
        panel.SetProzent(30);
        // 101 and -1 lie outside 0 to 100, so they leave the value at 30 with no signal; the
        // repeated 30 emits nothing either.
        panel.SetProzent(101);
        panel.SetProzent(-1);
        QCOMPARE(panel.Prozent(), 30);
        QCOMPARE(changes.count(), 1);
        panel.SetProzent(100);
        QCOMPARE(changes.count(), 2);
    }
};

QTEST_MAIN(ProzentPanelTest)
#include "prozent_panel_test.moc"
