/*
 * Drives the colour, font, symbol and style dialogs through real mouse and key events, then checks
 * what reaches the models, the map objects, the INI file and the drawn pixels. ObjectOf builds
 * objects with a known blue line of width 20, and waypoint kinds also get symbol 1, ARIAL 8 and a
 * green label. ShownColourDialog and ShownStyleDialog own the dialog services, the model and the
 * window in the order they must be built, and show the window before a test acts on it. Modal
 * windows opened by a click are reached through WhenOpen, which queues the work so it runs inside
 * the modal loop that the click starts.
 */
#include <QtTest>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

#include "core/base/command_numbers.h"
#include "core/controls/colour_dialog_model.h"
#include "core/controls/colour_grid.h"
#include "core/controls/style_dialog_model.h"
#include "core/settings/settings_file.h"
#include "loaded_map.h"
#include "ui/calibration/symbol_dialog.h"
#include "ui/controls/colour_dialog.h"
#include "ui/controls/farb_pa.h"
#include "ui/controls/label_font_dialog.h"
#include "ui/controls/style_dialog.h"
#include "ui/shell/btn_form.h"
#include "ui/shell/qt_dialogs.h"
#include "ui/view/map_area.h"
#include "ui/view/qt_canvas.h"
#include "widget_lookup.h"

using namespace korvane;

namespace {

constexpr TColor kRed = RgbColor(255, 0, 0);
// The line colour of every ObjectOf object; the colour tests expect the dialog to keep it as a
// colour of its own while the grid still marks cell 0.
constexpr TColor kOddBlue = RgbColor(10, 20, 200);
constexpr TColor kLabelGreen = RgbColor(0, 128, 0);

// FileName gets a directory in front, while the style list is expected to show only the bare name.
// The width of 20 counts in tenths of a point, as the spin box label says, so it is 2 points.
TMapObject ObjectOf(MapObjectKind kind, const std::string& name, int lineStyle = 0) {
    TMapObject object;
    object.ObjectKind = kind;
    object.FileName = std::string("/daten/").append(name);
    object.LineStyleIndex = static_cast<std::int16_t>(lineStyle);
    object.LineColor = kOddBlue;
    object.LineWidth = 20;
    if (KindHasWaypoints(kind)) {
        object.SymbolNumber = 1;
        object.FontName = "ARIAL";
        object.FontSize = 8;
        object.WaypointColor = kLabelGreen;
    }
    return object;
}

// Reads in binary mode so the "\r\n" line ends stay as written and the exact INI comparisons hold;
// a missing file gives an empty string.
std::string FileText(const QString& path) {
    std::ifstream stream(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Runs `user` on the next modal window once it is open.
template <typename Window> void WhenOpen(QObject* context, std::function<void(Window&)> user, bool& seen) {
    // A zero delay fires once control is back in an event loop, which is the modal loop the
    // caller's next click or command opens. A failing QVERIFY here only leaves the lambda, so
    // callers check `seen` afterwards to catch a window that never opened; `seen` is captured by
    // reference and must outlive the modal call.
    QTimer::singleShot(0, context, [user, &seen] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        QVERIFY(window != nullptr);
        seen = true;
        user(*window);
    });
}

// Activates the model and hands it back, so a member initializer can activate it before the window
// constructor reads it.
StyleDialogModel& Activated(StyleDialogModel& model, bool lineWidths, bool opaque) {
    model.Activate(lineWidths, opaque);
    return model;
}

ColourDialogModel& Activated(ColourDialogModel& model, const TMapObject& object) {
    model.Activate(object);
    return model;
}

// The colour and width window for `object`, shown.
struct ShownColourDialog {
    // Members are built in declaration order, so dialogs and model exist before this initializer
    // runs and the model is already activated with `object` when ColourDialog reads it. A failing
    // QVERIFY here only ends the constructor.
    explicit ShownColourDialog(const TMapObject& object) : window(Activated(model, object), dialogs) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Must stay declared before model and window, which are built from it.
    QtDialogs dialogs{nullptr};
    ColourDialogModel model;
    ColourDialog window;
};

// The style dialog's window over `objects`, shown, with 10 pixels to the millimetre.
struct ShownStyleDialog {
    // The same QtDialogs object serves as both service arguments, and 10.0 is the pixels per
    // millimetre that the line samples are drawn with.
    ShownStyleDialog(TObjectList& objects, const QString& ini, bool lineWidths, bool opaque)
        : settings(ini.toStdString()), model(objects, dialogs, dialogs, settings, 10.0),
          window(Activated(model, lineWidths, opaque), dialogs) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Declaration order is construction order: dialogs and settings before the model, and the
    // model before the window that reads it.
    QtDialogs dialogs{nullptr};
    SettingsFile settings;
    StyleDialogModel model;
    StyleDialog window;
};

} // namespace

class StyleDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and rewrites the INI with a single LINEWIDTH=1 entry, so every test
    // starts from the same file in the shared temporary directory; the later FileText checks
    // expect exactly these bytes.
    void init() {
        ini_ = directory_.filePath(QStringLiteral("Korvane.INI"));
        std::ofstream(ini_.toStdString(), std::ios::binary) << "[SYSTEM]\r\nLINEWIDTH=1\r\n";
    }

