/*
 * Tests the print settings dialog by working its widgets against a real PrintSettingsModel, whose
 * scale list is read from a settings file written into a temporary directory. Each test builds an
 * OpenedModel and wraps it in a PrintSettingsDialog that uses SilentDialogs for message boxes. It
 * shows the window, then clicks, types and reads widgets by their object names. Results are
 * checked on the widgets and, after OK or Enter, on the model's Choices(). Each test declares the
 * model before the window, so the window is destroyed first.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <optional>

#include "core/printing/print_settings_model.h"
#include "core/shell/dialogs.h"
#include "ui/base/qt_text.h"
#include "ui/printing/print_settings_dialog.h"
#include "widget_lookup.h"

using namespace korvane;

namespace {

// Records each message box code and answers OK at once, so a refused entry never waits on a modal
// box.
class SilentDialogs : public Dialogs {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override {
        codes.push_back(request.code);
        return kButtonOk;
    }
    std::vector<int> codes;
};

// The locale under which the tests expect 47500 to appear as "47.500".
const LocaleInfo kDotGroups{".", ",", true};

// The model of a map at 1:47 500 with the scale list 10 000 and 50 000 in the settings.
struct OpenedModel {
    // The file must be written and closed before TScaleIO reads it, and the scales must exist
    // before the model that is built over them; output sets the stored choice that Activate starts
    // from.
    explicit OpenedModel(bool region, int output = 1) {
        const std::string path = ToOsPath(dir.filePath(QStringLiteral("Korvane.INI")));
        QFile file(FromOsPath(path));
        file.open(QIODevice::WriteOnly);
        file.write("[Scalings]\nM1=50000\nM2=10000\n");
        file.close();
        scales.emplace(path, kDotGroups);
        model.emplace(*scales, kDotGroups);
        PrintOptions stored;
        stored.output = output;
        model->Activate(stored, 47500.0, region, true);
    }
    // Declared first, so it exists before the constructor body writes into it and is removed only
    // after the scales and the model.
    QTemporaryDir dir;
    // Optional because the scales and the model can only be built in the body, once the file
    // exists.
    std::optional<TScaleIO> scales;
    std::optional<PrintSettingsModel> model;
};

template <typename T> bool Enabled(QWidget& window, const char* name) {
    return Child<T>(window, name)->isEnabled();
}

void Click(QWidget& window, const char* name) {
    QTest::mouseClick(Child<QAbstractButton>(window, name), Qt::LeftButton);
}

// Selecting everything first makes the typed text replace the shown scale instead of adding to it.
void TypeScale(QWidget& window, const QString& text) {
    QLineEdit* edit = Child<QComboBox>(window, "Masstab1")->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class PrintSettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // With no region and output 1, the checkboxes and "Anpassen" start checked, and both the
    // region choice and the scale box are disabled.
    void showsItsTextsAndTheStoredChoices() {
        SilentDialogs dialogs;
        OpenedModel opened(false);
        PrintSettingsDialog window(*opened.model, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Druckereinstellung"));
        const std::pair<const char*, const char*> texts[] = {
            {"Netz1", "Netz"},
            {"StatusZeile1", "Legende"},
            {"Farbe1", "Farbe"},
            {"Linienbreite", "Linienbreite"},
            {"VollBild1", "Anpassen"},
            {"Ausschnitt1", "Bildschirm"},
            {"Im_Masstab1", "Im Maßstab"},
            {"Bereichd", "Bereichdrucken"},
            {"Button1", "OK"},
            {"Button2", "Abbrechen"},
            {"Button3", "Hilfe"},
        };
        for (const auto& [name, text] : texts) {
            QCOMPARE(Child<QAbstractButton>(window, name)->text(), QString::fromUtf8(text));
        }
        QCOMPARE(Child<QLabel>(window, "Label1")->text(), QStringLiteral("Titel:"));
        QCOMPARE(Child<QGroupBox>(window, "GroupBox1")->title(), QStringLiteral("Fenster"));
        for (const char* checked : {"Netz1", "StatusZeile1", "Farbe1", "Linienbreite", "VollBild1"}) {
            QVERIFY2(Child<QAbstractButton>(window, checked)->isChecked(), checked);
        }
        QVERIFY(!Enabled<QRadioButton>(window, "Bereichd"));
        auto* scale = Child<QComboBox>(window, "Masstab1");
        QVERIFY(!scale->isEnabled());
        // The map's own scale is shown with group separators, although it is not one of the list
        // entries.
        QCOMPARE(scale->currentText(), QStringLiteral("47.500"));
        // The file lists 50000 before 10000, yet the box holds 10.000 first, as item 0.
        QCOMPARE(scale->count(), 2);
        QCOMPARE(scale->itemText(0), QStringLiteral("10.000"));

        QSignalSpy help(&window, &FormDialog::helpRequested);
        Click(window, "Button3");
        QCOMPARE(help.size(), 1);
        // The help signal carries this dialog's page number, 109.
        QCOMPARE(help.at(0).at(0).toInt(), 109);
    }

    void aRegionLeavesOnlyTheRegionToChoose() {
        SilentDialogs dialogs;
        // With a region, the region radio is the only mode choice left, whatever output was
        // stored.
        OpenedModel opened(true, 3);
        PrintSettingsDialog window(*opened.model, dialogs);
        window.show();
        QVERIFY(Child<QRadioButton>(window, "Bereichd")->isChecked());
        QVERIFY(Enabled<QRadioButton>(window, "Bereichd"));
        for (const char* radio : {"VollBild1", "Ausschnitt1", "Im_Masstab1"}) {
            QVERIFY2(!Enabled<QRadioButton>(window, radio), radio);
            QVERIFY2(!Child<QRadioButton>(window, radio)->isChecked(), radio);
        }
        QVERIFY(!Enabled<QComboBox>(window, "Masstab1"));
        Click(window, "Button1");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // Accepting with the region radio stores ScreenArea as the mode.
        QCOMPARE(opened.model->Choices().mode, PrintMode::ScreenArea);
    }

    void theLegendEnablesTheTitleAndToScaleTheScaleBox() {
        SilentDialogs dialogs;
        OpenedModel opened(false);
        PrintSettingsDialog window(*opened.model, dialogs);
        window.show();
        QVERIFY(Enabled<QLineEdit>(window, "Edit1"));
        // Unchecking the legend disables the title edit, and checking it again enables it.
        Click(window, "StatusZeile1");
        QVERIFY(!Child<QCheckBox>(window, "StatusZeile1")->isChecked());
        QVERIFY(!Enabled<QLineEdit>(window, "Edit1"));
        Click(window, "StatusZeile1");
        QVERIFY(Enabled<QLineEdit>(window, "Edit1"));

        Click(window, "Im_Masstab1");
        QVERIFY(Child<QRadioButton>(window, "Im_Masstab1")->isChecked());
        QVERIFY(!Child<QRadioButton>(window, "VollBild1")->isChecked());
        QVERIFY(Enabled<QComboBox>(window, "Masstab1"));
        // Any other window choice disables the scale box again, which only "Im Maßstab" enables.
        Click(window, "Ausschnitt1");
        QVERIFY(!Child<QRadioButton>(window, "Im_Masstab1")->isChecked());
        QVERIFY(!Enabled<QComboBox>(window, "Masstab1"));
    }

    void aScaleItCannotReadGoesBackToTheLastValidOne() {
        SilentDialogs dialogs;
        OpenedModel opened(false);
        PrintSettingsDialog window(*opened.model, dialogs);
        window.show();
        // Where the focus is decides what OK does, and only an active window has it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Click(window, "Im_Masstab1");
        auto* scale = Child<QComboBox>(window, "Masstab1");

        // Refused by OK and by Enter in the box alike; the window stays.
        TypeScale(window, QStringLiteral("1:25000"));
        Click(window, "Button1");
        QVERIFY(window.isVisible());
        // After the refusal the box shows the last valid scale, 47.500, again.
        QCOMPARE(scale->currentText(), QStringLiteral("47.500"));
        TypeScale(window, QStringLiteral("0"));
        QTest::keyClick(scale->lineEdit(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        QCOMPARE(scale->currentText(), QStringLiteral("47.500"));

        // Enter in the box: the scale is shown with its separators and joins the list.
        TypeScale(window, QStringLiteral("25000"));
        QTest::keyClick(scale->lineEdit(), Qt::Key_Return);
        // Enter on a valid scale accepts the whole dialog, not just the box.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(scale->currentText(), QStringLiteral("25.000"));
        QCOMPARE(scale->count(), 3);
        // The new scale is added at the end of the list, after 50.000, not sorted in among the
        // others.
        QCOMPARE(scale->itemText(2), QStringLiteral("25.000"));
        QCOMPARE(opened.model->Choices().mode, PrintMode::ToScale);
        QCOMPARE(opened.model->Choices().scale, 25000);
    }

    void aListItemCanBeTakenAndTheTitleIsKept() {
        SilentDialogs dialogs;
        OpenedModel opened(false);
        PrintSettingsDialog window(*opened.model, dialogs);
        window.show();
        Click(window, "Im_Masstab1");
        // Index 1 is 50.000, because the list starts with 10.000.
        Child<QComboBox>(window, "Masstab1")->setCurrentIndex(1);
        QTest::keyClicks(Child<QLineEdit>(window, "Edit1"), QStringLiteral("Große Runde"));
        Click(window, "Button1");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(opened.model->Choices().scale, 50000);
        // The title is stored as the UTF-8 text typed, non-ASCII letters included.
        QCOMPARE(opened.model->Choices().title, std::string("Große Runde"));
    }
};

// The moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PrintSettingsDialogTest)
#include "print_settings_dialog_test.moc"
