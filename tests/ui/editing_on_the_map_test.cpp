#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

#include "core/base/command_numbers.h"
#include "core/view/view_transform.h"
#include "loaded_map.h"
#include "ui/shell/btn_form.h"
#include "ui/shell/main_menu_bar.h"
#include "ui/shell/paintbox_popup.h"
#include "ui/shell/status_bar_panel.h"
#include "ui/view/map_area.h"

namespace {

using korvane::PopupItem;
using korvane::testing::LoadedMap;

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);

// The first segment of the loaded map: three track points, the first three of the list.
constexpr int kFirstSegment = 3;

} // namespace

// Editing on the real window with the mouse and the keys: a rectangle dragged over the map
// marks the first track segment, Ctrl+X cuts it, Ctrl+V pastes it back, Ctrl+Z takes the paste
// back; the picture and the status bar are checked after each, and the pop-up offers what the
// marks allow. A path set with the mouse shows its rubber line until the right click.
class EditingOnTheMapTest : public QObject {
    Q_OBJECT
private slots:
    void init() { OpenLoadedMap(true); }
    void cleanup() { window_.reset(); }

    void aDraggedRectangleMarksTheSegmentInsideIt() {
        const std::vector<QPoint> segment = FirstSegmentPixels();
        for (const QPoint at : segment) {
            QVERIFY(!LooksMarked(at));
        }
        DragAround(segment);
        QCOMPARE(window_->Core().Model().MarkedCount, kFirstSegment);
        QCOMPARE(PanelText(korvane::StatusPanel::Panel8), QString("3"));
        // Drawn marked at once, and so again by the next full paint.
        for (const QPoint at : segment) {
            QVERIFY2(LooksMarked(at), qPrintable(Where(at)));
        }
        window_->RunCommand(korvane::kCmdRepaint);
        for (const QPoint at : segment) {
            QVERIFY2(LooksMarked(at), qPrintable(Where(at)));
        }
        // The points of the other segment are not marked.
        QVERIFY(!LooksMarked(PixelOf(3)));
    }

