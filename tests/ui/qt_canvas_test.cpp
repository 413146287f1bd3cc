/*
 * Tests QtCanvas by drawing through a QPainter into small white or colourful QImages and comparing
 * the pixels. Picture turns an image into rows of '#', '.' and '?', so whole marker shapes from
 * TZeichnen::DrawPoint can be compared as text. Other tests cover where lines start and end, the
 * not-xor and not pen modes, wide lines, text placement and background, stretching part of a
 * BitmapView, and clipping. Most tests end their painter, by scope or by end(), before reading the
 * image.
 */
#include <QtTest>

#include <array>
#include <cstdlib>

#include "core/view/zeichnen.h"
#include "ui/view/qt_canvas.h"

using korvane::Brush;
using korvane::FontSpec;
using korvane::FontUnit;
using korvane::kBlack;
using korvane::kWhite;
using korvane::Pen;
using korvane::PenMode;
using korvane::PixelPoint;
using korvane::PixelRect;
using korvane::QtCanvas;
using korvane::TextAlign;

namespace {

// The picture as text: '#' black, '.' white, '?' anything else.
QStringList Picture(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Only exact black and white get a symbol, so anti-aliased or coloured pixels show up
            // as '?' and make the comparison fail.
            row += pixel == qRgb(0, 0, 0) ? '#' : pixel == qRgb(255, 255, 255) ? '.' : '?';
        }
        rows << row;
    }
    return rows;
}

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A point marker drawn at (8, 7) of a 17 x 15 picture.
QStringList Marker(bool isTrack, int symbol, bool marked, bool full, bool hideDots = false) {
    QImage image = WhiteImage(17, 15);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        // The inner scope destroys the canvas and the painter, so the drawing is finished before
        // Picture reads the image.
        korvane::TZeichnen().DrawPoint(canvas, 8, 7, isTrack, symbol, marked, full, hideDots);
    }
    return Picture(image);
}

// A line from the centre of a 21 x 21 picture to (dx, dy) from there.
QImage LineFromCentre(int dx, int dy, const Pen& pen, bool painterClips) {
    QImage image = WhiteImage(21, 21);
    QPainter painter(&image);
    if (painterClips) {
        // The clip covers the whole image, so it cuts nothing; it changes only the way the canvas
        // draws.
        painter.setClipRect(0, 0, 21, 21);
    }
    QtCanvas canvas(painter);
    canvas.Line({10, 10}, {10 + dx, 10 + dy}, pen);
    painter.end();
    return image;
}

// The start pixel painted and the end pixel left out.
bool EndsRight(const QImage& image, int dx, int dy) {
    // When dx and dy are both 0, the start and end are the same pixel, so callers skip that case.
    return image.pixel(10, 10) == qRgb(0, 0, 0) && image.pixel(10 + dx, 10 + dy) == qRgb(255, 255, 255);
}

// A picture with something in every colour channel, to see raster operations at work.
QImage Colourful() {
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Red runs from 0 to 230 across, green from 0 to 225 down, and blue is x*y mod 256, so
            // each pixel has a known value; for example, (3, 8) is (30, 120, 24).
            image.setPixel(x, y, qRgb(x * 10, y * 15, (x * y) % 256));
        }
    }
    return image;
}

} // namespace

class QtCanvasTest : public QObject {
    Q_OBJECT
private slots:
    void trackCrosses() {
        const QStringList bold = {
            ".................", ".................", ".................", ".................",
            ".......###.......", ".......###.......", ".....######......", ".....######......",
            ".....######......", ".......###.......", ".................", ".................",
            ".................", ".................", ".................",
        };
        QCOMPARE(Marker(true, 0, true, false), bold);
        const QStringList thin = {
            ".................", ".................", ".................", ".................",
            ".................", "........#........", "........#........", "......#####......",
            "........#........", "........#........", ".................", ".................",
            ".................", ".................", ".................",
        };
        QCOMPARE(Marker(true, 0, false, false), thin);
        QCOMPARE(Marker(true, 0, false, true), thin); // the white wipe leaves white
        // For an unmarked track point, hideDots leaves the picture all white.
        QCOMPARE(Marker(true, 0, false, false, true), Picture(WhiteImage(17, 15)));
    }

    void waypointSymbols() {
        const QStringList ring = {
            ".................", ".................", ".................", ".......####......",
            ".....##....##....", ".....#......#....", "....#...##...#...", "....#..####..#...",
            "....#..####..#...", "....#...##...#...", ".....#......#....", ".....##....##....",
            ".......####......", ".................", ".................",
        };
        // Symbols 1, 2 and 3 draw a ring, a triangle and a filled dot around (8, 7).
        QCOMPARE(Marker(false, 1, false, true), ring);
        const QStringList triangle = {
            ".................", ".................", "........#........", ".......#.#.......",
            ".......#.#.......", "......#...#......", ".....#.....#.....", "....#......#.....",
            "....#...#...#....", "...#.........#...", "..#...........#..", "..#...........#..",
            ".###############.", ".................", ".................",
        };
        QCOMPARE(Marker(false, 2, false, true), triangle);
        const QStringList dot = {
            ".................", ".................", ".................", ".................",
            ".......####......", "......######.....", ".....########....", ".....########....",
            ".....########....", ".....########....", "......######.....", ".......####......",
            ".................", ".................", ".................",
        };
        QCOMPARE(Marker(false, 3, false, true), dot);
    }

