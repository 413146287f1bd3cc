#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <filesystem>

#include "../core/support/file_situations.h"

// The PDF and PNG files the program writes from the command line (--print-pdf, --screenshot),
// run as a user runs them, in the situations that cost files: a full disk, the input's own name,
// links and permissions; and what such a run leaves of the settings file.
namespace {

namespace fs = std::filesystem;

const QByteArray kOldPdf = "%PDF-1.4 old\n";
const QByteArray kPorts = "[PORTS]\nCOM1=/dev/korvane-test-none1\nCOM2=/dev/korvane-test-none2\n"
                          "COM3=/dev/korvane-test-none3\nCOM4=/dev/korvane-test-none4\n";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct Result {
    int exitCode = -1;
    QByteArray errors;
};

} // namespace

class OutputFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        directory_.reset(new QTemporaryDir);
        ini_ = directory_->filePath(QStringLiteral("Korvane.INI"));
        track_ = directory_->filePath(QStringLiteral("demo.grm"));
        QFile::copy(QStringLiteral(KORVANE_SOURCE_DIR "/examples/demo.grm"), track_);
        WriteAll(ini_, kPorts);
    }

    // Printing only reads the settings: a stored datum line and a missing SA stay as they are.
    void printingLeavesTheSettingsFileAsItWas() {
        const QByteArray stored = kPorts + "[SYSTEM]\nDatum=European 1950\nCOORDSYS=1\n";
        WriteAll(ini_, stored);
        const QString pdf = directory_->filePath(QStringLiteral("karte.pdf"));
        QCOMPARE(Print(pdf).exitCode, 0);
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));
        QCOMPARE(ReadAll(ini_), stored);
    }

    // The output is never the input: not the file printed, not under another name.
    void theInputFileIsNeverTheOutput() {
        const QByteArray track = ReadAll(track_);
        const QString alias = directory_->filePath(QStringLiteral("alias.grm"));
        QVERIFY(QFile::link(track_, alias));
        Result result = Print(alias);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains("ist die Eingabedatei und wird nicht"), result.errors.constData());
        result = Screenshot(track_);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains("ist die Eingabedatei und wird nicht"), result.errors.constData());
        QCOMPARE(ReadAll(track_), track);
        QVERIFY(!QFile::exists(directory_->filePath(QStringLiteral("demo.gr"))));
    }

    // A link stays a link and its file gets the picture; a file's permissions stay.
    void linksAndPermissionsStay() {
        const QString real = directory_->filePath(QStringLiteral("real.pdf"));
        WriteAll(real, kOldPdf);
        ::chmod(QFile::encodeName(real).constData(), 0600);
        const QString link = directory_->filePath(QStringLiteral("link.pdf"));
        QVERIFY(QFile::link(real, link));
        QCOMPARE(Print(link).exitCode, 0);
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(ReadAll(real).startsWith("%PDF-1."));
        QVERIFY(ReadAll(real) != kOldPdf);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));

        const QString png = directory_->filePath(QStringLiteral("bild.png"));
        const QString other = directory_->filePath(QStringLiteral("anderer-name.png"));
        WriteAll(png, "alt");
        fs::create_hard_link(QFile::encodeName(png).toStdString(), QFile::encodeName(other).toStdString());
        QCOMPARE(Screenshot(png).exitCode, 0);
        QVERIFY(!QImage(other).isNull());
    }

    // A full disk: the old PDF and no half picture; the run says why and fails.
    void aFullDiskKeepsTheOldFiles() {
        const korvane::testing::SmallDisk disk(64 * 1024);
        if (!disk.Mounted()) {
            QSKIP("no tmpfs can be mounted here");
        }
        const QString pdf = QString::fromStdString((disk / "karte.pdf").string());
        WriteAll(pdf, kOldPdf);
        disk.Fill();
        Result result = Print(pdf);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains("kein Speicherplatz"), result.errors.constData());
        QCOMPARE(ReadAll(pdf), kOldPdf);

        const QString png = QString::fromStdString((disk / "neu.png").string());
        result = Screenshot(png);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains("kein Speicherplatz"), result.errors.constData());
        QCOMPARE(korvane::testing::NamesIn(disk.Path()), (std::vector<std::string>{".filler", "karte.pdf"}));
    }

    // A file name that is not UTF-8 (a Latin-1 "ä" from an old archive) opens as it is.
    void aNameThatIsNotUtf8Opens() {
        const QByteArray latin1 = QFile::encodeName(directory_->path()) + "/Tour-\xe4.grm";
        QVERIFY(QFile::copy(track_, directory_->filePath(QStringLiteral("plain.grm"))));
        QVERIFY(::rename(QFile::encodeName(directory_->filePath(QStringLiteral("plain.grm"))).constData(),
                         latin1.constData()) == 0);
        const QString pdf = directory_->filePath(QStringLiteral("latin1.pdf"));
        // QProcess passes its arguments as UTF-8; the shell passes bytes.
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("exec \"$0\" --ini \"$1\" --print-pdf \"$2\" \"$(printf \"$3\")\""),
                       QStringLiteral(KORVANE_APP_PATH), ini_, pdf,
                       QString::fromLatin1(QFile::encodeName(directory_->path()).replace('%', "%%") +
                                           "/Tour-\\344.grm")});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray errors = process.readAllStandardError();
        // Qt cannot name the file to remove it with the directory.
        ::unlink(latin1.constData());
        QVERIFY2(process.exitCode() == 0, errors.constData());
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));
    }

private:
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), directory_->path());
        environment.remove(QStringLiteral("KORVANE_INI"));
        return environment;
    }

    Result Run(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(QStringLiteral(KORVANE_APP_PATH), arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            return {};
        }
        return {process.exitCode(), process.readAllStandardError()};
    }

    Result Print(const QString& pdf) {
        return Run({QStringLiteral("--ini"), ini_, QStringLiteral("--print-pdf"), pdf, track_});
    }

    Result Screenshot(const QString& png) {
        return Run({QStringLiteral("--ini"), ini_, QStringLiteral("--screenshot"), png, track_});
    }

    std::unique_ptr<QTemporaryDir> directory_;
    QString ini_;
    QString track_;
};

QTEST_GUILESS_MAIN(OutputFilesTest)
#include "output_files_test.moc"