    void cutPasteAndUndoByTheirKeys() {
        DragAround(FirstSegmentPixels());
        const std::vector<korvane::TGpsPoint> segment = FirstSegmentPoints();

        QTest::keyClick(window_->windowHandle(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(window_->Core().Model().PointCount(), 4);
        QCOMPARE(PanelText(korvane::StatusPanel::Panel8), QString("0"));
        for (const korvane::TGpsPoint& point : segment) {
            QVERIFY2(!AnyCrossAt(PixelOf(point)), qPrintable(Where(PixelOf(point))));
        }
        QVERIFY(window_->Popup()->Action(PopupItem::Einfgen1)->isEnabled());

        QTest::keyClick(window_->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window_->Core().Model().PointCount(), 7);
        QCOMPARE(PanelText(korvane::StatusPanel::Panel8), QString("0"));
        // Back at the end of the list, unmarked, drawn as one segment again.
        std::vector<QPoint> pasted;
        for (const korvane::TGpsPoint& point : segment) {
            pasted.push_back(PixelOf(point));
            QVERIFY2(AnyCrossAt(pasted.back()) && !LooksMarked(pasted.back()),
                     qPrintable(Where(pasted.back())));
        }
        QVERIFY(LineBetween(pasted[0], pasted[1]));
        QVERIFY(LineBetween(pasted[1], pasted[2]));

        QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->Core().Model().PointCount(), 4);
        for (const korvane::TGpsPoint& point : segment) {
            QVERIFY2(!AnyCrossAt(PixelOf(point)), qPrintable(Where(PixelOf(point))));
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->Core().Model().PointCount(), 7);
        for (int index = 0; index < kFirstSegment; ++index) {
            QVERIFY(AnyCrossAt(PixelOf(index)));
        }
        QVERIFY(!window_->Popup()->Action(PopupItem::Rueckgaengig2)->isEnabled());
    }

    // Redo stands under undo in the edit menu and the pop-up, enabled exactly while an undone
    // step can be taken forward again; Ctrl+Y, Ctrl+Shift+Z and both items take it forward.
    void redoByItsKeysAndItems() {
        QAction* menuItem = window_->MainMenu()->Action(korvane::kCmdRedo);
        QAction* popupItem = window_->Popup()->Action(PopupItem::Wiederherstellen2);
        QVERIFY(menuItem != nullptr);
        QCOMPARE(menuItem->text(), QString("&Wiederherstellen\tStrg+Y"));
        QCOMPARE(popupItem->text(), QString("&Wiederherstellen\tStrg+Y"));
        QVERIFY(!menuItem->isEnabled());
        QVERIFY(!popupItem->isEnabled());
        DragAround(FirstSegmentPixels());
        QTest::keyClick(window_->windowHandle(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!menuItem->isEnabled());
        QVERIFY(!popupItem->isEnabled());

        const std::function<void()> ways[] = {
            [&] { QTest::keyClick(window_->windowHandle(), Qt::Key_Y, Qt::ControlModifier); },
            [&] {
                QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            },
            [&] { menuItem->trigger(); },
            [&] { popupItem->trigger(); },
        };
        for (const auto& redo : ways) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(window_->Core().Model().PointCount(), 7);
            QVERIFY(menuItem->isEnabled());
            QVERIFY(popupItem->isEnabled());
            redo();
            QCOMPARE(window_->Core().Model().PointCount(), 4);
            QVERIFY(!menuItem->isEnabled());
            QVERIFY(!popupItem->isEnabled());
            QVERIFY(window_->Popup()->Action(PopupItem::Rueckgaengig2)->isEnabled());
        }
        // A new action after an undo leaves nothing to redo.
        QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(window_->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!menuItem->isEnabled());
        QVERIFY(!popupItem->isEnabled());
    }

    void theRightButtonOpensThePopupWithWhatTheMarksAllow() {
        // Two points marked by clicks: what works on two points is offered, nothing that needs one.
        for (const int index : {2, 3}) {
            const QPoint at = PixelOf(index);
            QTest::mouseClick(window_->Map()->viewport(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(window_->Core().Model().MarkedCount, 2);
        QVERIFY(!LineBetween(PixelOf(2), PixelOf(3)));
        QTest::mouseClick(window_->Map()->viewport(), Qt::RightButton, {}, QPoint(40, 40));
        korvane::PaintboxPopup* popup = window_->Popup();
        QTRY_VERIFY(popup->isVisible());
        const struct {
            PopupItem item;
            bool enabled;
        } expected[] = {
            {PopupItem::Rueckgaengig2, false},
            {PopupItem::Wiederherstellen2, false},
            {PopupItem::Markierungaufheben2, true},
            {PopupItem::Ausschneiden1, true},
            {PopupItem::Kopieren1, true},
            {PopupItem::Einfgen1, false},
            {PopupItem::Loeschen2, true},
            {PopupItem::ObjektMarkieren1, true},
            {PopupItem::StreckeMarkieren1, false},
            {PopupItem::Endpunktemarkieren1, false},
            {PopupItem::Pfadtrennen2, true},
            {PopupItem::Pfadverbinden1, true},
            {PopupItem::Berechnen2, true},
        };
        for (const auto& entry : expected) {
            QVERIFY2(popup->Action(entry.item)->isEnabled() == entry.enabled,
                     qPrintable(popup->Action(entry.item)->text()));
        }
        // Its join item joins the two segments through the marked ends.
        popup->Action(PopupItem::Pfadtrennen2)->trigger();
        popup->close();
        QCOMPARE(window_->Core().Model().MarkedCount, 2);
        QVERIFY(window_->Popup()->Action(PopupItem::Rueckgaengig2)->isEnabled());
        QVERIFY(LineBetween(PixelOf(2), PixelOf(3)));
    }

    // The first click opens "Punkte setzen", answered as the user would with "Track" and OK; the
    // rubber line follows the mouse in the object's colour and is gone after the right click
    // that ends the path.
    void aMousePathDrawsTheRubberLineUntilTheRightClick() {
        // Attended, so the point dialog really opens; the test answers it.
        OpenLoadedMap(false);
        window_->RunCommand(korvane::kCmdSetPointTool);
        QWidget* paintBox = window_->Map()->viewport();
        // South-west of the track, where the map is white.
        const QPoint first = PixelOf(8.002, 47.852);
        const QPoint mouse = PixelOf(8.012, 47.855);
        QVERIFY(!LineBetween(first, mouse));

        bool answered = false;
        AnswerNextDialog([&](QWidget& dialog) {
            answered = dialog.windowTitle() == QStringLiteral("Punkte setzen");
            dialog.findChild<QRadioButton*>(QStringLiteral("RadioButtonPfad"))->click();
            dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        });
        QTest::mouseClick(paintBox, Qt::LeftButton, {}, first);
        QVERIFY(answered);
        QCOMPARE(window_->Core().Model().PointCount(), 8);
        QVERIFY(window_->Core().PathTool().Active());

        QTest::mouseMove(paintBox, (first * 3 + mouse) / 4);
        QTest::mouseMove(paintBox, mouse);
        QVERIFY2(LineBetween(first, mouse), "the rubber line runs from the point to the mouse");
        QVERIFY(!window_->StatusBar()->Panel(korvane::StatusPanel::Panel7)->text().isEmpty());

        QTest::mouseClick(paintBox, Qt::RightButton, {}, mouse);
        QVERIFY(!window_->Core().PathTool().Active());
        QVERIFY2(!LineBetween(first, mouse), "the right click takes the rubber line away");
        // A full paint shows no line either.
        window_->RunCommand(korvane::kCmdRepaint);
        QVERIFY(!LineBetween(first, mouse));
        QCOMPARE(window_->Core().Model().PointCount(), 8);

        // A second path of two points, the second set without the dialog: its leg stays, also
        // after a full paint.
        const QPoint second = PixelOf(8.004, 47.8535);
        AnswerNextDialog(
            [&](QWidget& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click(); });
        QTest::mouseClick(paintBox, Qt::LeftButton, {}, first);
        QTest::mouseMove(paintBox, second);
        QTest::mouseClick(paintBox, Qt::LeftButton, {}, second);
        QCOMPARE(window_->Core().Model().PointCount(), 10);
        QTest::mouseClick(paintBox, Qt::RightButton, {}, second);
        QVERIFY(LineBetween(first, second));
        window_->RunCommand(korvane::kCmdRepaint);
        QVERIFY2(LineBetween(first, second), "the path's leg is drawn with the track");
    }

private:
    void OpenLoadedMap(bool unattended) {
        QFile ini(directory_.filePath("Korvane.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Track points shown, lines 1 pixel wide.
        ini.write("[SYSTEM]\nTRACKPOINTS=1\nLINEWIDTH=0\n");
        ini.close();
        window_.reset();
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{}, "", unattended);
        window_->Core().State().showInfoAtStart = false;
        window_->resize(800, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->RunStartUp();
        LoadedMap::ShowOn(*window_);
        QCOMPARE(window_->Core().Model().PointCount(), 7);
    }

    // Runs `answer` on the next modal window as soon as it is open.
    void AnswerNextDialog(std::function<void(QWidget&)> answer) {
        auto* timer = new QTimer(window_.get());
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                timer->stop();
                timer->deleteLater();
                answer(*dialog);
            }
        });
        timer->start();
    }

    QPoint PixelOf(double lon, double lat) const {
        const korvane::PixelPoint at = korvane::MapToPixel(window_->Core().View(), lon, lat);
        const korvane::PixelPoint scroll = window_->Map()->Scroll();
        return {at.x - scroll.x, at.y - scroll.y};
    }
    QPoint PixelOf(const korvane::TGpsPoint& point) const { return PixelOf(point.Lon, point.Lat); }
    QPoint PixelOf(int index) const {
        return PixelOf(window_->Core().Model().PointList().NodeAt(index)->Item());
    }

    std::vector<korvane::TGpsPoint> FirstSegmentPoints() const {
        std::vector<korvane::TGpsPoint> points;
        for (int index = 0; index < kFirstSegment; ++index) {
            points.push_back(window_->Core().Model().PointList().NodeAt(index)->Item());
        }
        return points;
    }
    std::vector<QPoint> FirstSegmentPixels() const {
        std::vector<QPoint> pixels;
        for (const korvane::TGpsPoint& point : FirstSegmentPoints()) {
            pixels.push_back(PixelOf(point));
        }
        return pixels;
    }

    // A rectangle a few pixels around the points, dragged with the left button.
    void DragAround(const std::vector<QPoint>& points) {
        QRect box(points.front(), points.front());
        for (const QPoint at : points) {
            box |= QRect(at, at);
        }
        box.adjust(-6, -6, 6, 6);
        QWidget* paintBox = window_->Map()->viewport();
        QTest::mousePress(paintBox, Qt::LeftButton, {}, box.topLeft());
        QTest::mouseMove(paintBox, box.center());
        QTest::mouseMove(paintBox, box.bottomRight());
        QTest::mouseRelease(paintBox, Qt::LeftButton, {}, box.bottomRight());
    }

    const QImage& Picture() const { return window_->Map()->VisibleImage(); }

    // A marked track point wears a bold cross, 3 pixels wide: beside its upper arm, where a thin
    // cross and the track's lines leave white, it is black.
    bool LooksMarked(QPoint at) const {
        return Picture().pixel(at + QPoint(1, -2)) == kBlack &&
               Picture().pixel(at + QPoint(-1, -3)) == kBlack;
    }
    // Some cross, thin or bold: its upper arm.
    bool AnyCrossAt(QPoint at) const { return Picture().pixel(at + QPoint(0, -2)) == kBlack; }

    bool LineBetween(QPoint from, QPoint to) const {
        const QPoint middle = (from + to) / 2;
        for (int y = middle.y() - 1; y <= middle.y() + 1; ++y) {
            for (int x = middle.x() - 1; x <= middle.x() + 1; ++x) {
                if (Picture().pixel(x, y) == kRed) {
                    return true;
                }
            }
        }
        return false;
    }

    QString PanelText(korvane::StatusPanel panel) const { return window_->StatusBar()->Panel(panel)->text(); }
    static QString Where(QPoint at) { return QString("%1,%2").arg(at.x()).arg(at.y()); }

    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

QTEST_MAIN(EditingOnTheMapTest)
#include "editing_on_the_map_test.moc"