    void theColourDialogKeepsAColourOfItsOwnUntilOneIsPicked() {
        ShownColourDialog shown(ObjectOf(MapObjectKind::Track, "TOUR.TRK"));
        ColourDialog& window = shown.window;
        const ColourDialogModel& model = shown.model;
        QCOMPARE(window.windowTitle(), QStringLiteral("Farbe und Linienbreite auswählen"));
        QCOMPARE(Child<QWidget>(window, "GroupBox1")->property("title").toString(), QStringLiteral("Farben"));
        QCOMPARE(Child<QWidget>(window, "GroupBox2")->property("title").toString(),
                 QStringLiteral("Linienbreite"));
        QCOMPARE(Child<QLabel>(window, "Label1")->text(), QStringLiteral("1/10 Punkt"));
        QCOMPARE(Child<QPushButton>(window, "Button4")->text(), QStringLiteral("Andere Farben"));
        // The grid shows no background choice and marks cell 0, yet the model still holds kOddBlue
        // rather than black.
        auto* grid = Child<TFarbPa>(window, "FarbPa1");
        QVERIFY(!grid->BackgroundEnabled());
        QCOMPARE(grid->ForegroundIndex(), 0);
        auto* width = Child<QSpinBox>(window, "SpinEdit1");
        QCOMPARE(width->value(), 20);
        QCOMPARE(width->maximum(), 100);
        QCOMPARE(model.Colour(), kOddBlue);

        // A right click chooses no background here.
        QTest::mouseClick(grid, Qt::RightButton, {}, QPoint(60, 35));
        // Neither the colour nor the background index moves, as the background part of the grid is
        // disabled.
        QCOMPARE(model.Colour(), kOddBlue);
        QCOMPARE(grid->BackgroundIndex(), 0);

        // Button1 accepts, and the own colour and the width of 20 come back unchanged.
        QTest::mouseClick(Child<QPushButton>(window, "Button1"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(model.Colour(), kOddBlue);
        QCOMPARE(model.Width(), 20);
    }

    // Black is marked from the start, yet picking it is a choice: by the mouse and by "F".
    void pickingTheMarkedBlackCellChoosesBlackOverAColourOfItsOwn() {
        // Each pass builds a fresh dialog, so the key pass does not see what the mouse pass
        // picked.
        for (const bool byKey : {false, true}) {
            ShownColourDialog shown(ObjectOf(MapObjectKind::Track, "TOUR.TRK"));
            ColourDialog& window = shown.window;
            const ColourDialogModel& model = shown.model;
            auto* grid = Child<TFarbPa>(window, "FarbPa1");
            QCOMPARE(model.Colour(), kOddBlue);
            if (byKey) {
                QTest::keyClick(grid, Qt::Key_F);
            } else {
                QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(10, 10));
            }
            // The marked index stays 0 but the colour becomes black (0): picking the marked cell
            // still counts as a choice.
            QCOMPARE(grid->ForegroundIndex(), 0);
            QCOMPARE(model.Colour(), TColor{0});
            QTest::mouseClick(Child<QPushButton>(window, "Button1"), Qt::LeftButton);
            QCOMPARE(model.Colour(), TColor{0});
        }
    }

    void theColourDialogTakesTheGridTheSpinBoxAndOtherColours() {
        TMapObject object = ObjectOf(MapObjectKind::Track, "TOUR.TRK");
        object.LineColor = kRed;
        ShownColourDialog shown(object);
        ColourDialog& window = shown.window;
        const ColourDialogModel& model = shown.model;
        auto* grid = Child<TFarbPa>(window, "FarbPa1");
        // A red line colour opens with grid index 9 marked.
        QCOMPARE(grid->ForegroundIndex(), 9);

        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(10, 85)); // cell 12, blue
        QCOMPARE(model.Colour(), RgbColor(0, 0, 255));
        auto* width = Child<QSpinBox>(window, "SpinEdit1");
        // Selecting first makes the typed "45" replace the 20 instead of being added to it.
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("45"));
        QCOMPARE(model.Width(), 45);

