#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "core/base/command_numbers.h"
#include "core/view/view_transform.h"
#include "loaded_map.h"
#include "ui/shell/btn_form.h"
#include "ui/shell/status_bar_panel.h"
#include "ui/view/map_area.h"

namespace {

using korvane::testing::LoadedMap;

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

} // namespace

// A path set with the real mouse on the real window: the first click opens "Punkte setzen",
// answered as the user would with "Track" and OK; the rubber line follows the mouse in the
// object's colour and is gone after the right click that ends the path.
class PathOnTheMapTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QFile ini(directory_.filePath("Korvane.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[SYSTEM]\nTRACKPOINTS=1\nLINEWIDTH=0\n");
        ini.close();
        // Attended, so the point dialog really opens; the test answers it.
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{}, "", false);
        window_->Core().State().showInfoAtStart = false;
        window_->resize(800, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->RunStartUp();
        LoadedMap::ShowOn(*window_);
    }
    void cleanup() { window_.reset(); }

    void aMousePathDrawsTheRubberLineUntilTheRightClick() {
        window_->RunCommand(korvane::kCmdSetPointTool);
        QWidget* paintBox = window_->Map()->viewport();
        // South-west of the track, where the map is white.
        const QPoint first = PixelOf(8.002, 47.852);
        const QPoint mouse = PixelOf(8.012, 47.855);
        const QPoint middle = (first + mouse) / 2;
        QCOMPARE(Picture().pixel(middle), kWhite);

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

        QTest::mouseMove(paintBox, (first + middle) / 2);
        QTest::mouseMove(paintBox, mouse);
        QVERIFY2(RedNear(middle), "the rubber line runs from the point to the mouse");
        QVERIFY(!window_->StatusBar()->Panel(korvane::StatusPanel::Panel7)->text().isEmpty());

        QTest::mouseClick(paintBox, Qt::RightButton, {}, mouse);
        QVERIFY(!window_->Core().PathTool().Active());
        QVERIFY2(!RedNear(middle), "the right click takes the rubber line away");
        // A full paint shows no line either.
        window_->RunCommand(korvane::kCmdRepaint);
        QVERIFY(!RedNear(middle));
        QCOMPARE(window_->Core().Model().PointCount(), 8);
    }

private:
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

    const QImage& Picture() const { return window_->Map()->VisibleImage(); }

    bool RedNear(QPoint at) const {
        for (int y = at.y() - 1; y <= at.y() + 1; ++y) {
            for (int x = at.x() - 1; x <= at.x() + 1; ++x) {
                if (Picture().pixel(x, y) == kRed) {
                    return true;
                }
            }
        }
        return false;
    }

    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

QTEST_MAIN(PathOnTheMapTest)
#include "path_on_the_map_test.moc"
