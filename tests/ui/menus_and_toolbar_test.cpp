/*
 * Builds the main window as a fresh start makes it and checks its menu bar, pop-up menu, toolbar,
 * status panels, help window, tooltips and map cursor. Menus are turned into text lines by Dump
 * and MenuLines and compared with fixed listings. The framework calls init before each test slot
 * and cleanup after it, so every test gets a new window. The temporary directory lives as long as
 * the test object, so a settings file one test writes there is still there for the tests that run
 * after it.
 */
#include <QtTest>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "core/base/command_numbers.h"
#include "ui/shell/btn_form.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_menu_bar.h"
#include "ui/shell/object_combo_box.h"
#include "ui/shell/paintbox_popup.h"
#include "ui/shell/status_bar_panel.h"
#include "ui/shell/toolbar_panel.h"

namespace {

// One line per item: "101 &Neu|Strg+N G T" (G grayed, T ticked), "-" for a separator and
// "> text" for a submenu, whose items follow indented.
void Dump(const QMenu* menu, const QString& indent, QStringList& lines) {
    // Separators are tested first. A submenu adds its title line and then its own items, indented
    // two more spaces per level.
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            lines << indent + "-";
        } else if (action->menu() != nullptr) {
            lines << indent + "> " + action->text();
            Dump(action->menu(), indent + "  ", lines);
        } else {
            // The action's data holds the command number. The tab between caption and key text
            // becomes '|', so "&Neu" with "Strg+N" reads "101 &Neu|Strg+N".
            QString line = indent + action->data().toString() + " " + action->text().replace('\t', '|');
            // The flags are appended in a fixed order, grayed then ticked, so a disabled checked
            // item reads like "221 &Markieren G T".
            line += action->isEnabled() ? "" : " G";
            line += action->isChecked() ? " T" : "";
            lines << line;
        }
    }
}

// Top-level titles stand unindented, with their items two spaces in.
QStringList MenuLines(const QMenuBar* bar) {
    QStringList lines;
    for (const QAction* top : bar->actions()) {
        lines << top->text();
        Dump(top->menu(), "  ", lines);
    }
    return lines;
}

// Compared after joining the lines with '\n', so there is no trailing newline and every line's
// order, indent and flags must match. A start without recent files has no file block before
// Beenden.
const char* const kShippedMenu = R"(&Datei
  101 &Neu|Strg+N
  102 Ö&ffnen...|Strg+O
  103 S&chließen G
  -
  111 &Speichern|Strg+S G
  112 Speichern &unter... G
  -
  > Do&wnload GPS-->PC
    121 &Track
    122 &Waypoint
    123 &Route
  > U&pload PC-->GPS
    124 &Track
    125 &Waypoint
    126 &Route
  -
  > &Objekt
    131 &Hinzufügen G
    135 Aus&wählen... G
    132 &Entfernen G
    134 &Alle entfernen G
    133 &Verknüpfen G
  -
  141 &Drucken...|Strg+P G
  142 Bereich Druc&ken G
  -
  199 &Beenden|Alt+F4
&Bearbeiten
  201 &Rückgängig|Strg+Z G
  203 &Wiederherstellen|Strg+Y G
  202 Markierunge&n aufheben G
  -
  211 A&usschneiden|Strg+X G
  212 &Kopieren|Strg+C G
  213 E&infügen|Strg+V G
  214 &Löschen|Entf G
  240 Z&wischenablage
  -
  221 &Markieren G T
  222 &Punkte setzen G
  223 M&essen G
  > M&arkieren spezial
    232 &Objekt markieren G
    233 &Strecke markieren G
    234 &Endpunkte markieren G
  -
  241 Track &verbinden G
  242 Track &trennen G
  -
  251 &Berechnen G
  224 &Suchen... G
  -
  252 Neu &Zeichnen G
