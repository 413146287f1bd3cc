// Every writer of Korvane's core in the situations that cost users their files: a full disk,
// links, other users' permissions, the longest names, a backup that cannot be made, a file that
// may not be replaced. Each situation is one test that runs every writer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <optional>

#include "core/base/progress.h"
#include "core/calibration/calibration_file.h"
#include "core/files/file_operation.h"
#include "core/geodesy/datum_record.h"
#include "core/gps/posix_serial_port.h"
#include "core/gps/transfer_run.h"
#include "core/model/document_model.h"
#include "core/settings/settings_file.h"
#include "garmin_receiver_simulator.h"
#include "support/file_situations.h"
#include "support/manual_clock.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::NamesIn;
using testing::ReadFileBytes;
using testing::ScriptedDialogs;
using testing::WriteFileBytes;

const std::string kOld = "old contents\r\n";
const std::string kOlderBackup = "older backup\r\n";

// One writer as its command runs it: the name it writes, whether it keeps a backup, and the
// messages it shows around the error box when the file cannot be written after it was begun.
struct Writer {
    const char* name;
    std::string extension;
    bool keepsBackup;
    std::function<bool(const std::string& path, ScriptedDialogs& dialogs)> write;
    std::optional<int> successMessage;
    std::optional<int> failureMessage;
};

bool SavePoints(const std::string& path, ScriptedDialogs& dialogs) {
    DocumentModel model;
    TGpsPoint point;
    point.Kind = kWaypointKind;
    point.ObjectTag = 1;
    point.Lat = 47.5;
    point.Lon = 9.25;
    model.AddPoint(point);
    point.Kind = kTrackPointKind;
    model.AddPoint(point);
    const TDatumRecord datum = Wgs84DatumRecord();
    NullProgress progress;
    PointFileContext context{model, datum, dialogs, progress};
    DirectFileOperationRunner runner(context);
    return SaveByExtension(path, {}, FileCoordForm::kDm, PointFileKind::kCombined, runner);
}

bool SaveCalibration(const std::string& path, ScriptedDialogs& dialogs) {
    // The calibration file of a bitmap is its name with the last three characters "INF".
    const std::string bitmap = path.substr(0, path.size() - 3) + "BMP";
    return WriteCalibrationFile(bitmap, {2.5e-4, -2e-4, 120, -85, 9.17, 47.65}, "WGS 84", TObjectList{}, {},
                                dialogs);
}

bool SaveSettings(const std::string& path, ScriptedDialogs& dialogs) {
    SettingsFile settings(path);
    settings.ReportFailuresTo(dialogs);
    return settings.SaveSystemSettings(SystemSettings{}, ViewSettings{});
}

bool Download(const std::string& path, ScriptedDialogs& dialogs) {
    testing::GarminReceiverSimulator receiver(testing::StandardReceiver());
    SerialInterface serial;
    serial.portDevices[0] = receiver.DevicePath();
    serial.PortIndex = 1;
    PosixSerialPortOpener ports;
    testing::SkippingClock clock;
    const GpsPlatform platform{ports, clock, nullptr};
    NullProgressWindowControl window;
    return RunTransfer({path, TransferKind::Track, TransferDirection::Download}, serial, platform, dialogs,
                       window);
}

const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers = {
        {"PCX5 file", ".GRM", true, SavePoints, std::nullopt, std::nullopt},
        {"GPX file", ".GPX", true, SavePoints, std::nullopt, std::nullopt},
        {"calibration file", ".INF", false, SaveCalibration, std::nullopt, std::nullopt},
        {"settings file", ".INI", false, SaveSettings, std::nullopt, std::nullopt},
        // "… wurde empfangen."; "Fehler beim Speichern der Datei!"
        {"download", ".TRK", true, Download, 258, 254},
    };
    return writers;
}

class EveryWriter : public ::testing::Test {
protected:
    // Runs the writer on `path`, which it must write.
    void Writes(const Writer& writer, const fs::path& path) {
        ScriptedDialogs dialogs;
        if (writer.successMessage) {
            dialogs.Expect(*writer.successMessage);
        }
        EXPECT_TRUE(writer.write(path.string(), dialogs)) << writer.name;
        dialogs.Verify();
    }