        std::vector<int> helpTopics;
        // Records each help context asked for, so the final comparison proves exactly one help
        // request, with the colour window's context.
        shown.dialogs.SetHelpHandler([&](int context) { helpTopics.push_back(context); });
        bool seen = false;
        WhenOpen<QColorDialog>(
            this,
            [](QColorDialog& colours) {
                // It starts from the object's colour, and its help is that of the colour window.
                QCOMPARE(colours.currentColor(), QColor(255, 0, 0));
                auto* help = Child<QPushButton>(colours, "Hilfe");
                QCOMPARE(help->text(), QStringLiteral("Hilfe"));
                QTest::mouseClick(help, Qt::LeftButton);
                colours.setCurrentColor(QColor(1, 2, 3));
                colours.accept();
            },
            seen);
        // The click opens the QColorDialog modally; the queued lambda runs inside it and accept
        // ends it, so the colour 1, 2, 3 reaches the model.
        QTest::mouseClick(Child<QPushButton>(window, "Button4"), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(model.Colour(), RgbColor(1, 2, 3));
        QCOMPARE(helpTopics, std::vector<int>{ColourDialogModel::kHelpContext});
        // Escape rejects the window, so Result is false even though the model's colour and width
        // changed.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!model.Result());
    }

    void entriesAreDrawnInTheirObjectsStyles() {
        TObjectList objects;
        TMapObject track = ObjectOf(MapObjectKind::Track, "TOUR.TRK");
        track.LineColor = kRed;
        // The track is the current object, the other two are only listed.
        objects.SetCurrentObject(&objects.AppendObject(track));
        TMapObject waypoints = ObjectOf(MapObjectKind::Waypoint, "PUNKTE.WPT");
        waypoints.SymbolNumber = 1;
        objects.AppendObject(waypoints);
        TMapObject combined = ObjectOf(MapObjectKind::Combined, "ALLES.GRM");
        // 15 tenths is 1.5 points, which the sample draws as 1 point only.
        combined.LineWidth = 15;
        combined.SymbolNumber = 3;
        objects.AppendObject(combined);

        ShownStyleDialog shown(objects, ini_, true, false);
        StyleDialog& window = shown.window;
        auto* list = Child<QListWidget>(window, "ListBox1");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(1)->text(), QStringLiteral("PUNKTE.WPT"));
        // The viewport grab is converted to RGB32 so pixel() values compare directly with qRgb
        // values.
        const QImage image = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb white = qRgb(255, 255, 255);
        const QRgb black = qRgb(0, 0, 0);

