/*
 * Qt Test cases for the scrolled map widget MapArea, its scroll box base TScrollBoxE and the ruler
 * TGRuler. The fixture is a 300 by 200 area over a 3000 by 2000 paint box, painted by a
 * SquarePainter that writes down every full paint and every part it is asked for. Tests check when
 * the area paints in full, when it moves its cached picture and paints only the new edges, and how
 * it clamps scroll positions. They also cover how keys and scroll-bar actions scroll and are
 * reported, and what DrawOnMap and mouse presses report. The ruler tests grab the widget's image
 * and check bevel shading and label placement.
 */
#include <QtTest>

#include <QScrollBar>

#include "core/view/crosshair.h"
#include "ui/controls/g_ruler.h"
#include "ui/view/map_area.h"

using korvane::Canvas;
using korvane::MapArea;
using korvane::PixelPoint;
using korvane::PixelSize;

namespace {

// Paints a black square at a fixed map position and writes down every visible area it paints.
// With `moves`, it lets the map area move its picture, and writes down the parts it paints.
class SquarePainter : public korvane::MapAreaPainter {
public:
    // Coordinates are map pixels. The canvas is evidently shifted by the scroll, since at scroll
    // (450, 350) the square at map (500, 400) shows at image pixel (50, 50). Both branches fill
    // the visible area white and draw the square, so part paints and full paints give the same
    // pixels.
    void PaintMapArea(Canvas& canvas, PixelPoint scroll, PixelSize client,
                      std::optional<korvane::PixelRect> part) override {
        if (part) {
            parts.push_back(QRect(part->left, part->top, part->Width(), part->Height()));
            // The clip keeps the white fill from wiping the moved picture outside the part.
            canvas.SetClipRect(part);
        } else {
            areas.push_back({scroll.x, scroll.y, client.width, client.height});
        }
        canvas.FillRect({scroll.x, scroll.y, scroll.x + client.width, scroll.y + client.height},
                        korvane::kWhite);
        canvas.FillRect({500, 400, 510, 410}, korvane::kBlack);
    }
    // The area may move its picture and ask only for parts only while this returns true.
    bool PictureMoves() const override { return moves; }
    std::vector<QRect> areas;
    std::vector<QRect> parts;
    bool moves = false;
};

// A window that writes down the keys its children pass on to it.
class KeyRecorder : public QWidget {
public:
    QList<int> keys;

protected:
    // Accepting stops the key here, so the list holds exactly the keys the child passed up.
    void keyPressEvent(QKeyEvent* event) override {
        keys.append(event->key());
        event->accept();
    }
};

} // namespace

class MapAreaTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        area_ = std::make_unique<MapArea>();
        area_->resize(300, 200);
        area_->SetPainter(&painter_);
        area_->SetPaintBoxSize({3000, 2000});
        area_->show();
        QVERIFY(QTest::qWaitForWindowExposed(area_.get()));
        // Showing the area already painted it, so the list is emptied and each test counts paints
        // from zero. The parts list is not emptied here; tests that use it clear it themselves.
        painter_.areas.clear();
    }
    void cleanup() {
        area_.reset();
        // A fresh painter drops the moves flag and both lists, since the painter is a member that
        // outlives each test.
        painter_ = SquarePainter();
    }

    void paintsOnlyTheVisibleAreaWhereverItIsScrolledTo() {
        const PixelSize client = area_->ClientSize();
        area_->SetScroll({450, 350});
        const QImage& image = area_->VisibleImage();
        QCOMPARE(image.size(), QSize(client.width, client.height));
        QCOMPARE(painter_.areas.size(), size_t{1});
        QCOMPARE(painter_.areas.back(), QRect(450, 350, client.width, client.height));
        QCOMPARE(image.pixel(50, 50), qRgb(0, 0, 0)); // map pixel (500, 400)
        QCOMPARE(image.pixel(49, 50), qRgb(255, 255, 255));
        // Painting again without a change takes the picture as it is.
        area_->VisibleImage();
        QCOMPARE(painter_.areas.size(), size_t{1});
        // RepaintMap marks the picture stale, so the next VisibleImage calls the painter in full
        // once more.
        area_->RepaintMap();
        area_->VisibleImage();
        QCOMPARE(painter_.areas.size(), size_t{2});
    }

    void movesThePictureAndPaintsOnlyWhatComesIntoSightWhenThePainterAllows() {
        painter_.moves = true;
        const PixelSize client = area_->ClientSize();
        area_->SetScroll({450, 350});
        area_->VisibleImage();
        QCOMPARE(painter_.areas.size(), size_t{1});
        // Moves of every direction, each showing the square where a full paint would.
        for (const PixelPoint scroll :
             {PixelPoint{470, 340}, PixelPoint{440, 360}, PixelPoint{445, 300}, PixelPoint{300, 300}}) {
            painter_.parts.clear();
            area_->SetScroll(scroll);
            const QImage& image = area_->VisibleImage();
            QCOMPARE(painter_.areas.size(), size_t{1});
            QVERIFY(!painter_.parts.empty());
            for (const QRect& part : painter_.parts) {
                // Only bands at the edges that came into sight are painted.
                QVERIFY(part.width() < client.width || part.height() < client.height);
            }
            // Every pixel is compared with where the square would be in a full paint, so a band
            // placed wrongly or a picture moved by the wrong amount shows up.
            for (int y = 0; y < client.height; ++y) {
                for (int x = 0; x < client.width; ++x) {
                    const int mapX = x + scroll.x;
                    const int mapY = y + scroll.y;
                    const bool square = mapX >= 500 && mapX < 510 && mapY >= 400 && mapY < 410;
                    QCOMPARE(image.pixel(x, y), square ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                }
            }
        }
        // A jump farther than the area is wide paints it all again.
        area_->SetScroll({2000, 1500});
        area_->VisibleImage();
        QCOMPARE(painter_.areas.size(), size_t{2});
        // So does any change of the map.
        area_->RepaintMap();
        area_->VisibleImage();
        QCOMPARE(painter_.areas.size(), size_t{3});
    }

    // The rectangle is left, top, right, bottom, so {495, 395, 520, 420} arrives as a 25 by 25
    // part and no full paint. Image pixel (55, 55) is map (505, 405), inside the square.
    void repaintsOnePartOfThePicture() {
        area_->SetScroll({450, 350});
        area_->VisibleImage();
        painter_.parts.clear();
        area_->RepaintPart({495, 395, 520, 420});
        QCOMPARE(painter_.areas.size(), size_t{1});
        QCOMPARE(painter_.parts, std::vector<QRect>{QRect(495, 395, 25, 25)});
        QCOMPARE(area_->VisibleImage().pixel(55, 55), qRgb(0, 0, 0));
        // A part out of sight paints nothing.
        area_->RepaintPart({0, 0, 10, 10});
        QCOMPARE(painter_.parts.size(), size_t{1});
    }

    // The largest scroll is the paint box size minus the client size. A paint box no larger than
    // the client leaves no room to scroll, so the position drops to (0, 0).
    void scrollsAsFarAsThePaintBoxReaches() {
        const PixelSize client = area_->ClientSize();
        area_->SetScroll({100000, 100000});
        QCOMPARE(area_->Scroll(), (PixelPoint{3000 - client.width, 2000 - client.height}));
        area_->SetPaintBoxSize(client);
        QCOMPARE(area_->Scroll(), (PixelPoint{0, 0}));
    }

    // Arrow keys scroll by a tenth of the client size on press. Page keys scroll by nine tenths of
    // the client height, but only when the key is released.
    void arrowKeysScrollByATenthAndPageKeysByNineTenthsOnRelease() {
        const PixelSize client = area_->ClientSize();
        area_->SetScroll({500, 500});
        QTest::keyClick(area_.get(), Qt::Key_Right);
        QTest::keyClick(area_.get(), Qt::Key_Down);
        QCOMPARE(area_->Scroll(), (PixelPoint{500 + client.width / 10, 500 + client.height / 10}));
        QTest::keyClick(area_.get(), Qt::Key_Left);
        QTest::keyClick(area_.get(), Qt::Key_Up);
        QCOMPARE(area_->Scroll(), (PixelPoint{500, 500}));

        QTest::keyPress(area_.get(), Qt::Key_PageDown);
        QCOMPARE(area_->Scroll(), (PixelPoint{500, 500})); // nothing until the key is let go
        QTest::keyRelease(area_.get(), Qt::Key_PageDown);
        QCOMPARE(area_->Scroll(), (PixelPoint{500, 500 + 180})); // 90 % of 200
        QTest::keyClick(area_.get(), Qt::Key_PageUp);
        QCOMPARE(area_->Scroll(), (PixelPoint{500, 500}));
    }

    // The scroll box sits inside a KeyRecorder, so any key it passes up lands in the recorder's
    // list. The scroll starts at (0, 0) because no position is set.
    void keysGoOnBeyondTheScrollBoxAfterTheArrowsHaveScrolled() {
        KeyRecorder window;
        auto* box = new korvane::TScrollBoxE(&window);
        box->resize(300, 200);
        box->SetContentSize({3000, 2000});
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        const QSize client = box->viewport()->size();
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->ScrollPosition(), QPoint(client.width() / 10, client.height() / 10));
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->ScrollPosition(), QPoint(0, 0));
        QTest::keyPress(box, Qt::Key_PageDown);
        QTest::keyPress(box, Qt::Key_A);
        // The arrows appear although they also scrolled the box, and PageDown appears on its
        // press. So every key, handled or not, reaches the parent.
        const QList<int> passedOn = {Qt::Key_Right, Qt::Key_Down,     Qt::Key_Left,
                                     Qt::Key_Up,    Qt::Key_PageDown, Qt::Key_A};
        QCOMPARE(window.keys, passedOn);
    }

    // Each scroll-bar action sends OnScroll with a code and whether the bar is horizontal. The
    // first report sees the value still 0, so the signal comes before the bar moves.
    void everyScrollRequestIsReportedBeforeTheBarMoves() {
        QList<QPair<int, bool>> reports;
        QList<int> valuesWhenReported;
        QScrollBar* horizontal = area_->horizontalScrollBar();
        connect(area_.get(), &korvane::TScrollBoxE::OnScroll, this, [&](int code, bool isHorizontal) {
            reports.append({code, isHorizontal});
            valuesWhenReported.append(horizontal->value());
        });
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        area_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // Pressing the thumb, moving it and letting go gives a track report while dragging and a
        // position report on release. The value already follows during the drag.
        horizontal->setSliderDown(true);
        horizontal->setSliderPosition(700); // dragging the thumb
        QCOMPARE(horizontal->value(), 700); // the map follows the thumb at once
        horizontal->setSliderDown(false);
        const QList<QPair<int, bool>> expected = {{korvane::TScrollBoxE::kLineDown, true},
                                                  {korvane::TScrollBoxE::kPageDown, false},
                                                  {korvane::TScrollBoxE::kThumbTrack, true},
                                                  {korvane::TScrollBoxE::kThumbPosition, true}};
        QCOMPARE(reports, expected);
        QCOMPARE(valuesWhenReported.first(), 0);
    }

    // DrawOnMap draws straight onto the cached picture. The paint count stays the same, and the
    // picture is not painted anew.
    void drawOnMapDrawsOverThePictureWithoutPaintingItAgain() {
        area_->SetScroll({450, 350});
        area_->VisibleImage();
        const int paints = static_cast<int>(painter_.areas.size());
        const PixelSize client = area_->ClientSize();
        const korvane::PixelRect visible{450, 350, 450 + client.width, 350 + client.height};
        area_->DrawOnMap([&](Canvas& canvas) {
            // Map (505, 380) at scroll (450, 350) is image (55, 30). The lines run through column
            // 55 and row 30, and pass through the square at image (50..59, 50..59).
            korvane::DrawCrosshair(canvas, {505, 380}, {3000, 2000}, visible);
        });
        const QImage& image = area_->VisibleImage();
        QCOMPARE(static_cast<int>(painter_.areas.size()), paints);
        QCOMPARE(image.pixel(55, 10), qRgb(0, 0, 0)); // the crosshair in not-xor on white,
        QCOMPARE(image.pixel(10, 30), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(55, 55), qRgb(255, 255, 255)); // inverted over the black square
        QCOMPARE(image.pixel(55, 30), qRgb(255, 255, 255)); // and twice where its lines cross
    }

    void mouseEventsComeInPaintBoxPixels() {
        area_->SetScroll({450, 350});
        QList<QPoint> pressed;
        connect(area_.get(), &MapArea::MapMousePressed, this,
                [&](QPoint at, Qt::MouseButton, Qt::KeyboardModifiers) { pressed.append(at); });
        // The press at viewport (20, 30) plus the scroll (450, 350) arrives as paint box pixel
        // (470, 380).
        QTest::mouseClick(area_->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
        QCOMPARE(pressed, QList<QPoint>({QPoint(470, 380)}));
        // Both presses of a quick double click count, so two quick clicks zoom twice. The
        // window system's events: press, release, then the second press as a double click.
        pressed.clear();
        // The double click goes to the window handle so the window system's own sequence of press,
        // release and double-click press is produced. The point is mapped into the area's
        // coordinates because the area is the top-level window.
        QTest::mouseDClick(area_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           area_->viewport()->mapTo(area_.get(), QPoint(20, 30)));
        QCOMPARE(pressed, QList<QPoint>({QPoint(470, 380), QPoint(470, 380)}));
    }

    // One pixel of raised bevel at the edge: light at the top left, dark at the bottom right,
    // whether it is the outer bevel (the first ruler) or the inner one (the second).
    void rulerBevels() {
        korvane::TGRuler ruler;
        ruler.resize(60, 30);
        QCOMPARE(ruler.BevelOuter(), korvane::TGRuler::Bevel::Raised);
        QCOMPARE(ruler.BevelInner(), korvane::TGRuler::Bevel::None);
        const QImage outer = ruler.grab().toImage();
        ruler.SetBevels(korvane::TGRuler::Bevel::None, korvane::TGRuler::Bevel::Raised);
        const QImage inner = ruler.grab().toImage();
        const QColor face = ruler.palette().color(QPalette::Window);
        for (const QImage& image : {outer, inner}) {
            // Left edge lighter than right, and top lighter than bottom: the raised bevel in both
            // settings.
            QVERIFY(qGray(image.pixel(0, 10)) > qGray(image.pixel(59, 10)));
            QVERIFY(qGray(image.pixel(10, 0)) > qGray(image.pixel(10, 29)));
            // The pixel just inside the edge already has the face colour, so each bevel is one
            // pixel wide.
            QCOMPARE(QColor(image.pixel(1, 10)), face);
        }
        ruler.SetBevels(korvane::TGRuler::Bevel::Raised, korvane::TGRuler::Bevel::Lowered);
        const QImage both = ruler.grab().toImage();
        // With a raised outer and a lowered inner bevel, the inner ring's top left (x = 1) is
        // darker than its bottom right (x = 58).
        QVERIFY2(qGray(both.pixel(1, 10)) < qGray(both.pixel(58, 10)), "the inner ring is sunken");
    }

    void rulerWritesItsLabels() {
        korvane::TGRuler ruler;
        ruler.resize(600, 30);
        ruler.SetLeftDist(31);
        ruler.ApplySetting({0.0, 0.0, 0.01, 600, 10.3, 13.0, 11.5});
        QCOMPARE(ruler.Fields().StartValue, 10.3);
        const QImage image = ruler.grab().toImage();
        // Labels "11°", "12°", "13°" centred at x = 101, 201, 301, standing on y = 26.
        for (const int x : {101, 201, 301}) {
            bool dark = false;
            for (int y = 14; y <= 26; ++y) {
                for (int dx = -12; dx <= 12; ++dx) {
                    dark = dark || qGray(image.pixel(x + dx, y)) < 100;
                }
            }
            QVERIFY2(dark, qPrintable(QString("label at %1").arg(x)));
        }
        // Column 151 lies between the labels at 101 and 201 and must stay light from row 3 to 26,
        // so the labels are separate and not smeared across the ruler.
        bool blankBetween = true;
        for (int y = 3; y < 27; ++y) {
            blankBetween = blankBetween && qGray(image.pixel(151, y)) > 100;
        }
        QVERIFY(blankBetween);
        QCOMPARE(ruler.Fields().LabelStep, 3600);
    }

private:
    // Declared before area_, so it is destroyed after the area that holds a pointer to it.
    SquarePainter painter_;
    std::unique_ptr<MapArea> area_;
};

QTEST_MAIN(MapAreaTest)
#include "map_area_test.moc"
