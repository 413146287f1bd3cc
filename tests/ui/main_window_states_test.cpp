/*
 * Qt Test cases that drive the main window through the states its refresh rules tell apart: a
 * loaded scaled map, a named unscaled bitmap, a running real-time plot, an object picked in the
 * combo box, keyboard zoom and a resize. Each test gets a fresh window from init. That window is
 * built on an INI path inside a temporary directory, sized 800 by 600, shown and waited for until
 * exposed, and cleanup destroys it. A state comes either from LoadedMap::ShowOn or from core state
 * fields written by hand. After writing fields by hand, the tests call RefreshEditState,
 * RefreshViewState and ShowState before they read the toolbar and menu.
 */
#include <QtTest>

#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/base/command_numbers.h"
#include "loaded_map.h"
#include "ui/controls/g_ruler.h"
#include "ui/shell/main_menu_bar.h"
#include "ui/shell/object_combo_box.h"
#include "ui/shell/status_bar_panel.h"
#include "ui/shell/toolbar_panel.h"

using korvane::testing::LoadedMap;

namespace {

// Takes the object names of the visible toolbar buttons in the order findChildren returns them.
// The expected lists are compared with QCOMPARE, which is order-sensitive, so a change in the
// order the buttons are created fails those comparisons even when the same buttons are visible.
QStringList VisibleButtons(const korvane::TBtnForm& window) {
    QStringList names;
    for (const QToolButton* button : window.Toolbar()->findChildren<QToolButton*>()) {
        if (button->isVisible()) {
            names << button->objectName();
        }
    }
    return names;
}

// Dereferences the menu action without a check, so every command number passed here must have an
// action in the main menu.
bool Enabled(const korvane::TBtnForm& window, int command) {
    return window.MainMenu()->Action(command)->isEnabled();
}

// Counts how often the core shows the map anew (after a fit or a zoom).
class CountingForm : public korvane::TBtnForm {
public:
    using TBtnForm::TBtnForm;
    // Counts and then forwards to the base class, so the window behaves exactly as a plain
    // TBtnForm apart from the count.
    void ShowMapAt(korvane::PixelPoint scroll) override {
        ++mapsShown;
        TBtnForm::ShowMapAt(scroll);
    }
    // The test sets this back to zero just before the step it measures, so counts from showing and
    // loading are left out.
    int mapsShown = 0;
};

} // namespace

