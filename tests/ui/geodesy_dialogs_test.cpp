/*
 * Checks the map datum and coordinate system dialogs on their own, then the whole path from the
 * main window's status bar to the INI file and the position shown. The standalone tests activate a
 * model and show its dialog. They read captions, list contents and enabled states by object name,
 * then drive the combo boxes and radio buttons with keys and clicks. The last test starts the main
 * window on a temporary INI file and opens the modal dialog both from a status panel and from a
 * menu command. It answers the dialog from a zero-delay timer that runs inside the dialog's own
 * event loop.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

#include "core/base/command_numbers.h"
#include "core/geodesy/coord_system_dialog_model.h"
#include "core/geodesy/map_datum_dialog_model.h"
#include "core/shell/dialogs.h"
#include "loaded_map.h"
#include "ui/geodesy/coord_system_dialog.h"
#include "ui/geodesy/map_datum_dialog.h"
#include "ui/shell/btn_form.h"
#include "ui/shell/status_bar_panel.h"
#include "ui/view/map_area.h"
#include "widget_lookup.h"

using namespace korvane;

namespace {

class SilentDialogs : public Dialogs {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override {
        // No test here expects a message box, so any that appears is logged as a warning and
        // answered with cancel.
        qWarning("unexpected message %d", request.code);
        return kButtonCancel;
    }
};

// Unlike a label lookup, this reads the text of a named QLineEdit.
QString Text(QWidget& window, const char* edit) {
    return Child<QLineEdit>(window, edit)->text();
}

// Reads the whole file in binary, so the INI text is seen exactly as written, line endings
// included.
std::string FileText(const QString& path) {
    std::ifstream stream(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

class GeodesyDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void theDatumDialogOpensOnWgs84AndOpensTheUserFieldsOnlyForUser() {
        SilentDialogs dialogs;
        MapDatumDialogModel model;
        // The dialog opens on WGS 84, whose values a = 6378137.000 m and 1/f = 298.257223563
        // appear in Edit4 and Edit5.
        model.Activate();
        MapDatumDialog window(model, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Kartendatum"));
        QCOMPARE(Child<QLabel>(window, "Label6")->text(), QStringLiteral("Kartendatum:"));
        QCOMPARE(Child<QLabel>(window, "Label7")->text(), QStringLiteral("Gültigkeit:"));
        QCOMPARE(Child<QLabel>(window, "Label12")->text(), QStringLiteral("Ellipsoid:"));
        QCOMPARE(Child<QLabel>(window, "Label5")->text(), QStringLiteral("1/f:"));
        QCOMPARE(Child<QLabel>(window, "Label11")->text(), QStringLiteral("m"));
        QCOMPARE(Child<QCheckBox>(window, "CheckBox1")->text(), QStringLiteral("Umwandeln"));
        auto* datums = Child<QComboBox>(window, "ComboBox1");
        auto* ellipsoids = Child<QComboBox>(window, "ComboBox2");
        QCOMPARE(datums->count(), 104);
        QCOMPARE(ellipsoids->count(), 20);
        QCOMPARE(datums->itemText(10), QStringLiteral("Astro Beacon \"E\""));
        QCOMPARE(datums->currentText(), QStringLiteral("WGS 84"));
        QCOMPARE(ellipsoids->currentText(), QStringLiteral("WGS 84"));
        QCOMPARE(Text(window, "Edit4"), QStringLiteral("6378137.000"));
        QCOMPARE(Text(window, "Edit5"), QStringLiteral("298.257223563"));
        QCOMPARE(Child<QPlainTextEdit>(window, "Memo1")->toPlainText(),
                 QStringLiteral("World Geodetic System 1984"));
        // For a built-in datum, every numeric field and the ellipsoid list are disabled, and OK
        // starts disabled.
        for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) {
            QVERIFY2(!Child<QLineEdit>(window, field)->isEnabled(), field);
        }
        QVERIFY(!ellipsoids->isEnabled());
        QVERIFY(!Child<QPushButton>(window, "Ok")->isEnabled());

        // The user picks "User" from the list with the keyboard.
        datums->setFocus();
        // End selects the last datum, "User". This opens the shift fields Edit1 to Edit3 at 0 and
        // sets the ellipsoid to "User", with its fields open at 0.000 and 0. It also clears the
        // description.
        QTest::keyClick(datums, Qt::Key_End);
        QCOMPARE(datums->currentText(), QStringLiteral("User"));
        for (const char* field : {"Edit1", "Edit2", "Edit3"}) {
            QCOMPARE(Text(window, field), QStringLiteral("0"));
            QVERIFY2(Child<QLineEdit>(window, field)->isEnabled(), field);
        }
        QCOMPARE(ellipsoids->currentText(), QStringLiteral("User"));
        QVERIFY(ellipsoids->isEnabled());
        QCOMPARE(Text(window, "Edit4"), QStringLiteral("0.000"));
        QCOMPARE(Text(window, "Edit5"), QStringLiteral("0"));
        QVERIFY(Child<QLineEdit>(window, "Edit4")->isEnabled());
        QCOMPARE(Child<QPlainTextEdit>(window, "Memo1")->toPlainText(), QString());

        // Another ellipsoid for the user datum shows its values and closes its fields again; the
        // datum stays "User", with its own fields open.
        ellipsoids->setFocus();
        // Home selects ellipsoid 0: its values replace the zeros, and Edit4 and Edit5 close. The
        // datum stays the last entry and keeps its shift fields and the ellipsoid list open.
        QTest::keyClick(ellipsoids, Qt::Key_Home);
        QCOMPARE(Text(window, "Edit4"), QStringLiteral("6377563.396"));
        QCOMPARE(Text(window, "Edit5"), QStringLiteral("299.324964600"));
        QVERIFY(!Child<QLineEdit>(window, "Edit4")->isEnabled());
        QVERIFY(!Child<QLineEdit>(window, "Edit5")->isEnabled());
        QCOMPARE(model.SelectedDatum(), datums->count() - 1);
        QCOMPARE(model.SelectedEllipsoid(), 0);
        for (const char* field : {"Edit1", "Edit2", "Edit3"}) {
            QVERIFY2(Child<QLineEdit>(window, field)->isEnabled(), field);
        }
        QVERIFY(ellipsoids->isEnabled());

        QSignalSpy help(&window, &FormDialog::helpRequested);
        QTest::mouseClick(Child<QPushButton>(window, "Hilfe"), Qt::LeftButton);
        QCOMPARE(help.size(), 1);
        // The datum dialog reports help number 401, and the coordinate system dialog reports 402.
        QCOMPARE(help.at(0).at(0).toInt(), 401);
        QTest::mouseClick(Child<QPushButton>(window, "Abbrechen"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void theCoordinateSystemDialogOffersTheGeographicFormsAndConfirmsADoubleClick() {
        SilentDialogs dialogs;
        CoordSystemDialogModel model;
        // Activate(0, true) starts on system 0, "Deg", with the letter form chosen, as the checks
        // below confirm.
        model.Activate(0, true);
        CoordSystemDialog window(model, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Koordinatensystem"));
        const char* names[] = {"RadioButtonDEG", "RadioButtonDM",  "RadioButtonDMS",
                               "RadioButtonUTM", "RadioButtonGK",  "RadioButtonGrad",
                               "RadioButtonSUI", "RadioButtonBNG", "RadioButtonITM"};
        const QStringList captions = {"Deg",  "DM",     "DMS",     "UTM",  "Gauß-Krüger",
                                      "User", "Suisse", "British", "Irish"};
        // For this activation, only the first three systems (Deg, DM, DMS) are enabled, while the
        // other six are present but disabled.
        for (int system = 0; system < 9; ++system) {
            auto* button = Child<QRadioButton>(window, names[system]);
            QCOMPARE(button->text(), captions[system]);
            QCOMPARE(button->isEnabled(), system <= 2);
        }
        QVERIFY(Child<QRadioButton>(window, "RadioButtonDEG")->isChecked());
        // The focus starts on the checked system.
        QCOMPARE(window.focusWidget()->objectName(), QStringLiteral("RadioButtonDEG"));
        auto* letters = Child<QRadioButton>(window, "RadioButtonNS");
        auto* signs = Child<QRadioButton>(window, "RadioButtonPM");
        QCOMPARE(letters->text(), QStringLiteral("NS/EW"));
        QCOMPARE(signs->text(), QStringLiteral(" + / -"));
        QVERIFY(letters->isChecked());
        QCOMPARE(Child<QWidget>(window, "GroupBox2")->property("title").toString(),
                 QStringLiteral("Vorzeichen"));

        // A disabled grid takes no click.
        QTest::mouseClick(Child<QRadioButton>(window, "RadioButtonUTM"), Qt::LeftButton);
        // The click on a disabled button changes neither the model's system nor the state of the
        // sign buttons.
        QCOMPARE(model.SelectedSystem(), 0);
        QVERIFY(letters->isEnabled());

        QSignalSpy help(&window, &FormDialog::helpRequested);
        QTest::mouseClick(Child<QPushButton>(window, "Button3"), Qt::LeftButton);
        QCOMPARE(help.at(0).at(0).toInt(), 402);

        // A double click on an enabled system both selects it and accepts the dialog. The result
        // is Accepted with system 2, and letter mode is unchanged.
        QTest::mouseDClick(Child<QRadioButton>(window, "RadioButtonDMS"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(model.Result());
        QCOMPARE(model.SelectedSystem(), 2);
        QVERIFY(model.LetterMode());
    }

    // The whole road: a double click on the coordinate system panel, a double click on "DMS",
    // then "+ / -" and OK from the menu command; each written at once and shown in the status bar.
    void thePanelOpensTheDialogAndTheChoiceIsWrittenAndShown() {
        QTemporaryDir directory;
        const QString ini = directory.filePath(QStringLiteral("Korvane.INI"));
        // The INI starts with only SIGN=0, so the later checks show that the dialog writes
        // Coordsys and SIGN itself.
        std::ofstream(ini.toStdString(), std::ios::binary) << "[SYSTEM]\nSIGN=0\n";
        TBtnForm window(ini.toStdString(), {}, "");
        window.Core().State().startupPending = false;
        window.resize(700, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing::LoadedMap::ShowOn(window);
        auto* panel4 = Child<QLabel>(window, "Panel4");
        // Sends a synthetic mouse move to the centre of the map viewport, which makes Panel4 show
        // the position under it, and returns that text.
        const auto positionAtCentre = [&] {
            QWidget* paintBox = window.Map()->viewport();
            const QPointF centre = paintBox->rect().center();
            QMouseEvent move(QEvent::MouseMove, centre, paintBox->mapToGlobal(centre), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(paintBox, &move);
            return panel4->text();
        };
        // In letter mode the position starts with the hemisphere letter.
        QVERIFY2(positionAtCentre().startsWith(QStringLiteral("N ")), qPrintable(panel4->text()));
        auto* panel5 = Child<QLabel>(window, "Panel5");
        QCOMPARE(panel5->text(), QStringLiteral("DEG"));

        bool shown = false;
        // mouseDClick on Panel5 opens the dialog modally and does not return until the dialog
        // closes. The zero timer fires inside that modal loop and finds the dialog as the active
        // modal widget. It then double-clicks DMS, which accepts the dialog and ends the loop.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<CoordSystemDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            shown = true;
            QTest::mouseDClick(Child<QRadioButton>(*dialog, "RadioButtonDMS"), Qt::LeftButton);
        });
        QTest::mouseDClick(panel5, Qt::LeftButton);
        // shown is set only after the dialog was found, so this proves the timer ran against a
        // real dialog; a failed QVERIFY inside the lambda only leaves the lambda.
        QVERIFY(shown);
        QCOMPARE(panel5->text(), QStringLiteral("DMS"));
        // The choice is written at once: Coordsys=2 for DMS, while SIGN=0 stays.
        QVERIFY(FileText(ini).find("Coordsys=2") != std::string::npos);
        QVERIFY(FileText(ini).find("SIGN=0") != std::string::npos);

        shown = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<CoordSystemDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            shown = true;
            // The dialog reopens with the focus on the system chosen before, DMS.
            QCOMPARE(dialog->focusWidget()->objectName(), QStringLiteral("RadioButtonDMS"));
            // Choosing "+ / -" and then OK accepts the dialog with signs instead of letters.
            QTest::mouseClick(Child<QRadioButton>(*dialog, "RadioButtonPM"), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(*dialog, "Button1"), Qt::LeftButton);
        });
        window.RunCommand(kCmdCoordSystemDialog);
        QVERIFY(shown);
        // SIGN=1 is written, and the core's LetterMode drops to false.
        QVERIFY(FileText(ini).find("SIGN=1") != std::string::npos);
        QVERIFY(!window.Core().State().LetterMode);
        // The position in DMS with signs: north and east are "+".
        const QString position = positionAtCentre();
        // The double quote checks for the seconds of the DMS form, and the absence of N and E
        // checks that signs replaced the letters.
        QVERIFY2(position.startsWith(QStringLiteral("+ ")) && position.contains(QStringLiteral("\"")) &&
                     !position.contains(QLatin1Char('N')) && !position.contains(QLatin1Char('E')),
                 qPrintable(position));
    }
};

QTEST_MAIN(GeodesyDialogsTest)
#include "geodesy_dialogs_test.moc"
