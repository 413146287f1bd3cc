#include "core/base/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "support/file_situations.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::NamesIn;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;
namespace fs = std::filesystem;

// More than one block, so that writes and in-place copies take several steps.
const std::string kNew = "new " + std::string(150000, 'n');
const std::string kOld = "old contents\r\n";
const std::string kOlder = "older backup\r\n";

struct StatOf {
    explicit StatOf(const fs::path& path) { ok = ::stat(path.c_str(), &info) == 0; }
    bool ok = false;
    struct stat info {};
};

FileWriteResult Replace(const fs::path& path, const FileWriteOptions& options = {}) {
    return ReplaceFile(path.string(), kNew, options);
}

// Makes the `nth` time `step` is asked for fail with `number`.
class FaultAt final : public FileWriteFaults {
public:
    FaultAt(FileWriteStep step, int nth, int number) : step_(step), nth_(nth), number_(number) {}
    int BeforeStep(FileWriteStep step) override { return step == step_ && ++seen_ == nth_ ? number_ : 0; }

private:
    FileWriteStep step_;
    int nth_;
    int number_;
    int seen_ = 0;
};

// Looks, before every step, at what a process killed at that moment would leave.
class CrashProbe final : public FileWriteFaults {
public:
    explicit CrashProbe(std::function<void(FileWriteStep)> look) : look_(std::move(look)) {}
    int BeforeStep(FileWriteStep step) override {
        look_(step);
        return 0;
    }

private:
    std::function<void(FileWriteStep)> look_;
};

TEST(AtomicFileTest, ANewFileGetsThePermissionsTheFileMaskAllows) {
    TempDir dir;
    const mode_t previous = ::umask(022);
    const FileWriteResult problem = ReplaceFile((dir / "KARTE.INF").string(), "1\r\n");
    ::umask(previous);
    ASSERT_FALSE(problem);
    EXPECT_EQ(ReadFileBytes(dir / "KARTE.INF"), "1\r\n");
    EXPECT_EQ(fs::status(dir / "KARTE.INF").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST(AtomicFileTest, ADirectoryIsNeverReplaced) {
    TempDir dir;
    fs::create_directory(dir / "KARTE.INF");
    const FileWriteResult problem = ReplaceFile((dir / "KARTE.INF").string(), "1\r\n");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->step, FileWriteStep::kResolve);
    EXPECT_EQ(problem->number, EISDIR);
    EXPECT_TRUE(fs::is_directory(dir / "KARTE.INF"));
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"KARTE.INF"})
        << "no temporary file is left behind";
}

TEST(AtomicFileTest, AWriterNotCommittedLeavesTheOldFileAndNoTemporaryFile) {
    TempDir dir;
    WriteFileBytes(dir / "TOUR.TRK", kOld);
    {
        AtomicFileWriter writer((dir / "TOUR.TRK").string(), {.keepBackup = true});
        ASSERT_FALSE(writer.Create());
        writer.Write(kNew); // more than one block reaches the disk
    }
    EXPECT_EQ(ReadFileBytes(dir / "TOUR.TRK"), kOld);
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"TOUR.TRK"});
}

// The old file goes to the backup name once the new content is safe, an older backup is
// replaced, and nothing else stays in the directory.
TEST(AtomicFileTest, TheOldFileBecomesTheBackup) {
    TempDir dir;
    WriteFileBytes(dir / "TOUR.TRK", kOld);
    WriteFileBytes(dir / "TOUR.TR", kOlder);
    ASSERT_FALSE(Replace(dir / "TOUR.TRK", {.keepBackup = true}));
    EXPECT_EQ(ReadFileBytes(dir / "TOUR.TRK"), kNew);
    EXPECT_EQ(ReadFileBytes(dir / "TOUR.TR"), kOld);
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"TOUR.TR", "TOUR.TRK"}));
}

TEST(AtomicFileTest, TheFileKeepsItsPermissionsAndWhereThePowerAllowsItsOwner) {
    for (const mode_t mode : {0600, 0444, 0640, 0664}) {
        TempDir dir;
        WriteFileBytes(dir / "TOUR.TRK", kOld);
        ::chmod((dir / "TOUR.TRK").c_str(), mode);
        const bool root = testing::RunningAsRoot();
        if (root) {
            ASSERT_EQ(::chown((dir / "TOUR.TRK").c_str(), 1000, 1000), 0);
        }
        ASSERT_FALSE(Replace(dir / "TOUR.TRK", {.keepBackup = true})) << std::oct << mode;
        const StatOf written(dir / "TOUR.TRK");
        EXPECT_EQ(written.info.st_mode & 07777, mode) << std::oct << mode;
        if (root) {
            EXPECT_EQ(written.info.st_uid, 1000u);
            EXPECT_EQ(written.info.st_gid, 1000u);
        }
        EXPECT_EQ(ReadFileBytes(dir / "TOUR.TRK"), kNew);
    }
}