        // The track: a red line 7 pixels wide (2 points at 10 pixels per millimetre) from x 10 to 29.
        const int top0 = list->visualItemRect(list->item(0)).top();
        // Rows top0 + 7 to top0 + 13 are the 7 rows of the line: 2 points are about 0.71 mm, which
        // at 10 pixels per millimetre is 7 pixels.
        for (int y = top0 + 7; y <= top0 + 13; ++y) {
            QCOMPARE(image.pixel(10, y), qRgb(255, 0, 0));
            QCOMPARE(image.pixel(29, y), qRgb(255, 0, 0));
        }
        // White just above, below and beside the line pins its extent exactly.
        QCOMPARE(image.pixel(20, top0 + 5), white);
        QCOMPARE(image.pixel(20, top0 + 15), white);
        QCOMPARE(image.pixel(9, top0 + 10), white);
        QCOMPARE(image.pixel(30, top0 + 10), white);

        // The waypoints: no line, the ring of symbol 1 at 30 pixels from the right edge.
        const QRect entry1 = list->visualItemRect(list->item(1));
        // right() + 1 is the entry's right edge, so x1 lies 30 pixels in from it.
        const int x1 = entry1.right() + 1 - 30;
        const int y1 = entry1.top() + 10;
        QCOMPARE(image.pixel(20, y1), white);
        // Black in the centre and 5 pixels left, but white 3 pixels left: a ring, not a filled
        // disc.
        QCOMPARE(image.pixel(x1, y1), black);
        QCOMPARE(image.pixel(x1 - 5, y1), black);
        QCOMPARE(image.pixel(x1 - 3, y1), white);
        // The name in the label colour, from x 40 on.
        bool labelled = false;
        // Scans the entry's rows from x 40 and stops at the first pixel in the label colour.
        for (int y = entry1.top(); y <= entry1.bottom() && !labelled; ++y) {
            for (int x = 40; x < 120 && !labelled; ++x) {
                labelled = image.pixel(x, y) == ToQRgb(kLabelGreen);
            }
        }
        QVERIFY(labelled);

