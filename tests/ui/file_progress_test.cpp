/*
 * Loads a generated track file named on the command line and checks the progress window that
 * reading and saving open. ProgressWatcher is an event filter on the whole application. When a
 * progress window shows, it records the caption and file label and hooks the bar's ProzentChanged
 * signal. Paint events mark whether the window was drawn before the bar first moved. The test then
 * compares the recorded percentages, the caption used for saving and the state left in the main
 * window.
 */
#include <QtTest>

#include <QLabel>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "core/base/command_numbers.h"
#include "core/base/number_format.h"
#include "ui/controls/prozent_panel.h"
#include "ui/shell/btn_form.h"
#include "ui/shell/object_combo_box.h"
#include "ui/shell/progress_window.h"
#include "ui/shell/toolbar_panel.h"

namespace {

// Watches every progress window that opens: its caption, file name and the percentages its
// bar goes through, and whether the window had been painted before the bar first moved.
class ProgressWatcher : public QObject {
public:
    struct Seen {
        QString caption;
        QString fileName;
        std::vector<int> percents;
        bool paintedBeforeWork = false;
        bool painted = false;
    };
    std::vector<Seen> windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Installed on qApp, the filter sees events for every object; anything that is not a
        // progress window passes through untouched.
        auto* window = qobject_cast<korvane::ProgressWindow*>(watched);
        if (window == nullptr) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            windows.push_back({window->windowTitle(),
                               window->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                               {},
                               false,
                               false});
            // The lambda keeps the index rather than a reference into windows, because a later
            // push_back may reallocate the vector.
            const std::size_t index = windows.size() - 1;
            connect(window->Bar(), &korvane::TProzentPanel::ProzentChanged, this, [this, index](int percent) {
                Seen& seen = windows[index];
                // Only the first percentage sets paintedBeforeWork; later ones keep that value.
                seen.paintedBeforeWork = seen.percents.empty() ? seen.painted : seen.paintedBeforeWork;
                seen.percents.push_back(percent);
            });
        } else if (event->type() == QEvent::Paint && !windows.empty()) {
            // Paint events reach this point only for a progress window, and they are credited to
            // the latest one opened.
            windows.back().painted = true;
        }
        // Returning false lets every event reach its target, so watching changes nothing in the
        // windows.
        return false;
    }
};

} // namespace

// A file named on the command line loads through the progress window, which shows its name,
// moves its bar as the file is read and closes itself.
class FileProgressTest : public QObject {
    Q_OBJECT
private slots:
    void theCommandLineFileLoadsThroughTheProgressWindow() {
        QTemporaryDir directory;
        const std::string track = directory.filePath(QStringLiteral("TOUR.TRK")).toStdString();
        // With 3000 track points, the read reports well over 50 distinct percentage steps.
        WriteLongTrack(track, 3000);
        ProgressWatcher watcher;
        qApp->installEventFilter(&watcher);
        korvane::TBtnForm window(directory.filePath(QStringLiteral("Korvane.INI")).toStdString(), {}, track,
                                 true);
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // RunStartUp loads the command-line file; the progress window opens and closes inside this
        // call.
        window.RunStartUp();

        QCOMPARE(watcher.windows.size(), std::size_t{1});
        const ProgressWatcher::Seen& loading = watcher.windows[0];
        QCOMPARE(loading.caption, QStringLiteral("Datei Laden"));
        QCOMPARE(loading.fileName, QStringLiteral("TOUR.TRK"));
        QVERIFY(loading.paintedBeforeWork);
        // Every percentage once, in order, up to the whole file.
        QVERIFY(loading.percents.size() > 50);
        // A strictly rising sequence with no repeats means each percentage is reported only once.
        QVERIFY(std::is_sorted(loading.percents.begin(), loading.percents.end()));
        QVERIFY(std::adjacent_find(loading.percents.begin(), loading.percents.end()) ==
                loading.percents.end());
        QCOMPARE(loading.percents.back(), 100);
        QVERIFY(window.findChildren<korvane::ProgressWindow*>().isEmpty());
        QCOMPARE(window.Toolbar()->ComboBox()->count(), 1);
        QCOMPARE(window.Toolbar()->ComboBox()->itemText(0), QStringLiteral("TOUR.TRK"));

        // Saving shows the same window with the other caption.
        window.Core().Model().ObjectList.CurrentObject()->Modified = true;
        // The current object was marked modified so that kCmdSave writes it, and afterwards the
        // flag must be cleared.
        window.RunCommand(korvane::kCmdSave);
        QCOMPARE(watcher.windows.size(), std::size_t{2});
        QCOMPARE(watcher.windows[1].caption, QStringLiteral("Datei Speichern"));
        QCOMPARE(watcher.windows[1].percents.back(), 100);
        QVERIFY(!window.Core().Model().ObjectList.CurrentObject()->Modified);
        // The watcher is a local object, so it is removed from qApp before it is destroyed.
        qApp->removeEventFilter(&watcher);
    }

private:
    // Writes a header and then one T line per point. The latitude digits come from 600000 + index,
    // so each point gets a different latitude.
    static void WriteLongTrack(const std::string& path, int points) {
        std::string text = "\r\nH  COORDINATE SYSTEM\r\nU  LAT LON DEG\r\n\r\n"
                           "H  LATITUDE    LONGITUDE    DATE      TIME     ALT   ;track\r\n";
        for (int index = 0; index < points; ++index) {
            text += "T  N47.";
            korvane::AppendInteger(text, 600000 + index, 7);
            text += " E009.1701000 25-DEC-96 14:03:07   412\r\n";
        }
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
};

QTEST_MAIN(FileProgressTest)
#include "file_progress_test.moc"
