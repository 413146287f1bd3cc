/*
 * Tests QtDialogs through ShowMessageCode and ShowOpenDialog while their own exec() loops run.
 * Because those calls block, each test first starts a timer whose slot finds the active modal
 * widget, inspects it and answers it by a click, a key or a close, which lets the call return. The
 * tests cover the open dialog's filter of several patterns, a message box's caption, text, icon
 * and buttons, the integer returned for each button, Escape and closing, and a QtDialogs that
 * answers without showing anything.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "core/messages/message_catalogue.h"
#include "ui/shell/qt_dialogs.h"

using korvane::QtDialogs;
using korvane::ShowMessageCode;

namespace {

// Runs `act` on the message box as soon as it is up; the box's exec() keeps the event loop
// turning meanwhile.
void WhenShown(std::function<void(QMessageBox*)> act) {
    // The timer has no parent; once it has acted, it stops and deletes itself with deleteLater
    // from inside its own slot.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Polling every 5 ms, the timer waits until the modal widget is a visible QMessageBox; on
        // other ticks it does nothing.
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(box);
    });
    timer->start();
}

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // A filter of several kinds of files lists each of them; Qt alone would take "*.bmp;*.png"
    // for one pattern and list nothing.
    void aFilterOfSeveralKindsListsEachOfThem() {
        QTemporaryDir directory;
        // Empty files are enough, since only their names are listed.
        for (const char* name : {"karte.png", "KARTE2.TIF", "foto.jpeg", "tour.trk", "notiz.txt"}) {
            QFile file(directory.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QtDialogs dialogs(nullptr);
        QStringList listed;
        auto* timer = new QTimer;
        timer->setInterval(20);
        int ticks = 0;
        QObject::connect(timer, &QTimer::timeout, [&listed, &ticks, timer, &directory] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* files = dialog != nullptr ? dialog->findChild<QFileSystemModel*>() : nullptr;
            if (files == nullptr) {
                return;
            }
            // The directory is read in the background; an empty list stays empty after a while.
            const QModelIndex root = files->index(directory.path());
            // It waits while the model can fetch more or lists nothing, but gives up after 100
            // ticks of 20 ms, about two seconds, so an empty listing can still be compared.
            if ((files->canFetchMore(root) || files->rowCount(root) == 0) && ++ticks < 100) {
                return;
            }
            for (int row = 0; row < files->rowCount(root); ++row) {
                listed.append(files->index(row, 0, root).data().toString());
            }
            timer->stop();
            timer->deleteLater();
            // Rejecting the dialog ends its exec(), so ShowOpenDialog returns.
            dialog->reject();
        });
        timer->start();
        // The dialog opens on the maps filter, as the expected list shows by leaving out tour.trk
        // as well as notiz.txt.
        dialogs.ShowOpenDialog(
            {"Datei Öffnen",
             {{"Track Dateien (*.trk)", "*.trk"},
              {"Karten (*.bmp;*.png;*.jpg;*.jpeg;*.tif;*.tiff)", "*.bmp;*.png;*.jpg;*.jpeg;*.tif;*.tiff"}},
             2,
             directory.path().toStdString(),
             {},
             {}});
        // Sorting removes any dependence on the model's order; KARTE2.TIF in the result shows that
        // the patterns also match upper-case extensions.
        listed.sort(Qt::CaseInsensitive);
        QCOMPARE(listed, (QStringList{"foto.jpeg", "karte.png", "KARTE2.TIF"}));
    }

    void showsCaptionTextIconAndButtons() {
        QtDialogs dialogs(nullptr);
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        WhenShown([&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(QMessageBox::No)->click();
        });
        // Code 231 takes the file name as its argument, and the name leads the text.
        QCOMPARE(ShowMessageCode(dialogs, 231, "A.WPT"), int(korvane::kButtonNo));
        QCOMPARE(caption, QStringLiteral("Korvane"));
        QCOMPARE(text, QStringLiteral(
                           "A.WPT\nbesteht bereits.\n\nMöchten Sie, daß diese Datei überschrieben wird?"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }

    void mapsIconsAndAnswers_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("answer");
        // Each row pairs a message code with the icon it must show, the button to click and the
        // integer ShowMessageCode must return for that button.
        QTest::newRow("information OK") << 261 << int(QMessageBox::Information) << int(QMessageBox::Ok) << 1;
        QTest::newRow("question Yes") << 203 << int(QMessageBox::Question) << int(QMessageBox::Yes) << 6;
        QTest::newRow("stop sign") << 262 << int(QMessageBox::Critical) << int(QMessageBox::Ok) << 1;
        QTest::newRow("retry") << 251 << int(QMessageBox::Warning) << int(QMessageBox::Retry) << 4;
        QTest::newRow("cancel") << 226 << int(QMessageBox::Warning) << int(QMessageBox::Cancel) << 2;
    }
    void mapsIconsAndAnswers() {
        QFETCH(int, code);
        QFETCH(int, icon);
        QFETCH(int, button);
        QFETCH(int, answer);
        QtDialogs dialogs(nullptr);
        int shownIcon = -1;
        WhenShown([&](QMessageBox* box) {
            shownIcon = box->icon();
            // The clicked button must exist on the box, because button() returns null for a button
            // the box lacks.
            box->button(QMessageBox::StandardButton(button))->click();
        });
        QCOMPARE(ShowMessageCode(dialogs, code, "X"), answer);
        QCOMPARE(shownIcon, icon);
    }

    void escapeMeansCancelWhereCancelExists_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("answer");
        // Escape and closing give the Cancel answer, 2, where the box has Cancel, and 1 on the box
        // that has only OK.
        QTest::newRow("Yes, No, Cancel") << 204 << 2;
        QTest::newRow("OK, Cancel") << 235 << 2;
        QTest::newRow("Retry, Cancel") << 251 << 2;
        QTest::newRow("OK only") << 206 << 1;
    }
    void escapeMeansCancelWhereCancelExists() {
        QFETCH(int, code);
        QFETCH(int, answer);
        QtDialogs dialogs(nullptr);
        WhenShown([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(ShowMessageCode(dialogs, code, "TEST.TRK"), answer);

        // A second timer serves the second call, which ends the box by closing its window instead
        // of pressing the key.
        WhenShown([](QMessageBox* box) { box->close(); });
        QCOMPARE(ShowMessageCode(dialogs, code, "TEST.TRK"), answer);
    }

    void yesNoBoxIgnoresEscapeAndClosing() {
        QtDialogs dialogs(nullptr);
        bool stillShown = false;
        WhenShown([&](QMessageBox* box) {
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            // processEvents lets the Escape and the close be handled before the box's visibility
            // is read.
            QCoreApplication::processEvents();
            stillShown = box->isVisible();
            // Clicking Yes ends the box so that the call can return.
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(ShowMessageCode(dialogs, 221), int(korvane::kButtonYes));
        QVERIFY(stillShown);
    }

    void answersWithTheFirstButtonWithoutShowing() {
        // The second argument makes QtDialogs answer without showing a box.
        QtDialogs dialogs(nullptr, true);
        bool shown = false;
        QTimer watch;
        // watch would record and close any modal widget, so a box that did appear makes the test
        // fail instead of blocking it.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* box = QApplication::activeModalWidget()) {
                shown = true;
                box->close();
            }
        });
        watch.start(5);
        QCOMPARE(ShowMessageCode(dialogs, 204, "A"), int(korvane::kButtonYes));
        QCOMPARE(ShowMessageCode(dialogs, 235), int(korvane::kButtonOk));
        QCOMPARE(ShowMessageCode(dialogs, 200), int(korvane::kButtonOk));
        QCOMPARE(ShowMessageCode(dialogs, 251), int(korvane::kButtonCancel));
        QVERIFY(!shown);
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