        // The combined object: its line for whole points only (1 point: 4 pixels, not 5), and the dot.
        const QRect entry2 = list->visualItemRect(list->item(2));
        const int y2 = entry2.top() + 10;
        int lineRows = 0;
        // Counts rows at x 20 in the line colour, leaving out the entry's first and last rows.
        // Rounded from 1.5 points (about 0.53 mm) the line would be 5 pixels; cut to 1 point
        // (about 0.35 mm) it is 4.
        for (int y = entry2.top() + 1; y < entry2.bottom(); ++y) {
            lineRows += image.pixel(20, y) == ToQRgb(kOddBlue) ? 1 : 0;
        }
        QCOMPARE(lineRows, 4);
        QCOMPARE(image.pixel(entry2.right() + 1 - 30, y2), black);
        // White 5 pixels left of the centre tells symbol 3's dot from symbol 1's ring.
        QCOMPARE(image.pixel(entry2.right() + 1 - 30 - 5, y2), white);
    }

    void theButtonsFollowTheEntryAndADoubleClickOnTheLineSampleOpensTheColours() {
        TObjectList objects;
        // A track with line style 3 is current, so row 0 starts selected.
        objects.SetCurrentObject(&objects.AppendObject(ObjectOf(MapObjectKind::Track, "TOUR.TRK", 3)));
        objects.AppendObject(ObjectOf(MapObjectKind::Waypoint, "PUNKTE.WPT"));
        // Line widths on and opaque on, so CheckBox2 is expected checked and "Schrift transparent"
        // unchecked.
        ShownStyleDialog shown(objects, ini_, true, true);
        StyleDialog& window = shown.window;
        const StyleDialogModel& model = shown.model;

        QCOMPARE(window.windowTitle(), QStringLiteral("Track und Waypoint Einstellungen"));
        QVERIFY(window.font().bold());
        QCOMPARE(Child<QLabel>(window, "Label1")->text(), QStringLiteral("Zeichnungsattribute:"));
        QCOMPARE(Child<QPushButton>(window, "Button1")->text(), QStringLiteral("Schließen"));
        QCOMPARE(Child<QPushButton>(window, "Button5")->text(), QStringLiteral("Farbe/Linien"));
        QCOMPARE(Child<QPushButton>(window, "Button4")->text(), QStringLiteral("Schrift"));
        QCOMPARE(Child<QPushButton>(window, "Button7")->text(), QStringLiteral("Symbol"));
        QCOMPARE(Child<QPushButton>(window, "Button2")->text(), QStringLiteral("Hilfe"));
        auto* save = Child<QCheckBox>(window, "CheckBox1");
        QCOMPARE(save->text(), QStringLiteral("Änderungen speichern"));
        QVERIFY(save->isChecked());
        QCOMPARE(Child<QCheckBox>(window, "CheckBox2")->text(), QStringLiteral("Linienbreite anzeigen"));
        QVERIFY(Child<QCheckBox>(window, "CheckBox2")->isChecked());
        QCOMPARE(Child<QCheckBox>(window, "CheckBox3")->text(), QStringLiteral("Schrift transparent"));
        QVERIFY(!Child<QCheckBox>(window, "CheckBox3")->isChecked());

        auto* list = Child<QListWidget>(window, "ListBox1");
        QCOMPARE(list->currentRow(), 0);
        // On the track row only the colour button works; after selecting the waypoint row the font
        // and symbol buttons work instead.
        QVERIFY(Child<QPushButton>(window, "Button5")->isEnabled());
        QVERIFY(!Child<QPushButton>(window, "Button4")->isEnabled());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QVERIFY(!Child<QPushButton>(window, "Button5")->isEnabled());
        QVERIFY(Child<QPushButton>(window, "Button4")->isEnabled());
        QVERIFY(Child<QPushButton>(window, "Button7")->isEnabled());

        // Saving cleared: the width raised through a double click on the line sample.
        QTest::mouseClick(save, Qt::LeftButton);
        bool seen = false;
        WhenOpen<ColourDialog>(
            this,
            [](ColourDialog& colours) {
                auto* width = Child<QSpinBox>(colours, "SpinEdit1");
                width->setValue(30);
                QTest::mouseClick(Child<QPushButton>(colours, "Button1"), Qt::LeftButton);
            },
            seen);
        // x 20 lies in row 0's line sample, and a double click there opens the ColourDialog.
        const QPoint sample(20, list->visualItemRect(list->item(0)).center().y());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, sample);
        QVERIFY(seen);
        QCOMPARE(objects.At(0)->LineWidth, 30);
        // A wider line needs only the current object drawn again.
        QCOMPARE(model.Redraw(), StyleRedraw::CurrentObject);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(FileText(ini_), std::string("[SYSTEM]\r\nLINEWIDTH=1\r\n"));

        // Lowered again while widths are shown: the thicker line must be wiped off the whole map.
        seen = false;
        WhenOpen<ColourDialog>(
            this,
            [](ColourDialog& colours) {
                Child<QSpinBox>(colours, "SpinEdit1")->setValue(10);
                QTest::mouseClick(Child<QPushButton>(colours, "Button1"), Qt::LeftButton);
            },
            seen);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, sample);
        QVERIFY(seen);
        QCOMPARE(objects.At(0)->LineWidth, 10);
        // A narrower line needs the whole map drawn again, or the old, wider line would stay
        // visible.
        QCOMPARE(model.Redraw(), StyleRedraw::WholeMap);
        QCOMPARE(FileText(ini_), std::string("[SYSTEM]\r\nLINEWIDTH=1\r\n"));

        // The spy records helpRequested so the context it carries can be checked after the click.
        QSignalSpy help(&window, &FormDialog::helpRequested);
        QTest::mouseClick(Child<QPushButton>(window, "Button2"), Qt::LeftButton);
        QCOMPARE(help.at(0).at(0).toInt(), 407);
        // Button1 closes the window, which leaves it hidden.
        QTest::mouseClick(Child<QPushButton>(window, "Button1"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // Not over its owner: in the middle of the screen.
    void theStyleWindowStandsInTheMiddleOfTheScreen() {
        // The owner sits in the screen's corner, so a window centred over it would miss the screen
        // centre.
        QWidget owner;
        owner.setGeometry(0, 0, 320, 200);
        owner.show();
        TObjectList objects;
        objects.SetCurrentObject(&objects.AppendObject(ObjectOf(MapObjectKind::Track, "TOUR.TRK")));
        QtDialogs dialogs(nullptr);
        const SettingsFile settings(ini_.toStdString());
        StyleDialogModel model(objects, dialogs, dialogs, settings, 10.0);
        model.Activate(false, false);
        StyleDialog window(model, dialogs, &owner);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint offCentre =
            window.frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        // Up to 2 pixels off in Manhattan length passes, to allow for rounding of the frame; the
        // message prints the offset.
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    // "Schrift" and "Symbol" through their windows: the label colour and the triangle reach the
    // object and its waypoint style.
    void theFontAndSymbolButtonsChangeTheWaypointStyle() {
        TObjectList objects;
        objects.SetCurrentObject(&objects.AppendObject(ObjectOf(MapObjectKind::Track, "TOUR.TRK")));
        TMapObject waypoints = ObjectOf(MapObjectKind::Waypoint, "PUNKTE.WPT");
        // WaypointStyleIndex 2 selects which stored waypoint style the settings checks below read.
        waypoints.WaypointStyleIndex = 2;
        TMapObject& shownWaypoints = objects.AppendObject(waypoints);
        ShownStyleDialog shown(objects, ini_, true, true);
        StyleDialog& window = shown.window;
        auto* list = Child<QListWidget>(window, "ListBox1");
        // Selects the waypoint row so the font and symbol buttons are enabled.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());

        bool seen = false;
        WhenOpen<LabelFontDialog>(
            this,
            [](LabelFontDialog& fonts) {
                fonts.Colours()->setCurrentIndex(9); // red
                fonts.accept();
            },
            seen);
        QTest::mouseClick(Child<QPushButton>(window, "Button4"), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(shownWaypoints.WaypointColor, kRed);
        // A new label colour needs the whole map drawn again, and it is written to waypoint style
        // 2 together with the font name, which is still ARIAL from ObjectOf.
        QCOMPARE(shown.model.Redraw(), StyleRedraw::WholeMap);
        QCOMPARE(shown.settings.ReadWaypointStyle(2).color, kRed);
        QCOMPARE(shown.settings.ReadWaypointStyle(2).fontName, std::string("ARIAL"));

        seen = false;
        WhenOpen<SymbolDialog>(
            this,
            [](SymbolDialog& symbols) {
                // Choosing the second row of the symbol list yields symbol number 2.
                auto* choices = Child<QListWidget>(symbols, "ListBox1");
                QTest::mouseClick(choices->viewport(), Qt::LeftButton, {},
                                  choices->visualItemRect(choices->item(1)).center());
                QTest::mouseClick(Child<QPushButton>(symbols, "Button1"), Qt::LeftButton);
            },
            seen);
        QTest::mouseClick(Child<QPushButton>(window, "Button7"), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(shownWaypoints.SymbolNumber, 2);
        QCOMPARE(shown.settings.ReadWaypointStyle(2).symbol, 2);
        // The colour written by the font step is still there after the symbol is stored.
        QCOMPARE(shown.settings.ReadWaypointStyle(2).color, kRed);
    }

    void moreThanSixteenObjectsListSixteen() {
        TObjectList objects;
        for (int index = 0; index < 20; ++index) {
            objects.AppendObject(ObjectOf(MapObjectKind::Track,
                                          std::string("T").append(std::to_string(index)).append(".TRK")));
        }
        // The current object at index 2 lies within the 16 listed rows, so its row is selected.
        objects.SetCurrentObject(objects.At(2));
        ShownStyleDialog shown(objects, ini_, false, false);
        StyleDialog& window = shown.window;
        auto* list = Child<QListWidget>(window, "ListBox1");
        QCOMPARE(list->count(), 16);
        QCOMPARE(list->item(15)->text(), QStringLiteral("T15.TRK"));
        QCOMPARE(list->currentRow(), 2);
    }

    void theFontDialogStartsWithTheLabelFontAndKeepsItsNameWhenLeftAlone() {
        const FontChoice initial{"ARIAL", 9, kFontBold, kOddBlue};
        LabelFontDialog dialog(initial);
        QCOMPARE(dialog.Choice(), initial);
        QVERIFY(dialog.Fonts()->currentFont().bold());
        QCOMPARE(dialog.Fonts()->currentFont().pointSize(), 9);
        // The 16 colours and the label's own.
        QCOMPARE(dialog.Colours()->count(), 17);
        dialog.Colours()->setCurrentIndex(9);
        QFont font = dialog.Fonts()->currentFont();
        font.setStyleName(QString()); // the style then follows the flags
        font.setItalic(true);
        font.setPointSize(12);
        dialog.Fonts()->setCurrentFont(font);
        const FontChoice chosen = dialog.Choice();
        QCOMPARE(chosen.color, kRed);
        QCOMPARE(chosen.size, 12);
        // The initial bold flag is kept and italic is added.
        QCOMPARE(int(chosen.style), kFontBold | kFontItalic);
    }

    // The whole road from the menu command: a double click on the line sample, a new colour in
    // the grid, and the map drawn again in it.
    void theObjectPropertiesCommandRedrawsTheMapInTheNewColour() {
        TBtnForm window(ini_.toStdString(), {}, "");
        window.Core().State().startupPending = false;
        window.resize(700, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing::LoadedMap::ShowOn(window);
        const QRgb lime = qRgb(0, 255, 0);
        // Handles pending events first so a queued redraw has reached VisibleImage before the
        // count.
        const auto limePixels = [&] {
            QCoreApplication::processEvents();
            const QImage& image = window.Map()->VisibleImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    count += image.pixel(x, y) == lime ? 1 : 0;
                }
            }
            return count;
        };
        // No lime at the start, so lime found later can only come from the new colour.
        QCOMPARE(limePixels(), 0);

        bool styleSeen = false;
        bool colourSeen = false;
        // The inner WhenOpen is queued while the style window's loop runs, so it fires inside the
        // ColourDialog loop that the double click opens; the colour window's Button1 ends that
        // loop before the style window's Button1 closes the style window.
        WhenOpen<StyleDialog>(
            this,
            [&](StyleDialog& styles) {
                WhenOpen<ColourDialog>(
                    this,
                    [](ColourDialog& colours) {
                        QTest::mouseClick(Child<TFarbPa>(colours, "FarbPa1"), Qt::LeftButton, {},
                                          QPoint(60, 60));
                        QTest::mouseClick(Child<QPushButton>(colours, "Button1"), Qt::LeftButton);
                    },
                    colourSeen);
                auto* list = Child<QListWidget>(styles, "ListBox1");
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                                   QPoint(20, list->visualItemRect(list->item(0)).center().y()));
                QTest::mouseClick(Child<QPushButton>(styles, "Button1"), Qt::LeftButton);
            },
            styleSeen);
        // The checks after this rely on the command returning once the style window has closed.
        window.RunCommand(kCmdObjectProperties);
        QVERIFY(styleSeen);
        QVERIFY(colourSeen);
        QCOMPARE(window.Core().Model().ObjectList.CurrentObject()->LineColor, RgbColor(0, 255, 0));
        QVERIFY(limePixels() > 20);
        // A fresh SettingsFile reads the INI from disk: track style 0 now has lime, as the save
        // box was left checked.
        QCOMPARE(SettingsFile(ini_.toStdString()).ReadTrackStyle(0).color, RgbColor(0, 255, 0));
    }

private:
    // Lives as long as the test object, so ini_ stays valid in every test.
    QTemporaryDir directory_;
    QString ini_;
};

QTEST_MAIN(StyleDialogsTest)
#include "style_dialogs_test.moc"