TEST(AtomicFileTest, ALinkIsFollowedAndStaysALink) {
    TempDir dir;
    fs::create_directory(dir / "data");
    WriteFileBytes(dir / "data" / "REAL.GRM", kOld);
    fs::create_symlink("data/REAL.GRM", dir / "LINK.GRM");
    fs::create_symlink("LINK.GRM", dir / "CHAIN.GRM");
    ASSERT_FALSE(Replace(dir / "CHAIN.GRM", {.keepBackup = true}));
    EXPECT_TRUE(fs::is_symlink(dir / "CHAIN.GRM"));
    EXPECT_TRUE(fs::is_symlink(dir / "LINK.GRM"));
    EXPECT_EQ(ReadFileBytes(dir / "data" / "REAL.GRM"), kNew);
    EXPECT_EQ(ReadFileBytes(dir / "data" / "REAL.GR"), kOld) << "the backup lies beside the file";
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"CHAIN.GRM", "LINK.GRM", "data"}));

    // A link whose target does not exist yet: the target is made.
    fs::create_symlink("data/NEW.INI", dir / "Korvane.INI");
    ASSERT_FALSE(Replace(dir / "Korvane.INI"));
    EXPECT_TRUE(fs::is_symlink(dir / "Korvane.INI"));
    EXPECT_EQ(ReadFileBytes(dir / "data" / "NEW.INI"), kNew);

    // Links that never end in a file.
    fs::create_symlink("LOOP2", dir / "LOOP1");
    fs::create_symlink("LOOP1", dir / "LOOP2");
    const FileWriteResult loop = Replace(dir / "LOOP1");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->number, ELOOP);
}

// Every name of a file with hard links sees the new content: the inode stays.
TEST(AtomicFileTest, AFileWithOtherNamesKeepsItsInode) {
    for (const bool backup : {true, false}) {
        TempDir dir;
        WriteFileBytes(dir / "TOUR.TRK", kOld);
        WriteFileBytes(dir / "TOUR.TR", kOlder);
        fs::create_hard_link(dir / "TOUR.TRK", dir / "OTHER.TRK");
        ::chmod((dir / "TOUR.TRK").c_str(), 0600);
        const StatOf before(dir / "TOUR.TRK");
        ASSERT_FALSE(Replace(dir / "TOUR.TRK", {.keepBackup = backup}));
        const StatOf after(dir / "TOUR.TRK");
        EXPECT_EQ(after.info.st_ino, before.info.st_ino);
        EXPECT_EQ(after.info.st_nlink, 2u);
        EXPECT_EQ(after.info.st_mode & 07777, 0600u);
        EXPECT_EQ(ReadFileBytes(dir / "OTHER.TRK"), kNew);
        EXPECT_EQ(ReadFileBytes(dir / "TOUR.TR"), backup ? kOld : kOlder);
        EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"OTHER.TRK", "TOUR.TR", "TOUR.TRK"}));

        // Shorter content than before leaves no old bytes at the end.
        ASSERT_FALSE(ReplaceFile((dir / "TOUR.TRK").string(), "kurz", {.keepBackup = backup}));
        EXPECT_EQ(ReadFileBytes(dir / "OTHER.TRK"), "kurz");
    }
}

// The temporary name is short whatever the target's: a name of 255 bytes, the longest there
// is, is written and kept as its backup (254 bytes).
TEST(AtomicFileTest, TheLongestNameIsWrittenAndBackedUp) {
    TempDir dir;
    const std::string name = std::string(251, 'A') + ".TRK";
    WriteFileBytes(dir / name, kOld);
    ASSERT_FALSE(Replace(dir / name, {.keepBackup = true}));
    EXPECT_EQ(ReadFileBytes(dir / name), kNew);
    EXPECT_EQ(ReadFileBytes(dir / name.substr(0, 254)), kOld);
    EXPECT_EQ(NamesIn(dir.Path()).size(), 2u);
}

