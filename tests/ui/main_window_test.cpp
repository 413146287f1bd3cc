/*
 * Qt Test cases for the main window's title, minimum size, placement on first start and from a
 * stored WINDOW key, and the keys it writes on closing. Each test builds its own TBtnForm on an
 * INI path in a temporary directory, and some of them first write that file with WriteFile.
 * cleanup deletes the file so no test sees what an earlier window stored, and FileText reads it
 * back whole after closing.
 */
#include <QtTest>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "ui/shell/btn_form.h"
#include "ui/shell/window_placement.h"

namespace {

// Reads the whole file as bytes. If the file cannot be opened, the iterators meet at once and the
// result is an empty string.
std::string FileText(const QString& path) {
    std::ifstream stream(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// window reads it. Binary mode keeps each "\n" as a single line feed.
void WriteFile(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

} // namespace

// Every window runs unattended: a paint that slips through would otherwise open the modal
// information box and wait for a click that never comes.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Only the path is set here; each test that needs stored settings writes the file itself.
    void init() { iniPath_ = directory_.filePath(QStringLiteral("Korvane.INI")); }
    void cleanup() { QFile::remove(iniPath_); }

    void carriesTheProgramTitleAndItsMinimumSize() {
        korvane::TBtnForm window(iniPath_.toStdString(), {}, "", true);
        QCOMPARE(window.windowTitle(), QStringLiteral("Korvane 1.02 "));
        QCOMPARE(window.minimumSize(), QSize(465, 410));
    }

    // With no INI file there is no stored place, so ShowPlaced must match FirstStartGeometry. The
    // centre checks allow one pixel for rounding when the free screen size is odd.
    void opensOnTwoThirdsOfTheScreenInItsMiddleWithoutAStoredPlace() {
        korvane::TBtnForm window(iniPath_.toStdString(), {}, "", true);
        window.ShowPlaced();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMaximized());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(window.geometry(), korvane::FirstStartGeometry(screen, window.minimumSize()));
        QVERIFY(std::abs(window.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(std::abs(window.geometry().center().y() - screen.center().y()) <= 1);
    }

    void aWindowClosedMaximisedOpensMaximised() {
        // The WINDOW key holds left, top, width, height and a last flag. The placement test below
        // shows 50 60 500 450 becoming QRect(50, 60, 500, 450), and here a flag of 1 opens the
        // window maximised.
        WriteFile(iniPath_, "[SYSTEM]\nWINDOW=50 60 500 450 1\n");
        korvane::TBtnForm window(iniPath_.toStdString(), {}, "", true);
        window.ShowPlaced();
        QVERIFY(window.isMaximized());
    }

    void opensAtTheStoredPlace() {
        WriteFile(iniPath_, "[SYSTEM]\nWINDOW=50 60 500 450 0\n");
        korvane::TBtnForm window(iniPath_.toStdString(), {}, "", true);
        window.ShowPlaced();
        QVERIFY(!window.isMaximized());
        QCOMPARE(window.geometry(), QRect(50, 60, 500, 450));
    }

    void anAbsurdStoredPlaceStillOpensVisibly() {
        // Position and size far beyond any screen must be pulled back onto the primary screen's
        // free area rather than honoured.
        WriteFile(iniPath_, "[SYSTEM]\nWINDOW=99999 99999 50000 50000 0\n");
        korvane::TBtnForm window(iniPath_.toStdString(), {}, "", true);
        window.ShowPlaced();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(window.isVisible());
        // Only the window frame may reach beyond the screen.
        QVERIFY(screen.contains(window.geometry().topLeft()));
        QVERIFY(window.width() <= screen.width());
        QVERIFY(window.height() <= screen.height());
    }

    void closingWritesTheShutdownKeys() {
        // Devices that no machine has: start-up finds no port, whatever this machine has.
        WriteFile(iniPath_, "[SYSTEM]\nWINDOW=50 60 500 450 0\nGRID=1\n[Scalings]\nM1=50000\n"
                            "[PORTS]\nCOM1=/dev/korvane-test-none1\nCOM2=/dev/korvane-test-none2\n");
        korvane::TBtnForm window(iniPath_.toStdString(), {}, "", true);
        window.ShowPlaced();
        // The window is moved after placement so the WINDOW line written on close (70 80 520 470)
        // proves the current geometry is stored, not the one read at start.
        window.setGeometry(70, 80, 520, 470);
        QVERIFY(window.close());
        const std::string text = FileText(iniPath_);
        // Some lines are carried over from the input file (GRID, COM1, the scaling entry), the
        // others are written although the input lacks them. A missing line fails with its own text
        // as the message.
        for (const char* line :
             {"WINDOW=70 80 520 470 0\n", "GRID=1\n", "Datum=WGS 84\n", "SA=0\n", "CURSOR=0\n",
              "INTERFACE=\n", "Device=GARMIN\n", "ORIENTATION=0\n", "FILELISTLENGTH=8\n",
              "COM1=/dev/korvane-test-none1\n", "[Scalings]\nM1=50000\n"}) {
            QVERIFY2(text.find(line) != std::string::npos, line);
        }
    }

private:
    QTemporaryDir directory_;
    QString iniPath_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
