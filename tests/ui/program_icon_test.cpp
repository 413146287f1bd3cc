/*
 * Checks that the 48-pixel PNG installed for the desktop matches the emblem that KorvaneEmblem
 * draws at size 48. Both images are converted to ARGB32 and compared pixel by pixel. The test
 * counts the pixels whose summed channel differences pass a small tolerance, and it passes only
 * when there are none.
 */
#include <QtTest>

#include <cstdlib>

#include "ui/resources/korvane_emblem.h"

// The icon installed for the desktop is the emblem the program draws as its window icon.
class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void installedIconIsTheWindowIcon() {
        const QImage installed(QStringLiteral(KORVANE_SOURCE_DIR "/data/linux/korvane-48.png"));
        QCOMPARE(installed.size(), QSize(48, 48));
        const QImage drawn = korvane::KorvaneEmblem(48).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage expected = installed.convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int difference = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                       std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
                // A pixel counts only when its summed difference is above 8, so channel
                // differences of 2, 2, 2 and 2 still match.
                differing += difference > 8 ? 1 : 0;
            }
        }
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