    void aMarkedSymbolHasItsSquareInverted() {
        // The square of a dot runs from (X - 5, Y - 5) to (X + 7, Y + 7), right and bottom
        // excluded; inside it every pixel is the inverse of the unmarked symbol.
        const QStringList plain = Marker(false, 3, false, true);
        const QStringList marked = Marker(false, 3, true, true);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 17; ++x) {
                // With X = 8 and Y = 7, the square covers x from 3 to 14 and y from 2 to 13.
                const bool inSquare = x >= 3 && x < 15 && y >= 2 && y < 14;
                const QChar expected = inSquare ? (plain[y][x] == '#' ? '.' : '#') : plain[y][x];
                QCOMPARE(marked[y][x], expected);
            }
        }
        // Without full only the square toggles: twice gives the plain symbol back.
        QImage image = WhiteImage(17, 15);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            const korvane::TZeichnen zeichnen;
            // The first call draws the marked symbol with its wipe; the second, without full, only
            // inverts the square again, which undoes the mark.
            zeichnen.DrawPoint(canvas, 8, 7, false, 3, true, true, false);
            zeichnen.DrawPoint(canvas, 8, 7, false, 3, true, false, false);
        }
        QCOMPARE(Picture(image), plain);
    }

    void thinLinesPaintTheirStartAndLeaveOutTheirEnd_data() {
        QTest::addColumn<bool>("painterClips");
        QTest::newRow("written into the image") << false;
        QTest::newRow("drawn by the painter") << true; // a clipping painter leaves it to Qt
    }
    void thinLinesPaintTheirStartAndLeaveOutTheirEnd() {
        QFETCH(bool, painterClips);
        // Every offset from -9 to 9 on each axis stays inside the 21 × 21 picture around its
        // centre (10, 10).
        for (int dx = -9; dx <= 9; ++dx) {
            for (int dy = -9; dy <= 9; ++dy) {
                const QImage image = LineFromCentre(dx, dy, Pen{}, painterClips);
                int painted = 0;
                for (int y = 0; y < 21; ++y) {
                    for (int x = 0; x < 21; ++x) {
                        painted += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
                    }
                }
                const QString line = QString("(%1, %2)").arg(dx).arg(dy);
                // A thin line paints as many pixels as its longer axis, because the end pixel is
                // left out: (3, -7) paints 7 pixels, and (0, 0) paints none.
                QVERIFY2(painted == std::max(std::abs(dx), std::abs(dy)), qPrintable(line));
                if (dx != 0 || dy != 0) {
                    QVERIFY2(EndsRight(image, dx, dy), qPrintable(line));
                }
            }
        }
    }

    void notXorTwiceRestoresThePicture() {
        const QImage original = Colourful();
        QImage image = original;
        {
            QPainter painter(&image);
            painter.translate(-100, -50); // the canvas of a scrolled map area
            QtCanvas canvas(painter);
            // The second round can restore the picture only if it inverts exactly the pixels the
            // first round inverted, shape by shape.
            const Pen notXor{kBlack, 1, PenMode::NotXor};
            for (int round = 0; round < 2; ++round) {
                // The translation maps canvas (100, 50) to image (0, 0), so this line runs along
                // image row 8 from x 0 up to x 24, which is excluded.
                canvas.Line({100, 58}, {124, 58}, notXor);
                canvas.Line({107, 50}, {107, 66}, notXor);
                canvas.Line({101, 51}, {120, 63}, Pen{kBlack, 2, PenMode::NotXor});
                canvas.Ellipse({110, 52, 121, 61}, notXor, Brush{kWhite, false});
                canvas.InvertRect({102, 60, 109, 65});
                if (round == 0) {
                    // The picture must have changed after the first round; otherwise a canvas that
                    // drew nothing would also pass the final comparison.
                    QVERIFY(image != original);
                    // A black not-xor pen inverts: the crosshair's pixel shows the inverse.
                    QCOMPARE(image.pixel(3, 8), qRgb(255 - 30, 255 - 120, 255 - 24));
                }
            }
        }
        QCOMPARE(image, original);
    }

    void notModeInvertsWhateverThePen() {
        QImage image = Colourful();
        const QRgb before = image.pixel(5, 5);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            // The colour 12, 34, 56 plays no part, because Not mode only inverts the pixels under
            // the line.
            canvas.Line({0, 5}, {10, 5}, Pen{korvane::RgbColor(12, 34, 56), 1, PenMode::Not});
        }
        QCOMPARE(image.pixel(5, 5), qRgb(255 - qRed(before), 255 - qGreen(before), 255 - qBlue(before)));
        // Pixel (10, 5) is the line's end, so it stays as it was.
        QCOMPARE(image.pixel(10, 5), Colourful().pixel(10, 5));
    }

    void wideStraightLinesAlsoPaintTheirStartAndLeaveOutTheirEnd() {
        for (int dx = -9; dx <= 9; ++dx) {
            for (int dy = -9; dy <= 9; ++dy) {
                // Only purely horizontal or vertical lines are tested, that is, lines where
                // exactly one of dx and dy is zero.
                if ((dx == 0) != (dy == 0)) { // slanted lines have slanted flat ends
                    const QImage image = LineFromCentre(dx, dy, Pen{kBlack, 3, PenMode::Copy}, false);
                    QVERIFY2(EndsRight(image, dx, dy), qPrintable(QString("(%1, %2)").arg(dx).arg(dy)));
                }
            }
        }
    }

    void wideLinesCoverTheirWidthWithFlatEnds() {
        QImage image = WhiteImage(12, 7);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            // The line is drawn right to left: the start (9, 3) is painted and the end (2, 3) is
            // not, giving columns 3 to 9. Width 3 covers rows 2 to 4, with no cap beyond either
            // end.
            canvas.Line({9, 3}, {2, 3}, Pen{kBlack, 3, PenMode::Copy});
        }
        const QStringList expected = {"............", "............", "...#######..", "...#######..",
                                      "...#######..", "............", "............"};
        QCOMPARE(Picture(image), expected);
    }

    void textOnAnOpaqueOrAClearBackground() {
        const FontSpec font{"ARIAL", 10, FontUnit::Pixels, 0, kBlack};
        for (const bool clear : {false, true}) {
            QImage image(60, 30, QImage::Format_RGB32);
            // The red fill shows whether the text cell's background was painted or left alone.
            image.fill(Qt::red);
            {
                QPainter painter(&image);
                QtCanvas canvas(painter);
                canvas.TextOut({5, 5}, "WÄ", font, TextAlign::TopLeft, Brush{kWhite, clear});
                const korvane::PixelSize extent = canvas.TextExtent("WÄ", font);
                QVERIFY(extent.width > 5 && extent.height >= 10);
            }
            // The top left corner of the text cell: white behind an opaque text, red behind a clear one.
            QCOMPARE(image.pixel(5, 5), clear ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
            // The text cell starts exactly at x = 5, so the pixel to its left stays red in both
            // cases.
            QCOMPARE(image.pixel(4, 5), qRgb(255, 0, 0));
            bool glyph = false;
            for (int y = 5; y < 20; ++y) {
                for (int x = 5; x < 25; ++x) {
                    // Black glyph pixels have red below 100, unlike both the red and the white
                    // background.
                    glyph = glyph || qRed(image.pixel(x, y)) < 100;
                }
            }
            QVERIFY(glyph);
        }
    }

    void textAlignsOnItsBaseLine() {
        const FontSpec font{"Courier New", 12, FontUnit::Pixels, 0, kBlack};
        QImage image = WhiteImage(80, 40);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            // The point (40, 30) is the centre of the base line, not the text's top left.
            canvas.TextOut({40, 30}, "000", font, TextAlign::BaselineCentre, Brush{kWhite, true});
        }
        int left = 80, right = -1, bottom = -1;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 80; ++x) {
                // A grey level below 128 also counts dark anti-aliased pixels as ink.
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
            }
        }
        QVERIFY(bottom >= 27 && bottom <= 29);           // the digits stand on the base line
        QVERIFY(std::abs((left + right) / 2 - 40) <= 2); // centred on the point
    }

    void stretchesTheSourcePartOfABitmap() {
        // Six ARGB words make three pixels per line in two lines: red, green and blue over black,
        // white and grey.
        const std::array<std::uint32_t, 6> pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                                     0xFF000000, 0xFFFFFFFF, 0xFF808080};
        const korvane::BitmapView bitmap{pixels.data(), 3, 2, 3};
        QImage image = WhiteImage(10, 10);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            canvas.StretchBitmap({2, 2, 6, 6}, bitmap, {1, 0, 3, 2}); // the right 2 x 2, doubled
        }
        // Rectangles run left, top, right, bottom, with right and bottom excluded. Source columns
        // 1 and 2 of both lines become 2 × 2 blocks over x and y 2 to 5, so (2, 2) is green and
        // (5, 5) grey, while (6, 6) lies outside and stays white.
        QCOMPARE(image.pixel(2, 2), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(5, 3), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(3, 5), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(5, 5), qRgb(128, 128, 128));
        QCOMPARE(image.pixel(6, 6), qRgb(255, 255, 255));
    }

    void clipRectLimitsDrawing() {
        QImage image = WhiteImage(10, 10);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            // The clip ends before x = 5, so the first line stops at (4, 3).
            canvas.SetClipRect(PixelRect{0, 0, 5, 10});
            canvas.Line({0, 3}, {10, 3}, Pen{});
            // nullopt removes the clip, so the second line reaches x = 9, with its end at 10 left
            // out.
            canvas.SetClipRect(std::nullopt);
            canvas.Line({0, 6}, {10, 6}, Pen{});
        }
        QCOMPARE(image.pixel(4, 3), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(5, 3), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(9, 6), qRgb(0, 0, 0));
    }
};

QTEST_MAIN(QtCanvasTest)
#include "qt_canvas_test.moc"