    // Runs the writer on `path`, which it must not write: its error box says `why`.
    void Fails(const Writer& writer, const fs::path& path, const std::string& why) {
        ScriptedDialogs dialogs;
        if (writer.failureMessage) {
            dialogs.Expect(*writer.failureMessage);
        }
        dialogs.ExpectErrorText(why);
        EXPECT_FALSE(writer.write(path.string(), dialogs)) << writer.name;
        dialogs.Verify();
    }

    // The writer's old file in a fresh directory, with an older backup beside it where the
    // writer keeps one.
    fs::path OldFile(const Writer& writer, const fs::path& directory, const std::string& stem = "MINE") {
        const fs::path path = directory / (stem + writer.extension);
        WriteFileBytes(path, kOld);
        if (writer.keepsBackup) {
            WriteFileBytes(BackupPath(path.string()), kOlderBackup);
        }
        return path;
    }

    // The old file and its backup as they were, and nothing else left in the directory.
    void Unchanged(const Writer& writer, const fs::path& path, const std::vector<std::string>& names) {
        EXPECT_EQ(ReadFileBytes(path), kOld) << writer.name;
        if (writer.keepsBackup) {
            EXPECT_EQ(ReadFileBytes(BackupPath(path.string())), kOlderBackup) << writer.name;
        }
        EXPECT_EQ(NamesIn(path.parent_path()), names) << writer.name;
    }

    // The new content in the file and the old one in its backup.
    void Replaced(const Writer& writer, const fs::path& path) {
        const std::string content = ReadFileBytes(path);
        EXPECT_NE(content, kOld) << writer.name;
        EXPECT_FALSE(content.empty()) << writer.name;
        if (writer.keepsBackup) {
            EXPECT_EQ(ReadFileBytes(BackupPath(path.string())), kOld) << writer.name;
        }
    }
};

// A disk that runs full while the new content is written, for any user: a file may not grow
// beyond 64 bytes, and every writer writes more.
TEST_F(EveryWriter, AFullDiskLeavesTheOldFile) {
    for (const Writer& writer : Writers()) {
        testing::TempDir dir;
        const fs::path path = OldFile(writer, dir.Path());
        const std::vector<std::string> names = NamesIn(dir.Path());
        {
            const testing::FileSizeLimit limit(64);
            Fails(writer, path, path.string() + ":\r\nDatei zu groß");
        }
        Unchanged(writer, path, names);
    }
}

TEST_F(EveryWriter, AFullTmpfsLeavesTheOldFile) {
    for (const Writer& writer : Writers()) {
        const testing::SmallDisk disk(64 * 1024);
        if (!disk.Mounted()) {
            GTEST_SKIP() << "no tmpfs can be mounted here";
        }
        const fs::path path = OldFile(writer, disk.Path());
        disk.Fill();
        const std::vector<std::string> names = NamesIn(disk.Path());
        Fails(writer, path, path.string() + ":\r\nAuf dem Gerät ist kein Speicherplatz mehr verfügbar");
        Unchanged(writer, path, names);
    }
}

// A link is followed and stays a link; the file it names gets the new content and its backup
// lies beside it. A link whose file does not exist yet makes that file.
TEST_F(EveryWriter, ALinkStaysALinkAndItsFileIsWritten) {
    for (const Writer& writer : Writers()) {
        testing::TempDir dir;
        fs::create_directory(dir / "data");
        const fs::path real = OldFile(writer, dir / "data", "REAL");
        const fs::path link = dir / ("LINK" + writer.extension);
        fs::create_symlink("data/REAL" + writer.extension, link);
        Writes(writer, link);
        EXPECT_TRUE(fs::is_symlink(link)) << writer.name;
        Replaced(writer, real);
        EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"LINK" + writer.extension, "data"}))
            << writer.name;

        const fs::path dangling = dir / ("NEU" + writer.extension);
        fs::create_symlink("data/NEU" + writer.extension, dangling);
        Writes(writer, dangling);
        EXPECT_TRUE(fs::is_symlink(dangling)) << writer.name;
        EXPECT_FALSE(ReadFileBytes(dir / "data" / ("NEU" + writer.extension)).empty()) << writer.name;
    }
}

