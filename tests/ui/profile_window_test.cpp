#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

#include "core/base/command_numbers.h"
#include "ui/analysis/profile_window.h"
#include "ui/base/qt_text.h"
#include "ui/shell/btn_form.h"
#include "ui/shell/help_window.h"
#include "ui/shell/status_bar_panel.h"
#include "ui/shell/toolbar_panel.h"
#include "widget_lookup.h"

namespace {

const QRgb kCurve = qRgb(20, 60, 140);
const QRgb kArea = qRgb(190, 215, 240);
const QRgb kMarkedArea = qRgb(245, 185, 100);

int Count(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// The columns of the graph that hold a pixel of the colour.
QList<int> ColumnsWith(const QImage& image, QRgb colour) {
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == colour) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

} // namespace

// The demo file's profile in its window, as a user opens it from the menu and works with it.
class ProfileWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{},
                                                      KORVANE_SOURCE_DIR "/examples/demo.grm", true);
        window_->resize(900, 650);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->RunStartUp();
        QCOMPARE(window_->Core().Model().ObjectList.Count(), 1);
    }
    void cleanup() { window_.reset(); }

    void theViewMenuAndTheToolbarOpenIt() {
        QAction* item = nullptr;
        for (QAction* menu : window_->menuBar()->actions()) {
            if (menu->text() == QStringLiteral("&Ansicht")) {
                for (QAction* action : menu->menu()->actions()) {
                    if (action->text() == QStringLiteral("&Profil…")) {
                        item = action;
                    }
                }
            }
        }
        QVERIFY(item != nullptr);
        QVERIFY(item->isEnabled());
        QToolButton* button = window_->Toolbar()->Button(korvane::ToolbarButton::SB_Profil);
        QVERIFY(button->isVisible());
        QCOMPARE(button->toolTip(), QStringLiteral("Profil"));
        QVERIFY(!button->icon().isNull());
        button->click();
        korvane::ProfileWindow* profile = window_->Profile();
        QVERIFY(profile != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(profile));
        QCOMPARE(profile->windowTitle(), QStringLiteral("Profil"));
        QVERIFY(!profile->isModal());
        // The main window still takes commands while it is open.
        window_->RunCommand(korvane::kCmdGrid);
        QVERIFY(profile->isVisible());
        item->trigger();
        QCOMPARE(window_->Profile(), profile);
    }

    // The screenshot: the demo track climbs to the summit, rests there for three hours in a gap
    // between its segments and comes down again.
    void theDemoFilesProfileAndFigures() {
        korvane::ProfileWindow& profile = Opened();
        QCOMPARE(Child<QLabel>(profile, "ObjectLabel")->text(), QStringLiteral("Objekt: demo.grm"));
        QCOMPARE(Value(profile, "Caption1"), QStringLiteral("Punkte:"));
        QCOMPARE(Value(profile, "Whole1"), QStringLiteral("66"));
        QCOMPARE(Value(profile, "Whole2"), QStringLiteral("2"));
        QCOMPARE(Value(profile, "Whole4"), QStringLiteral("4:36:32")); // 09:12:00 to 13:48:32
        QCOMPARE(Value(profile, "Whole11"), QStringLiteral("1.107 m"));
        QCOMPARE(Value(profile, "Whole12"), QStringLiteral("1.493 m"));
        QCOMPARE(Value(profile, "Marked1"), QString());

        const QImage picture = profile.grab().toImage();
        const QString path = QDir::current().filePath(QStringLiteral("profile_window_demo.png"));
        QVERIFY(picture.save(path, "PNG"));
        qInfo("The profile window of the demo file: %s", qPrintable(path));

        const QImage graph = profile.Graph()->grab().toImage();
        // The curve and the area beneath it run across the whole width of the graph.
        const QList<int> curve = ColumnsWith(graph, kCurve);
        QVERIFY(curve.size() > graph.width() * 3 / 4);
        QVERIFY(Count(graph, kArea) > graph.width() * 20);
        // Over time, the three hours at the summit are a gap: a stretch of columns with no curve.
        Child<QComboBox>(profile, "ModeBox")->setCurrentIndex(1);
        const QList<int> overTime = ColumnsWith(profile.Graph()->grab().toImage(), kCurve);
        int widestGap = 0;
        for (qsizetype i = 1; i < overTime.size(); ++i) {
            widestGap = std::max(widestGap, overTime[i] - overTime[i - 1]);
        }
        QVERIFY2(widestGap > graph.width() / 3, qPrintable(QString::number(widestGap)));
    }

    void hoverAndDragAreLinkedToTheMap() {
        korvane::ProfileWindow& profile = Opened();
        QWidget* graph = profile.Graph();
        QCOMPARE(Value(profile, "HoverLabel"), korvane::FromUtf8(korvane::ProfileTexts::kHint));
        // The mouse moving without a button, as a pointer over the graph does.
        const QPointF middle(graph->width() / 2, graph->height() / 2);
        QMouseEvent hover(QEvent::MouseMove, middle, graph->mapToGlobal(middle), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &hover);
        QVERIFY(Value(profile, "HoverLabel").startsWith(QStringLiteral("Strecke: ")));
        QVERIFY(Value(profile, "HoverLabel").contains(QStringLiteral("Höhe: ")));
        QVERIFY(window_->Core().Profile().Cursor().Shown());

        // Dragging over the middle third marks those points on the map.
        const QPoint from(graph->width() / 3, graph->height() / 2);
        const QPoint to(graph->width() * 2 / 3, graph->height() / 2);
        QTest::mousePress(graph, Qt::LeftButton, {}, from);
        QTest::mouseMove(graph, to);
        QTest::mouseRelease(graph, Qt::LeftButton, {}, to);
        const int marked = window_->Core().Model().MarkedCount;
        QVERIFY(marked > 10 && marked < 60);
        QCOMPARE(window_->StatusBar()->Panel(korvane::StatusPanel::Panel8)->text(), QString::number(marked));
        QCOMPARE(Value(profile, "Marked1"), QString::number(marked));
        QVERIFY(Count(profile.Graph()->grab().toImage(), kMarkedArea) > 100);

        // Deleting them with the main window's key in the profile window, the profile loses them;
        // undoing, it has them again.
        QTest::keyClick(profile.windowHandle(), Qt::Key_Delete);
        QCOMPARE(Value(profile, "Whole1"), QString::number(66 - marked));
        QCOMPARE(Value(profile, "Marked1"), QString());
        window_->RunCommand(korvane::kCmdUndo);
        QCOMPARE(Value(profile, "Whole1"), QStringLiteral("66"));

        // The distance unit of the settings menu is the unit of the figures.
        window_->RunCommand(korvane::kCmdUnitFeet);
        QVERIFY(Value(profile, "Whole12").endsWith(QStringLiteral(" ft")));
    }

    void f1OpensTheWindowsHelpPage() {
        korvane::ProfileWindow& profile = Opened();
        // As the window system delivers it: to the window first, where the main window's keys are
        // looked up, then to the widget with the focus.
        QTest::keyClick(profile.windowHandle(), Qt::Key_F1);
        QVERIFY(window_->Help() != nullptr);
        QVERIFY(window_->Help()->isVisible());
        QVERIFY(window_->Help()->CurrentPage().toString().endsWith(QStringLiteral("351.html")));
    }

private:
    korvane::ProfileWindow& Opened() {
        window_->RunCommand(korvane::kCmdProfile);
        korvane::ProfileWindow* profile = window_->Profile();
        if (profile == nullptr || !QTest::qWaitForWindowExposed(profile)) {
            qFatal("the profile window did not open");
        }
        return *profile;
    }

    static QString Value(QWidget& window, const char* name) { return Child<QLabel>(window, name)->text(); }

    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

QTEST_MAIN(ProfileWindowTest)
#include "profile_window_test.moc"
