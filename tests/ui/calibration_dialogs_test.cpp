/*
 * Qt tests that drive the calibration dialogs through their real widgets. Each test fills a model
 * with Activate, builds the window over that model and a RecordingDialogs, shows it, then clicks
 * and types as a user would. It checks the texts, the focus and what the model holds afterwards.
 * Widgets are reached by their object names through Child. A refused entry shows up as a recorded
 * message code or a beep while the window stays open. The last test uses QtDialogs in its
 * unattended mode and checks that each Run function comes back false.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <vector>

#include "core/base/date_time.h"
#include "core/calibration/point_dialog_model.h"
#include "core/calibration/scale_dialog_model.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/calibration/screen_size_dialog_model.h"
#include "core/calibration/symbol_dialog_model.h"
#include "core/shell/dialogs.h"
#include "ui/calibration/point_dialog.h"
#include "ui/calibration/scale_dialog.h"
#include "ui/calibration/scaling_dialog.h"
#include "ui/calibration/screen_size_dialog.h"
#include "ui/calibration/symbol_dialog.h"
#include "ui/shell/qt_dialogs.h"
#include "widget_lookup.h"

using namespace korvane;

namespace {

// Answers every message with OK and notes it; the windows themselves are opened by the tests.
class RecordingDialogs : public Dialogs {
public:
    // Notes the request's code and answers kButtonOk at once, so no message box ever blocks a
    // test; the tests compare `codes` to see which refusal the dialog reported, and in what order.
    int ShowMessageBox(const MessageBoxRequest& request) override {
        codes.push_back(request.code);
        return kButtonOk;
    }
    // Some refusals beep instead of showing a message; the scale dialog's unreadable scale is
    // counted here and leaves `codes` untouched.
    void Beep() override { ++beeps; }

    // The codes in the order the dialog asked for them; an empty vector means the dialog showed no
    // message at all.
    std::vector<int> codes;
    int beeps = 0;
};

// Fetches the label that Child finds under `name`; the tests compare its text with the German
// captions.
QString LabelText(QWidget& window, const char* name) {
    return Child<QLabel>(window, name)->text();
}

void Click(QWidget& window, const char* button) {
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

// Selecting all first makes the typed text replace what the edit holds, such as a prefilled "0" or
// "34.00", instead of being inserted at the cursor.
void Type(QWidget& window, const char* edit, const QString& text) {
    auto* line = Child<QLineEdit>(window, edit);
    line->selectAll();
    QTest::keyClicks(line, text);
}

} // namespace

class CalibrationDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void scalingDialogShowsItsTextsAndAsksForTheMissingField() {
        RecordingDialogs dialogs;
        ScalingDialogModel model;
        // At step 1 only the first point's edits are enabled; the second point's latitude stays
        // disabled and its longitude shows "0".
        model.Activate({{9.0, 47.0, 0.0, 0.0}, CoordinateFormat(0, true), 1, {100, 50, 0, 0}});
        ScalingDialog window(model, dialogs);
        window.show();
        // Waiting for exposure lets the focus settle before focusWidget is checked.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Karte skalieren"));
        QCOMPARE(LabelText(window, "Label5"), QStringLiteral("Punkt 1:"));
        QCOMPARE(LabelText(window, "Label6"), QStringLiteral("Punkt 2:"));
        QCOMPARE(LabelText(window, "Label1"), QStringLiteral("Lat"));
        QCOMPARE(LabelText(window, "Label2"), QStringLiteral("Lon"));
        QCOMPARE(LabelText(window, "Label8"), QStringLiteral("φ"));
        QCOMPARE(LabelText(window, "Label7"), QStringLiteral("λ"));
        QCOMPARE(Child<QPushButton>(window, "Button1")->text(), QStringLiteral("OK"));
        QCOMPARE(Child<QPushButton>(window, "Button2")->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(Child<QPushButton>(window, "Button3")->text(), QStringLiteral("Hilfe"));
        QVERIFY(Child<QLineEdit>(window, "Breite_Edit1")->isEnabled());
        QVERIFY(!Child<QLineEdit>(window, "Breite_Edit2")->isEnabled());
        QCOMPARE(Child<QLineEdit>(window, "Laenge_Edit2")->text(), QStringLiteral("0"));
        QCOMPARE(window.focusWidget()->objectName(), QStringLiteral("Breite_Edit1"));

        // The spy records each helpRequested emission; its first argument is the help number, 405
        // for this window.
        QSignalSpy help(&window, &FormDialog::helpRequested);
        Click(window, "Button3");
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 405);

        // Only the latitude typed: OK sends the focus to the longitude and the window stays.
        Type(window, "Breite_Edit1", QStringLiteral("47,5"));
        // OK here is refused without any message: the test later finds `codes` still empty.
        Click(window, "Button1");
        QVERIFY(window.isVisible());
        QCOMPARE(window.focusWidget()->objectName(), QStringLiteral("Laenge_Edit1"));

        Type(window, "Laenge_Edit1", QStringLiteral("9.25"));
        // Return in the edit accepts the window as OK does; "47,5" with a comma and "9.25" with a
        // point both read, giving 47.5 and 9.25.
        QTest::keyClick(Child<QLineEdit>(window, "Laenge_Edit1"), Qt::Key_Return);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(model.Result());
        QCOMPARE(model.Positions().lat1, 47.5);
        QCOMPARE(model.Positions().lon1, 9.25);
        // Once accepted, the first latitude edit is disabled.
        QVERIFY(!Child<QLineEdit>(window, "Breite_Edit1")->isEnabled());
        QVERIFY(dialogs.codes.empty());
    }

    void scalingDialogRefusesPointsInTheWrongOrder() {
        RecordingDialogs dialogs;
        ScalingDialogModel model;
        // At step 4 the first point's latitude is shown through CoordinateFormat(0, true) as "N
        // 047.000000°"; the second point typed below is refused with code 227.
        model.Activate({{9.0, 47.0, 0.0, 0.0}, CoordinateFormat(0, true), 4, {100, 50, 500, 350}});
        ScalingDialog window(model, dialogs);
        window.show();
        QCOMPARE(Child<QLineEdit>(window, "Breite_Edit1")->text(), QStringLiteral("N 047.000000°"));
        Type(window, "Breite_Edit2", QStringLiteral("47.5"));
        Type(window, "Laenge_Edit2", QStringLiteral("9.5"));
        Click(window, "Button1");
        QVERIFY(window.isVisible());
        QCOMPARE(dialogs.codes, std::vector<int>{227});

        // Escape closes without accepting, so Result stays false.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(!model.Result());
    }

    // From the second point on the window lists the points with their residuals, the worst in
    // bold, warns of points too close, takes a waypoint's position and removes a point.
    void scalingDialogListsTheReferencePointsBeyondTheSecond() {
        RecordingDialogs dialogs;
        ScalingDialogModel model;
        ScalingRequest request;
        request.positions = {9.1, 48.2, 0.0, 0.0};
        request.format = CoordinateFormat(0, true);
        request.step = korvane::kFurtherPointStep;
        // Each point is pixel x, pixel y, then longitude and latitude. With four points listed the
        // label reads "Punkt 5:". `pending` is the pixel being placed; EnteredPoint returns its x
        // of 150 after the window is accepted.
        request.points = {{100, 100, 9.10, 48.20},
                          {900, 120, 9.18, 48.2004},
                          {120, 700, 9.1015, 48.16},
                          {880, 720, 9.1795, 48.1605}};
        request.pending = {150, 110, 0, 0};
        request.mapSize = {1000, 800};
        request.waypoints = {{"KIRCHE", 9.15, 48.18}};
        model.Activate(request);
        ScalingDialog window(model, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(LabelText(window, "Label6"), QStringLiteral("Punkt 5:"));
        auto* table = Child<QTableWidget>(window, "Passpunkte");
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("100"));
        // Column 5 holds the residuals; exactly one row's residual is bold.
        int bold = 0;
        for (int row = 0; row < 4; ++row) {
            bold += table->item(row, 5)->font().bold() ? 1 : 0;
        }
        QCOMPARE(bold, 1);
        QVERIFY(Child<QLabel>(window, "Label_Warnung")->isVisible());
        // Removing needs a selected row, so the button starts disabled.
        QVERIFY(!Child<QPushButton>(window, "Button_Entfernen")->isEnabled());

        table->selectRow(3);
        QVERIFY(Child<QPushButton>(window, "Button_Entfernen")->isEnabled());
        Click(window, "Button_Entfernen");
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(int(model.Points().size()), 3);

        auto* waypoints = Child<QComboBox>(window, "Wegpunkt_Box");
        QCOMPARE(waypoints->itemText(1), QStringLiteral("KIRCHE"));
        // Emitting activated directly stands for a user's pick without opening the list; item 1 is
        // KIRCHE, and its latitude 48.18 must land in the edit formatted by the same
        // CoordinateFormat.
        waypoints->activated(1);
        QCOMPARE(Child<QLineEdit>(window, "Breite_Edit2")->text(),
                 QString::fromStdString(CoordinateFormat(0, true).ValueText(48.18, true)));
        // Button_Weiter accepts with the outcome MorePoints rather than finishing the scaling.
        Click(window, "Button_Weiter");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(model.Outcome() == korvane::ScalingOutcome::MorePoints);
        QCOMPARE(model.EnteredPoint().x, 150.0);
    }

    void scaleDialogBeepsAtAScaleItCannotReadAndTakesAListItem() {
        QTemporaryDir directory;
        const std::string ini = directory.filePath(QStringLiteral("Korvane.INI")).toStdString();
        QFile file(QString::fromStdString(ini));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The INI lines end in CRLF; TScaleIO reads the two scales M1 and M2, so the list has two
        // rows.
        file.write("[Scalings]\r\nM1=50000\r\nM2=25000\r\n");
        file.close();
        // With this LocaleInfo, 25000 shows as "25.000" in the edit.
        const LocaleInfo german{".", ",", true};
        TScaleIO scales(ini, german);
        ScaleDialogModel model(scales, german);
        model.Activate(25000);
        RecordingDialogs dialogs;
        ScaleDialog window(model, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Maßstabseinstellung"));
        QCOMPARE(LabelText(window, "Label1"), QStringLiteral("Maßstab"));
        QCOMPARE(Child<QLineEdit>(window, "Edit1")->text(), QStringLiteral("25.000"));
        auto* list = Child<QListWidget>(window, "ListBox1");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(Child<QPushButton>(window, "Button3")->text(), QStringLiteral("Hilfe"));

        // "25,5" cannot be read as a scale: the dialog beeps once, puts the focus back on Edit1
        // and stays open, without any message code.
        Type(window, "Edit1", QStringLiteral("25,5"));
        Click(window, "Button1");
        QVERIFY(window.isVisible());
        QCOMPARE(dialogs.beeps, 1);
        QCOMPARE(window.focusWidget()->objectName(), QStringLiteral("Edit1"));

        // Clicking row 1 puts "50.000" in the edit, so row 1 holds 50000; OK then accepts that
        // value.
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(Child<QLineEdit>(window, "Edit1")->text(), QStringLiteral("50.000"));
        Click(window, "Button1");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(model.ChosenScale().value_or(0), 50000);
    }

    void screenSizeDialogRestoresARefusedWidth() {
        RecordingDialogs dialogs;
        ScreenSizeDialogModel model(LocaleInfo{".", ",", true});
        model.Activate(340.0, 270.0);
        ScreenSizeDialog window(model, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Bildschirmgröße"));
        QCOMPARE(LabelText(window, "Label1"), QStringLiteral("Breite:"));
        QCOMPARE(LabelText(window, "Label2"), QStringLiteral("Höhe:"));
        QCOMPARE(LabelText(window, "Label3"), QStringLiteral("cm"));
        QCOMPARE(LabelText(window, "Label4"), QStringLiteral("cm"));
        // The width of 340.0 is shown divided by ten as "34.00" and is preselected, so typing
        // replaces it.
        QCOMPARE(Child<QLineEdit>(window, "Edit1")->text(), QStringLiteral("34.00"));
        QCOMPARE(Child<QLineEdit>(window, "Edit1")->selectedText(), QStringLiteral("34.00"));
        // This window has no help button, yet F1 still emits helpRequested, here with 408.
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("Button3")) == nullptr);

        QSignalSpy help(&window, &FormDialog::helpRequested);
        QTest::keyClick(&window, Qt::Key_F1);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 408);

        // A width of "0" is refused with code 218, and the edit goes back to its last accepted
        // text, "34.00".
        Type(window, "Edit1", QStringLiteral("0"));
        Click(window, "Button1");
        QVERIFY(window.isVisible());
        QCOMPARE(dialogs.codes, std::vector<int>{218});
        QCOMPARE(Child<QLineEdit>(window, "Edit1")->text(), QStringLiteral("34.00"));

        // "30" in the height edit comes back from HeightMM as 300.0, ten times what was typed.
        Type(window, "Edit2", QStringLiteral("30"));
        Click(window, "Button1");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(model.HeightMM(), 300.0);
    }

    void symbolDialogDrawsTheThreeSymbolsAndReturnsTheClickedOne() {
        RecordingDialogs dialogs;
        SymbolDialogModel model;
        // Activate(2) makes row 1 current, and clicking row 2 later gives Symbol() 3, so a row
        // index is the symbol minus one.
        model.Activate(2);
        SymbolDialog window(model, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Symbol ändern"));
        auto* list = Child<QListWidget>(window, "ListBox1");
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(window.focusWidget(), list);

        for (int item = 0; item < list->count(); ++item) {
            // Every row is 20 pixels high; the probes below take the row centre 10 pixels under
            // its top.
            QCOMPARE(list->visualItemRect(list->item(item)).height(), 20);
        }
        // The viewport is grabbed once after layout, and all the probes read this one image.
        const QImage picture = list->viewport()->grab().toImage();
        // Each item is white with its symbol centred across it, 10 pixels below its top.
        const auto pixelsAt = [&](int item, std::initializer_list<QPoint> offsets) {
            const QRect box = list->visualItemRect(list->item(item));
            const QPoint centre(box.left() + box.width() / 2, box.top() + 10);
            QString dots;
            for (const QPoint& offset : offsets) {
                dots +=
                    picture.pixelColor(centre + offset) == Qt::black ? QLatin1Char('#') : QLatin1Char('.');
            }
            return dots;
        };
        // The ring: outline, white inside, the dot in the middle; nothing outside its box.
        QCOMPARE(pixelsAt(0, {{-5, 0}, {-3, 0}, {0, 0}, {-1, -1}, {4, 0}, {0, -5}, {-6, 0}, {5, 0}}),
                 QStringLiteral("#.####.."));
        // The triangle: apex, base ends, white inside, the mark below the centre.
        QCOMPARE(pixelsAt(1, {{0, -5}, {-7, 5}, {6, 5}, {0, 5}, {0, 0}, {0, 1}, {0, 3}, {0, -6}}),
                 QStringLiteral("####.#.."));
        // The dot: filled through its box, white beyond it.
        QCOMPARE(pixelsAt(2, {{-4, 0}, {0, 0}, {3, 0}, {0, -4}, {-5, 0}, {4, 0}}), QStringLiteral("####.."));
        // Rows 3 and 4 draw no symbol: none of their probes hits black.
        for (int item : {3, 4}) {
            QCOMPARE(pixelsAt(item, {{0, 0}, {-5, 0}, {-7, 5}, {0, -4}}), QStringLiteral("...."));
        }

        const QRect third = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        Click(window, "Button1");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(model.Symbol(), 3);
    }

    void pointDialogDropsKeysItDoesNotTakeAndShowsUpperCase() {
        RecordingDialogs dialogs;
        TGpsPoint point;
        // The trailing blanks of the identifier are dropped, so the edit shows "WP1".
        point.Ident = "WP1   ";
        point.Lon = 8.5;
        point.Lat = 47.25;
        point.DateTime = *EncodeDateTime({2024, 3, 7, 14, 5, 9, 0});
        PointDialogModel model;
        model.Activate(
            point, {CoordinateFormat(0, true), kPointModeWaypoint, false, false, MapObjectKind::Combined});
        PointDialog window(model, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Punkte setzen"));
        QCOMPARE(LabelText(window, "Label4"), QStringLiteral("Identifikation:"));
        // The date label shows day, month and a two-digit year separated by slashes, and the time
        // label shows hours, minutes and seconds.
        QCOMPARE(LabelText(window, "Label9"), QStringLiteral("07/03/24"));
        QCOMPARE(LabelText(window, "Label11"), QStringLiteral("14:05:09"));
        QCOMPARE(LabelText(window, "Label14"), QStringLiteral("DEG"));
        QVERIFY(!Child<QLineEdit>(window, "Edit_Zone")->isVisible());
        QCOMPARE(Child<QLineEdit>(window, "Edit_Hoehe")->text(), QStringLiteral("0"));
        QVERIFY(Child<QRadioButton>(window, "RadioButtonWeg")->isChecked());
        QVERIFY(!Child<QCheckBox>(window, "CheckBox1")->isEnabled());
        auto* identifier = Child<QLineEdit>(window, "Edit_idnt");
        QCOMPARE(window.focusWidget(), identifier);
        QCOMPARE(identifier->text(), QStringLiteral("WP1"));

        // Blank and "." are dropped in the identifier, "_" is not; letters show in upper case,
        // and no more than six characters go in.
        identifier->clear();
        // "a b.c_d9xyz" loses its blank and its dot and turns upper case, giving "ABC_D9XYZ"; the
        // six-character limit cuts this to "ABC_D9".
        QTest::keyClicks(identifier, QStringLiteral("a b.c_d9xyz"));
        QCOMPARE(identifier->text(), QStringLiteral("ABC_D9"));
        auto* description = Child<QLineEdit>(window, "Edit_Beschr");
        description->clear();
        QTest::keyClicks(description, QStringLiteral("am_see 2"));
        // The description drops the underscore but keeps the blank, so "am_see 2" becomes "AMSEE
        // 2"; Backspace then removes only the "2".
        QCOMPARE(description->text(), QStringLiteral("AMSEE 2"));
        QTest::keyClick(description, Qt::Key_Backspace);
        QCOMPARE(description->text(), QStringLiteral("AMSEE "));

        // "Track" takes the identifier and description away and offers the confirmation.
        QTest::mouseClick(Child<QRadioButton>(window, "RadioButtonPfad"), Qt::LeftButton);
        QVERIFY(!identifier->isEnabled());
        QVERIFY(Child<QCheckBox>(window, "CheckBox1")->isEnabled());
        QTest::mouseClick(Child<QRadioButton>(window, "RadioButtonWeg"), Qt::LeftButton);
        QVERIFY(identifier->isEnabled());
    }

    void pointDialogKeepsARefusedOkOpenAndCancelKeepsThePoint() {
        RecordingDialogs dialogs;
        TGpsPoint point;
        point.Lon = 8.5;
        point.Lat = 47.25;
        point.Alt = 7;
        PointDialogModel model;
        model.Activate(
            point, {CoordinateFormat(0, true), kPointModeWaypoint, false, false, MapObjectKind::Combined});
        PointDialog window(model, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The altitude is compared below as a std::int16_t; "12.5" is refused silently, with the
        // focus kept on Edit_Hoehe and no message code.
        Type(window, "Edit_Hoehe", QStringLiteral("12.5"));
        Click(window, "Button1");
        QVERIFY(window.isVisible());
        QCOMPARE(window.focusWidget()->objectName(), QStringLiteral("Edit_Hoehe"));
        QVERIFY(dialogs.codes.empty());

        Type(window, "Edit_Hoehe", QStringLiteral("12"));
        // A latitude of 95 is refused with message code 207.
        Type(window, "Edit_Breite", QStringLiteral("95"));
        Click(window, "Button1");
        QVERIFY(window.isVisible());
        QCOMPARE(dialogs.codes, std::vector<int>{207});

        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(!model.Result());
        // Cancelling leaves the model's point as it was activated: latitude 47.25 and altitude 7,
        // whatever was typed.
        QCOMPARE(model.Point().Lat, 47.25);
        QCOMPARE(model.Point().Alt, std::int16_t(7));
    }

    void unattendedRunsCancelEveryWindow() {
        // In unattended mode each Run function returns false, without user input, and leaves the
        // caller to carry on.
        QtDialogs dialogs(nullptr, true);
        double width = 340.0;
        double height = 270.0;
        QVERIFY(!RunScreenSizeDialog(dialogs, LocaleInfo{}, width, height));
        ScalingDialogModel scaling;
        ReferencePositions positions;
        QVERIFY(!RunScalingDialog(dialogs, scaling, positions, CoordinateFormat(), 1, {}));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(CalibrationDialogsTest)
#include "calibration_dialogs_test.moc"