&Ansicht
  301 &Netz G
  302 &Koordinaten G
  -
  311 &Track G
  312 &Waypoint G
  313 WP &Bezeichnung G
  314 Track &mit Punkten G
  -
  321 &Symbolleiste T
  323 &Fadenkreuz G
  -
  331 &Autopilot G
  -
  351 &Profil… G
  -
  > &Zoom
    341 Ver&größern G
    342 Ver&kleinern G
    343 &Bereich vergrößern G
    -
    344 &Realgröße G
    345 Bitmap &Vollbild G
    346 &Maßstab G
&Einstellungen
  401 Karten&datum...
  402 &Koordinatensystem...
  > &Einheiten
    > &Entfernung
      411 &Meter T
      412 &Kilometer
      413 &Nautische Meilen
      414 &Fuß
      415 &Straßenmeilen
    > &Geschwindigkeit
      421 &m/s T
      422 &km/h
      423 K&noten
      424 m&ph
  403 &Interface...
  -
  431 Karte &skalieren G
  432 &Passpunkte... G
  -
  451 &Aufzeichnen...
  -
  442 &Objekteigenschaften... G
  443 &Bildschirm...
&Hilfe
  901 &Inhalt|F1
  -
  999 Inf&o
  910 &Credits)";

} // namespace