// A file with a second name keeps its inode, so the other name sees the new content too.
TEST_F(EveryWriter, AHardLinkedFileKeepsItsInode) {
    for (const Writer& writer : Writers()) {
        testing::TempDir dir;
        const fs::path path = OldFile(writer, dir.Path());
        const fs::path other = dir / ("OTHER" + writer.extension);
        fs::create_hard_link(path, other);
        Writes(writer, path);
        Replaced(writer, path);
        EXPECT_EQ(ReadFileBytes(other), ReadFileBytes(path)) << writer.name;
        EXPECT_EQ(fs::hard_link_count(path), 2u) << writer.name;
    }
}

// A private file stays private, a read-only one read-only, and (where the test may set it)
// another user's file stays theirs.
TEST_F(EveryWriter, AFileKeepsItsModeAndOwner) {
    for (const Writer& writer : Writers()) {
        for (const mode_t mode : {0600, 0444, 0664}) {
            testing::TempDir dir;
            const fs::path path = OldFile(writer, dir.Path());
            ::chmod(path.c_str(), mode);
            const bool root = testing::RunningAsRoot();
            if (root) {
                ASSERT_EQ(::chown(path.c_str(), 1000, 1000), 0);
            }
            Writes(writer, path);
            Replaced(writer, path);
            struct stat info {};
            ASSERT_EQ(::stat(path.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, mode) << writer.name;
            if (root) {
                EXPECT_EQ(info.st_uid, 1000u) << writer.name;
                EXPECT_EQ(info.st_gid, 1000u) << writer.name;
            }
        }
    }
}

// A name of 255 bytes, the longest a file may have, is written (and kept as its backup).
TEST_F(EveryWriter, TheLongestNameIsWritten) {
    for (const Writer& writer : Writers()) {
        testing::TempDir dir;
        const fs::path path = OldFile(writer, dir.Path(), std::string(255 - writer.extension.size(), 'L'));
        ASSERT_EQ(path.filename().string().size(), 255u);
        Writes(writer, path);
        Replaced(writer, path);
        EXPECT_EQ(NamesIn(dir.Path()).size(), writer.keepsBackup ? 2u : 1u) << writer.name;
    }
}

// A backup that cannot be made (a directory, an immutable file of its name) stops the writer
// before anything changes, and the message names the backup and why.
TEST_F(EveryWriter, ABackupThatCannotBeMadeChangesNothing) {
    for (const Writer& writer : Writers()) {
        if (!writer.keepsBackup) {
            continue;
        }
        testing::TempDir dir;
        const fs::path path = dir / ("t" + writer.extension);
        WriteFileBytes(path, kOld);
        const std::string backup = BackupPath(path.string());
        fs::create_directory(backup);
        std::vector<std::string> names = NamesIn(dir.Path());
        Fails(writer, path,
              "Die Sicherungskopie " + backup + " kann nicht angelegt werden:\r\nIst ein Verzeichnis");
        EXPECT_EQ(ReadFileBytes(path), kOld) << writer.name;
        EXPECT_EQ(NamesIn(dir.Path()), names) << writer.name;

        fs::remove(backup);
        WriteFileBytes(backup, kOlderBackup);
        const testing::ImmutableFile immutable(backup);
        if (!immutable.Made()) {
            continue;
        }
        names = NamesIn(dir.Path());
        Fails(writer, path,
              "Die Sicherungskopie " + backup + " kann nicht angelegt werden:\r\nVorgang nicht erlaubt");
        Unchanged(writer, path, names);
    }
}

// An immutable file (chattr +i) is not replaced, and the writer says so.
TEST_F(EveryWriter, AnImmutableFileStaysAsItIs) {
    for (const Writer& writer : Writers()) {
        testing::TempDir dir;
        const fs::path path = OldFile(writer, dir.Path());
        const std::vector<std::string> names = NamesIn(dir.Path());
        const testing::ImmutableFile immutable(path);
        if (!immutable.Made()) {
            GTEST_SKIP() << "no immutable files here";
        }
        Fails(writer, path,
              "Fehler beim Schreiben der Datei " + path.string() + ":\r\nVorgang nicht erlaubt");
        Unchanged(writer, path, names);
    }
}

} // namespace
} // namespace korvane