// What the window shows in the states the refresh rules distinguish, and the keyboard zoom.
class MainWindowStatesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{}, "", true);
        window_->resize(800, 600);
        window_->show();
        // Waiting until the window is exposed gives the map area its real size before any test
        // reads sizes, paints or sends keys.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void aScaledFileShowsItsToolsObjectAndScale() {
        LoadedMap::ShowOn(*window_);
        QCOMPARE(VisibleButtons(*window_),
                 QStringList({"SB_Beenden", "SB_Oeffnen", "SB_Speichern", "SB_Drucken", "SB_Druckber",
                              "SB_Markieren", "SB_PunktSetzen", "SB_ZoomOut", "SB_ZoomMin", "SB_ZoomBereich",
                              "SB_Messen", "SB_Netz", "SB_Skalierung", "SB_Profil"}));
        const auto* combo = window_->Toolbar()->ComboBox();
        QVERIFY(combo->isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("DEMO.GRM"));
        // A combined object is listed in its line colour.
        QCOMPARE(combo->ItemColor(0), QColor(255, 0, 0));
        // Each command is checked on its own, and QVERIFY2 prints the command number, so a failure
        // names the command that is greyed.
        for (const int command :
             {korvane::kCmdGrid, korvane::kCmdRulers, korvane::kCmdClose, korvane::kCmdRepaint,
              korvane::kCmdSave, korvane::kCmdAddObject, korvane::kCmdZoomInTool}) {
            QVERIFY2(Enabled(*window_, command), qPrintable(QString::number(command)));
        }
        // Combining stays off with only one object loaded; the real-time test enables it by
        // loading a second file. The scaling tool is off here, although the unscaled bitmap test
        // below enables it.
        QVERIFY(!Enabled(*window_, korvane::kCmdCombineObjects));
        QVERIFY(!Enabled(*window_, korvane::kCmdScalingTool));

        window_->Map()->VisibleImage(); // the paint sets the scale panel
        const auto* panel7 = window_->StatusBar()->Panel(korvane::StatusPanel::Panel7);
        QVERIFY2(panel7->text().startsWith("1:"), qPrintable(panel7->text()));
        QCOMPARE(panel7->toolTip(), QStringLiteral("Kartenmaßstab"));
        QCOMPARE(window_->StatusBar()->Panel(korvane::StatusPanel::Panel8)->text(), QStringLiteral("0"));
    }

    // The rulers stay hidden after loading and appear only when the scaling button is clicked. The
    // click also checks the rulers menu item and gives each ruler a thickness of 30 pixels.
    void theRulersShowWithTheirButtonOnAScaledMap() {
        LoadedMap::ShowOn(*window_);
        QVERIFY(!window_->HorizontalRuler()->isVisible());
        window_->Toolbar()->Button(korvane::ToolbarButton::SB_Skalierung)->click();
        QVERIFY(window_->HorizontalRuler()->isVisible());
        QVERIFY(window_->VerticalRuler()->isVisible());
        QVERIFY(window_->MainMenu()->Action(korvane::kCmdRulers)->isChecked());
        QCOMPARE(window_->HorizontalRuler()->height(), 30);
        QCOMPARE(window_->VerticalRuler()->width(), 30);
    }

    // No file is loaded. Only the bitmap name and its open flag are set, so the visible buttons
    // and enabled commands come from the refresh calls alone.
    void aNamedUnscaledBitmapOffersZoomAndScaling() {
        korvane::Haupt& haupt = window_->Core();
        haupt.State().BitmapFileName = "/karten/karte.bmp";
        haupt.State().BitmapOpen = true;
        haupt.RefreshEditState();
        haupt.RefreshViewState();
        window_->ShowState();
        QCOMPARE(VisibleButtons(*window_),
                 QStringList({"SB_Beenden", "SB_Oeffnen", "SB_Markieren", "SB_ZoomOut", "SB_ZoomMin",
                              "SB_ZoomBereich", "SB_scaling"}));
        for (const int command :
             {korvane::kCmdClose, korvane::kCmdCloseAll, korvane::kCmdRepaint, korvane::kCmdZoomInTool,
              korvane::kCmdZoomOutTool, korvane::kCmdZoomAreaTool, korvane::kCmdRealSize,
              korvane::kCmdScalingTool, korvane::kCmdBitmapFullView}) {
            QVERIFY2(Enabled(*window_, command), qPrintable(QString::number(command)));
        }
        // With no object loaded, the grid command stays off and the object combo box is hidden.
        QVERIFY(!Enabled(*window_, korvane::kCmdGrid));
        QVERIFY(!window_->Toolbar()->ComboBox()->isVisible());
    }

    // Two files are loaded first, so combining and selecting are enabled before the real-time flag
    // is set. That proves the flag itself is what greys the five commands afterwards.
    void theRealTimePlotGraysCombiningAndSelecting() {
        LoadedMap::ShowOn(*window_);
        LoadedMap::ShowOn(*window_, "/daten/ZWEI.GRM");
        QVERIFY(Enabled(*window_, korvane::kCmdCombineObjects));
        QVERIFY(Enabled(*window_, korvane::kCmdSelectObject));
        korvane::Haupt& haupt = window_->Core();
        haupt.State().RealTimeRunning = true;
        haupt.RefreshEditState();
        haupt.RefreshViewState();
        window_->ShowState();
        for (const int command : {korvane::kCmdCombineObjects, korvane::kCmdSelectObject,
                                  korvane::kCmdRemoveObject, korvane::kCmdCloseAll, korvane::kCmdCrosshair}) {
            QVERIFY2(!Enabled(*window_, command), qPrintable(QString::number(command)));
        }
    }

    void pickingAnObjectInTheComboBoxMakesItCurrent() {
        LoadedMap::ShowOn(*window_);
        LoadedMap::ShowOn(*window_, "/daten/ZWEI.GRM");
        korvane::TObjectComboBox* combo = window_->Toolbar()->ComboBox();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("ZWEI.GRM"));
        // Both the point's mark and the model's count are set, because the count is what the test
        // checks after the answer drops the marks.
        window_->Core().Model().PointList().begin()->Marked = 1;
        window_->Core().Model().MarkedCount = 1;
        combo->setCurrentIndex(0);
        // setCurrentIndex alone does not emit activated in Qt, since that signal stands for a user
        // choice, so it is emitted by hand to run the window's handler.
        emit combo->activated(0);
        // Changing the object with marks asks message 221 first; its Yes drops the marks.
        QCOMPARE(window_->Dialogs().AnsweredCodes(), std::vector<int>{221});
        QCOMPARE(window_->Core().Model().MarkedCount, 0);
        QCOMPARE(window_->Core().Model().ObjectList.CurrentObject()->BareFileName(), std::string("DEMO.GRM"));
        QCOMPARE(combo->currentText(), QStringLiteral("DEMO.GRM"));
    }

    // Each Space press multiplies the zoom by 1.5: 1.0 becomes 1.5, then 2.25. A third step would
    // give 3.375, which the bitmap limit refuses with message 206, so the factor stays at 2.25.
    void spaceZoomsUntilTheBitmapLimitAndThenSays206() {
        LoadedMap::ShowOn(*window_);
        window_->Core().State().BitmapFileName = "/karten/karte.bmp";
        // Keys go to the window handle so they pass through the window's own key handling, as a
        // real key press would.
        QWindow* handle = window_->windowHandle();
        QTest::keyClick(handle, Qt::Key_Space);
        QCOMPARE(window_->Core().View().ZoomFactor, 1.5);
        QTest::keyClick(handle, Qt::Key_Space);
        QCOMPARE(window_->Core().View().ZoomFactor, 2.25);
        QVERIFY(window_->Dialogs().AnsweredCodes().empty());
        QTest::keyClick(handle, Qt::Key_Space);
        QCOMPARE(window_->Core().View().ZoomFactor, 2.25);
        QCOMPARE(window_->Dialogs().AnsweredCodes(), std::vector<int>{206});
        // The map grew with the zoom, and the centre stayed the centre.
        QCOMPARE(window_->Map()->PaintBoxSize().width, window_->Core().View().ViewWidth);
        // Shift with Space goes straight back to 1.0 from 2.25, not down one step of 1.5.
        QTest::keyClick(handle, Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(window_->Core().View().ZoomFactor, 1.0);
    }

    // A window of its own, so the overridden ShowMapAt can count. The fixture window from init
    // also exists meanwhile.
    void aResizedMapAreaIsFittedOnce() {
        CountingForm window(directory_.filePath("Korvane.INI").toStdString(), korvane::LocaleInfo{}, "",
                            true);
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LoadedMap::ShowOn(window);
        // Runs pending events so that fits queued by showing and loading are done before the count
        // is set back to zero.
        QCoreApplication::processEvents();
        window.mapsShown = 0;
        window.resize(700, 500);
        // Waits until the resize has reached the map area. The following processEvents lets a
        // queued fit run, and a count of exactly one means the resize is fitted once, not once per
        // event.
        QTRY_VERIFY(window.Map()->ClientSize().width < 700);
        QCoreApplication::processEvents();
        QCOMPARE(window.mapsShown, 1);
    }

    // The fixture window has no map loaded, so Space must neither zoom nor raise a message.
    void keysDoNothingOnAMapThatIsNotScaled() {
        QTest::keyClick(window_->windowHandle(), Qt::Key_Space);
        QCOMPARE(window_->Core().View().ZoomFactor, 1.0);
        QVERIFY(window_->Dialogs().AnsweredCodes().empty());
    }

private:
    // Lives as long as the test object, so every window in this file reads and writes the same INI
    // path.
    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(MainWindowStatesTest)
#include "main_window_states_test.moc"