// An output that is the input file, under any name, is refused before anything is written.
TEST(AtomicFileTest, TheInputFileIsNeverTheOutput) {
    TempDir dir;
    WriteFileBytes(dir / "IN.GRM", kOld);
    fs::create_symlink("IN.GRM", dir / "LINK.GRM");
    fs::create_hard_link(dir / "IN.GRM", dir / "HARD.GRM");
    for (const char* name : {"IN.GRM", "LINK.GRM", "HARD.GRM"}) {
        const FileWriteResult problem =
            Replace(dir / name, {.keepBackup = true, .inputs = {(dir / "IN.GRM").string()}});
        ASSERT_TRUE(problem) << name;
        EXPECT_EQ(problem->step, FileWriteStep::kInputFile);
        EXPECT_EQ(problem->path, (dir / name).string());
    }
    EXPECT_EQ(ReadFileBytes(dir / "IN.GRM"), kOld);
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"HARD.GRM", "IN.GRM", "LINK.GRM"}));
    EXPECT_FALSE(Replace(dir / "OUT.GRM", {.inputs = {(dir / "IN.GRM").string()}}));
    EXPECT_TRUE(SameFile((dir / "LINK.GRM").string(), (dir / "HARD.GRM").string()));
    EXPECT_FALSE(SameFile((dir / "OUT.GRM").string(), (dir / "IN.GRM").string()));
}

// Whatever step fails, the file and its backup are as they were and no temporary file stays;
// the error names the step, the reason and the file.
TEST(AtomicFileTest, AFailureAtAnyStepChangesNothing) {
    struct Case {
        FileWriteStep step;
        int nth;
        int number;
    };
    const std::vector<Case> cases = {
        {FileWriteStep::kCreate, 1, EACCES},  {FileWriteStep::kWrite, 1, ENOSPC},
        {FileWriteStep::kWrite, 2, EIO},      {FileWriteStep::kSync, 1, EIO},
        {FileWriteStep::kBackup, 1, EPERM},   {FileWriteStep::kReplace, 1, EBUSY},
        {FileWriteStep::kReplace, 2, ENOSPC}, // the second block written in place
    };
    for (const int links : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(c.step) << " #" << c.nth << ", "
                                              << links << " names");
            TempDir dir;
            WriteFileBytes(dir / "TOUR.TRK", kOld);
            WriteFileBytes(dir / "TOUR.TR", kOlder);
            if (links == 2) {
                fs::create_hard_link(dir / "TOUR.TRK", dir / "OTHER.TRK");
            }
            const std::vector<std::string> names = NamesIn(dir.Path());
            FaultAt fault(c.step, c.nth, c.number);
            const FileWriteResult problem = Replace(dir / "TOUR.TRK", {.keepBackup = true, .faults = &fault});
            if (c.step == FileWriteStep::kReplace && c.nth == 2 && links == 1) {
                EXPECT_FALSE(problem) << "a rename is one step";
                continue;
            }
            ASSERT_TRUE(problem);
            EXPECT_EQ(problem->step, c.step);
            EXPECT_EQ(problem->number, c.number);
            EXPECT_EQ(problem->path,
                      (dir / (c.step == FileWriteStep::kBackup ? "TOUR.TR" : "TOUR.TRK")).string());
            EXPECT_EQ(ReadFileBytes(dir / "TOUR.TRK"), kOld);
            EXPECT_EQ(ReadFileBytes(dir / "TOUR.TR"), kOlder);
            EXPECT_EQ(NamesIn(dir.Path()), names);
            if (links == 2) {
                EXPECT_EQ(StatOf(dir / "TOUR.TRK").info.st_nlink, 2u);
            }
        }
    }
}

// A process killed at any moment leaves the file complete under its name, old or new, never
// a mix and never absent; the backup likewise. A file with other names is the exception while
// its new content is written in place, when the backup holds the old content.
TEST(AtomicFileTest, AKilledProcessLeavesTheOldOrTheNewFile) {
    for (const int links : {1, 2}) {
        TempDir dir;
        WriteFileBytes(dir / "TOUR.TRK", kOld);
        WriteFileBytes(dir / "TOUR.TR", kOlder);
        if (links == 2) {
            fs::create_hard_link(dir / "TOUR.TRK", dir / "OTHER.TRK");
        }
        int looks = 0;
        CrashProbe probe([&](FileWriteStep step) {
            ++looks;
            const std::string content = ReadFileBytes(dir / "TOUR.TRK");
            const std::string backup = ReadFileBytes(dir / "TOUR.TR");
            EXPECT_TRUE(backup == kOlder || backup == kOld) << "step " << static_cast<int>(step);
            if (links == 2 && step == FileWriteStep::kReplace) {
                // Written in place block by block: meanwhile the old content is safe in the backup.
                EXPECT_EQ(backup, kOld);
                return;
            }
            EXPECT_TRUE(content == kOld || (content == kNew && step == FileWriteStep::kSyncDirectory))
                << "step " << static_cast<int>(step) << ": " << content.size() << " bytes";
        });
        ASSERT_FALSE(Replace(dir / "TOUR.TRK", {.keepBackup = true, .faults = &probe}));
        EXPECT_GT(looks, 5);
        EXPECT_EQ(ReadFileBytes(dir / "TOUR.TRK"), kNew);
        EXPECT_EQ(ReadFileBytes(dir / "TOUR.TR"), kOld);
    }
}