// The main window as a fresh start without a settings file builds it.
class MenusAndToolbarTest : public QObject {
    Q_OBJECT
private slots:
    // Calling this again inside a test builds a new window first and only then destroys the old
    // one through the unique_ptr assignment.
    void init() {
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{}, "", true);
    }
    // Drops the window so that no state carries over into the next test slot.
    void cleanup() { window_.reset(); }

    void theMenuHasItsTextsNumbersAndStartStates() {
        QCOMPARE(MenuLines(window_->MainMenu()).join('\n'), QString::fromUtf8(kShippedMenu));
        QCOMPARE(window_->MainMenu()->objectName(), QStringLiteral("KORVANEMENU"));
    }

    // The settings file must be written before init runs again, because the new window reads it
    // while it is built.
    void theRecentFilesStandBeforeExit() {
        QFile ini(directory_.filePath("Korvane.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[SYSTEM]\nMAPDIR=/karten\n[RECENTFILELIST]\nF1=/karten/tour.grm\nF2=/anderswo/weg.trk\n");
        ini.close();
        init();
        QStringList lines = MenuLines(window_->MainMenu());
        const qsizetype exit = lines.indexOf("  199 &Beenden|Alt+F4");
        // The file block is the four lines just above Beenden, numbered from 151. The file inside
        // MAPDIR shows only its name, while the one elsewhere keeps its full path, and separators
        // frame the block.
        QCOMPARE(lines.mid(exit - 4, 4),
                 QStringList({"  -", "  151 tour.grm", "  152 /anderswo/weg.trk", "  -"}));
    }

    // findChildren searches recursively, so actions inside submenus are checked too. The action's
    // text is shown if one of them fails.
    void menuItemsCarryNoKeysOfTheirOwn() {
        // Only the accelerator table turns keys into commands: Ctrl+C must repaint, not copy.
        for (QAction* action : window_->MainMenu()->findChildren<QAction*>()) {
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
        }
    }

    void theAcceleratorsOpenHelpAndIgnoreCtrlA() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Ctrl+A is sent first and must leave the help window unmade, so the nullptr check is
        // meaningful before F1 creates it.
        QTest::keyClick(window_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window_->Help(), nullptr);
        QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
        QVERIFY(window_->Help() != nullptr);
        QVERIFY(window_->Help()->isVisible());
        QCOMPARE(window_->Help()->CurrentPage(), QUrl("qrc:/help/index.html"));
    }

    void helpTopicsHaveTheirPages() {
        // Every topic a dialog window names opens its own page.
        for (const int topic :
             {108, 109, 211, 215, 310, 401, 402, 404, 405, 406, 407, 408, 802, 803, 903, 923}) {
            window_->OpenHelp(topic);
            QCOMPARE(window_->Help()->CurrentPage(), QUrl(QString("qrc:/help/%1.html").arg(topic)));
        }
        // An unknown topic such as 4711 falls back to the index page.
        window_->OpenHelp(4711);
        QCOMPARE(window_->Help()->CurrentPage(), QUrl("qrc:/help/index.html"));
    }

    void helpAskedFromADialogWindowTakesInput() {
        window_->show();
        QDialog dialog(window_.get());
        bool helpOnTop = false;
        // A zero timer fires only once exec below is running its loop, so the help opens while the
        // dialog is modal. Rejecting the dialog ends exec.
        QTimer::singleShot(0, &dialog, [&] {
            window_->OpenHelp(405);
            // Beside a modal window it would take no input: it is the modal window now.
            helpOnTop = QGuiApplication::modalWindow() == window_->Help()->windowHandle();
            window_->Help()->close();
            dialog.reject();
        });
        dialog.exec();
        QVERIFY(helpOnTop);
        // Asked from the main window, it stands beside it.
        window_->OpenHelp(0);
        // Opened from the main window, the help is not modal.
        QCOMPARE(window_->Help()->windowModality(), Qt::NonModal);
        QVERIFY(window_->Help()->isVisible());
    }

    void thePopUpMenuHasItsCaptions() {
        QStringList lines;
        Dump(window_->Popup(), "", lines);
        // The pop-up has no separators and no grayed items, unlike the same commands in the
        // Bearbeiten menu.
        QCOMPARE(lines,
                 QStringList({"201 &Rückgängig|Strg+Z", "203 &Wiederherstellen|Strg+Y", "202 Markierunge&n aufheben",
                              "211 A&usschneiden|Strg+X", "212 &Kopieren|Strg+C", "213 E&infügen|Strg+V",
                              "214 &Löschen|Entf", "> &Markieren spezial", "  232 &Objekt markieren",
                              "  233 &Strecke markieren", "  234 &Endpunkte markieren",
                              "241 Track &verbinden", "242 Track &trennen", "251 &Berechnen"}));
        // The connect item is found by its object name. Only the start of its caption is compared.
        QVERIFY(window_->Popup()->findChild<QAction*>("Pfadtrennen2")->text().startsWith("Track &verbinden"));
    }

    void theToolbarButtonsHaveTheirSizesTooltipsAndStartStates() {
        window_->show();
        // Names and tooltips are paired by index, so both lists must keep the same order and
        // length.
        const QStringList names = {"SB_Beenden",  "SB_Oeffnen",     "SB_Speichern",   "SB_Drucken",
                                   "SB_Druckber", "SB_Markieren",   "SB_PunktSetzen", "SB_ZoomOut",
                                   "SB_ZoomMin",  "SB_ZoomBereich", "SB_Messen",      "SB_scaling",
                                   "SB_Netz",     "SB_Skalierung",  "SB_Profil"};
        const QStringList tooltips = {"Beenden",        "Datei öffnen",    "Datei speichern",
                                      "Drucken",        "Bereich Drucken", "Markieren",
                                      "Punkt setzen",   "Vergrößern",      "Verkleinern",
                                      "Bereich zoomen", "Messen",          "Neu Skalieren",
                                      "Netz",           "Koordinaten",     "Profil"};
        QCOMPARE(window_->Toolbar()->height(), 41);
        for (qsizetype index = 0; index < names.size(); ++index) {
            const auto* button = window_->Toolbar()->findChild<QToolButton*>(names[index]);
            QVERIFY2(button != nullptr, qPrintable(names[index]));
            QCOMPARE(button->toolTip(), tooltips[index]);
            QCOMPARE(button->size(), QSize(25, 25));
            QVERIFY(!button->icon().isNull());
            // An empty window offers only exit and open.
            QCOMPARE(button->isVisible(), index < 2);
            QCOMPARE(button->isChecked(), names[index] == "SB_Markieren");
        }
        const auto* combo = window_->Toolbar()->ComboBox();
        QCOMPARE(combo->objectName(), QStringLiteral("ComboBox1"));
        QCOMPARE(combo->width(), 137);
        QCOMPARE(combo->maxVisibleItems(), 10);
        QCOMPARE(combo->toolTip(), QStringLiteral("Aktuelles Objekt"));
        QVERIFY(combo->font().bold());
        QCOMPARE(combo->font().pixelSize(), 12);
        // The object combo box stays hidden while no object is loaded.
        QVERIFY(!combo->isVisible());
    }

    void theStatusPanelsHaveTheirWidthsFontsAndTooltips() {
        window_->show();
        struct Panel {
            const char* name;
            int width;
            int fontPixels;
            QString tooltip;
            QString text;
        };
        // On a map that is not scaled, the position, scale and count panels explain nothing.
        for (const Panel& panel :
             {Panel{"Panel4", 248, 7, "", ""}, Panel{"Panel5", 40, 7, "Koordinatensystem", "DEG"},
              Panel{"Panel6", 168, 7, "Kartendatum", "WGS 84"}, Panel{"Panel7", 120, 7, "", ""},
              Panel{"Panel8", 56, 12, "", ""}}) {
            const auto* label = window_->StatusBar()->findChild<QLabel*>(panel.name);
            QVERIFY2(label != nullptr, panel.name);
            QCOMPARE(label->width(), panel.width);
            // The designed size, or larger where the capitals need it to be read.
            QVERIFY2(label->font().pixelSize() >= panel.fontPixels, panel.name);
            QCOMPARE(label->toolTip(), panel.tooltip);
            QCOMPARE(label->text(), panel.text);
            QCOMPARE(label->frameShadow(), QFrame::Sunken);
        }
        // The whole status bar is 19 pixels high.
        QCOMPARE(window_->StatusBar()->height(), 19);
    }

    void panelTooltipsOpenFortyPixelsHigher() {
        window_->show();
        QLabel* panel = window_->StatusBar()->findChild<QLabel*>("Panel6");
        // The same global point is used for both tips, so their difference in y reflects only the
        // panel's lift.
        const QPoint at(300, 300); // well inside the screen, so that nothing moves the tips
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 5), at);
        // The tooltip request is sent straight to the panel, as a hover would send it.
        QCoreApplication::sendEvent(panel, &help);
        const QWidget* tip = TooltipLabel();
        QVERIFY(tip != nullptr && tip->isVisible());
        const int lifted = tip->y();
        QToolTip::hideText();
        QToolTip::showText(at, QStringLiteral("an der gewohnten Stelle"), panel);
        // A plain tip at the same point is 40 pixels lower than the panel's tip.
        QCOMPARE(TooltipLabel()->y() - lifted, 40);
        QToolTip::hideText();
    }

    void theMapCursorFollowsTheTool() {
        // The crosshair command toggles: the first run blanks the cursor and the second brings
        // back the arrow.
        window_->RunCommand(korvane::kCmdCrosshair);
        QCOMPARE(window_->Map()->viewport()->cursor().shape(), Qt::BlankCursor);
        window_->RunCommand(korvane::kCmdCrosshair);
        QCOMPARE(window_->Map()->viewport()->cursor().shape(), Qt::ArrowCursor);
        window_->RunCommand(korvane::kCmdZoomAreaTool);
        // The zoom-area tool sets its own pixmap cursor.
        QCOMPARE(window_->Map()->viewport()->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!window_->Map()->viewport()->cursor().pixmap().isNull());
    }

private:
    // Qt's tooltip is a top-level widget named "qtooltip_label". Only a visible one counts, so
    // after hideText this returns nullptr until the next tip is shown.
    static QWidget* TooltipLabel() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "qtooltip_label" && widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    }

    // Declared before window_, so it is destroyed after the window when the test object goes away.
    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

QTEST_MAIN(MenusAndToolbarTest)
#include "menus_and_toolbar_test.moc"
