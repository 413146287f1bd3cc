/*
 * Starts the built program as a separate process on the offscreen platform, with HOME in a
 * temporary directory. It checks what the program leaves behind: the screenshot PNG, the keys
 * written to the settings file at shutdown, and where that file goes under each environment and
 * option. It also checks the exit code for an unknown option. init builds a fresh environment for
 * every test, and Run starts the program with it and returns its exit code.
 */
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

// Starts the real program, as ./run does without a display.
class StartAndScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // A new temporary directory for each test; the previous one is removed as it is replaced.
        directory_.reset(new QTemporaryDir);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment_.insert(QStringLiteral("HOME"), directory_->path());
        // Removing both variables keeps the machine's own settings location out of the run.
        environment_.remove(QStringLiteral("KORVANE_INI"));
        environment_.remove(QStringLiteral("XDG_CONFIG_HOME"));
    }

    void screenshotWritesThePictureAndTheShutdownKeys() {
        const QString ini = directory_->filePath(QStringLiteral("Korvane.INI"));
        const QString png = directory_->filePath(QStringLiteral("shot.png"));
        // Devices that no machine has: start-up finds no port, whatever this machine has.
        QFile stored(ini);
        QVERIFY(stored.open(QIODevice::WriteOnly));
        stored.write("[PORTS]\nCOM1=/dev/korvane-test-none1\nCOM2=/dev/korvane-test-none2\n");
        stored.close();
        // Exit code 0 means the program wrote the screenshot and shut down normally.
        QCOMPARE(Run({QStringLiteral("--ini"), ini, QStringLiteral("--screenshot"), png}), 0);
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        // Without a stored place the window opens maximised, and the picture shows it so.
        QVERIFY(picture.width() > 465 && picture.height() > 410);
        const QByteArray text = ReadAll(ini);
        // Keys the program writes into the settings file; WINDOW= is matched without its value.
        for (const char* line : {"Datum=WGS 84\n", "SA=0\n", "WINDOW=", "TRANSPARENT=0\n", "ORIENTATION=0\n",
                                 "FILELISTLENGTH=8\n", "INTERFACE=\n", "Device=GARMIN\n"}) {
            QVERIFY2(text.contains(line), line);
        }
    }

    void theSettingsFileFollowsTheEnvironment() {
        const QString png = directory_->filePath(QStringLiteral("shot.png"));
        // With no option and neither variable, the file goes under HOME/.config/korvane.
        QCOMPARE(Run({QStringLiteral("--screenshot"), png}), 0);
        QVERIFY(
            ReadAll(directory_->filePath(QStringLiteral(".config/korvane/Korvane.INI"))).contains("SA=0"));

        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), directory_->filePath(QStringLiteral("xdg")));
        QCOMPARE(Run({QStringLiteral("--screenshot"), png}), 0);
        QVERIFY(ReadAll(directory_->filePath(QStringLiteral("xdg/korvane/Korvane.INI"))).contains("SA=0"));

        const QString fromVariable = directory_->filePath(QStringLiteral("variable.ini"));
        const QString fromOption = directory_->filePath(QStringLiteral("option.ini"));
        environment_.insert(QStringLiteral("KORVANE_INI"), fromVariable);
        QCOMPARE(Run({QStringLiteral("--screenshot"), png}), 0);
        QVERIFY(QFile::exists(fromVariable));
        // The variable is still set here; the file named by the option must appear all the same.
        QCOMPARE(Run({QStringLiteral("--ini=") + fromOption, QStringLiteral("--screenshot"), png}), 0);
        QVERIFY(QFile::exists(fromOption));
    }

    void aWrongCommandLineIsRefused() {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral(KORVANE_APP_PATH), {QStringLiteral("--bunt")});
        QVERIFY(process.waitForFinished(30000));
        // An unknown option ends the program with exit code 2 and names the option on standard
        // error.
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardError().contains("Unbekannte Option: --bunt"));
    }

private:
    int Run(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral(KORVANE_APP_PATH), arguments);
        // A run that does not finish within 60 s is killed and reported as -1, as is one that does
        // not exit normally.
        if (!process.waitForFinished(60000)) {
            process.kill();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // A missing file gives an empty array, which then fails the contains checks.
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> directory_;
    QProcessEnvironment environment_;
};

QTEST_MAIN(StartAndScreenshotTest)
#include "start_and_screenshot_test.moc"