// A backup that cannot be made stops the save with nothing changed: a directory has the
// backup's name.
TEST(AtomicFileTest, ABackupThatCannotBeMadeChangesNothing) {
    TempDir dir;
    WriteFileBytes(dir / "t.GPX", kOld);
    fs::create_directory(dir / "t.GP");
    const FileWriteResult problem = Replace(dir / "t.GPX", {.keepBackup = true});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->step, FileWriteStep::kBackup);
    EXPECT_EQ(problem->path, (dir / "t.GP").string());
    EXPECT_EQ(ReadFileBytes(dir / "t.GPX"), kOld);
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"t.GP", "t.GPX"}));
}

// An immutable older backup cannot be replaced, so the save stops before anything changes; an
// immutable file cannot be replaced either, and then the older backup comes back.
TEST(AtomicFileTest, AnImmutableFileOrBackupChangesNothing) {
    struct Case {
        const char* immutable;
        FileWriteStep step;
    };
    for (const Case& c :
         {Case{"TOUR.TR", FileWriteStep::kBackup}, Case{"TOUR.TRK", FileWriteStep::kReplace}}) {
        TempDir dir;
        WriteFileBytes(dir / "TOUR.TRK", kOld);
        WriteFileBytes(dir / "TOUR.TR", kOlder);
        const testing::ImmutableFile immutable(dir / c.immutable);
        if (!immutable.Made()) {
            GTEST_SKIP() << "no immutable files here";
        }
        const FileWriteResult problem = Replace(dir / "TOUR.TRK", {.keepBackup = true});
        ASSERT_TRUE(problem) << c.immutable;
        EXPECT_EQ(problem->step, c.step);
        EXPECT_EQ(problem->number, EPERM);
        EXPECT_EQ(ReadFileBytes(dir / "TOUR.TRK"), kOld);
        EXPECT_EQ(ReadFileBytes(dir / "TOUR.TR"), kOlder);
        EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"TOUR.TR", "TOUR.TRK"}));
    }
}

// A real full disk: the write fails with the system's reason, the old file stays, the
// temporary file goes; a file with other names is not even begun in place.
TEST(AtomicFileTest, AFullDiskChangesNothing) {
    const testing::SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    WriteFileBytes(disk / "OLD.GRM", kOld);
    FileWriteResult problem = Replace(disk / "OLD.GRM", {.keepBackup = true});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->number, ENOSPC);
    EXPECT_EQ(ReadFileBytes(disk / "OLD.GRM"), kOld);
    EXPECT_EQ(NamesIn(disk.Path()), std::vector<std::string>{"OLD.GRM"});

    // Room for the temporary file, but not for both it and the new content in place.
    fs::create_hard_link(disk / "OLD.GRM", disk / "OTHER.GRM");
    const std::string fits(36 * 1024, 'f');
    problem = ReplaceFile((disk / "OLD.GRM").string(), fits, {.keepBackup = true});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->number, ENOSPC);
    EXPECT_EQ(ReadFileBytes(disk / "OTHER.GRM"), kOld);
    EXPECT_EQ(NamesIn(disk.Path()), (std::vector<std::string>{"OLD.GRM", "OTHER.GRM"}));
}

TEST(AtomicFileTest, ContentCutShortCanBeKeptUnderAnotherName) {
    TempDir dir;
    WriteFileBytes(dir / "MINE.TRK", kOld);
    AtomicFileWriter writer((dir / "MINE.TRK").string(), {.keepBackup = true});
    ASSERT_FALSE(writer.Create());
    writer.Write("teil");
    ASSERT_FALSE(writer.CommitAs((dir / "MINE-teilweise.TRK").string()));
    EXPECT_EQ(ReadFileBytes(dir / "MINE.TRK"), kOld);
    EXPECT_EQ(ReadFileBytes(dir / "MINE-teilweise.TRK"), "teil");
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"MINE-teilweise.TRK", "MINE.TRK"}));
}

TEST(AtomicFileTest, TheBackupNameDropsTheLastCharacter) {
    EXPECT_EQ(BackupPath("/a/TOUR.TRK"), "/a/TOUR.TR");
    EXPECT_EQ(BackupPath("tour.gr\xC3\xA4"), "tour.gr") << "a whole UTF-8 character";
    EXPECT_EQ(BackupPath("tour.gr\xE2\x82\xAC"), "tour.gr");
    EXPECT_EQ(BackupPath("tour.g\xE4"), "tour.g") << "a Windows-1252 byte is a character";
    EXPECT_EQ(BackupPath("x\x80\x80"), "x\x80");
    EXPECT_EQ(BackupPath(""), "");
}

} // namespace
} // namespace korvane
