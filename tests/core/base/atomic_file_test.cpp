#include "core/base/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;

TEST(AtomicFileTest, ANewFileGetsThePermissionsTheFileMaskAllows) {
    TempDir dir;
    const mode_t previous = ::umask(022);
    const bool written = ReplaceFileAtomically(dir / "KARTE.INF", "1\r\n");
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadFileBytes(dir / "KARTE.INF"), "1\r\n");
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(dir / "KARTE.INF").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST(AtomicFileTest, ADirectoryIsNeverReplaced) {
    TempDir dir;
    std::filesystem::create_directory(dir / "KARTE.INF");
    EXPECT_FALSE(ReplaceFileAtomically(dir / "KARTE.INF", "1\r\n"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "KARTE.INF"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no temporary file is left behind";
}

TEST(AtomicFileTest, AWriterNotCommittedLeavesTheOldFileAndNoTemporaryFile) {
    TempDir dir;
    ASSERT_TRUE(ReplaceFileAtomically(dir / "TOUR.TRK", "old"));
    {
        AtomicFileWriter writer(dir / "TOUR.TRK");
        ASSERT_EQ(writer.Create(), 0);
        writer.Write(std::string(200000, 'x')); // more than one block reaches the disk
    }
    EXPECT_EQ(ReadFileBytes(dir / "TOUR.TRK"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(AtomicFileTest, ACommittedWriterReplacesTheFileAndKeepsItsPermissions) {
    TempDir dir;
    ASSERT_TRUE(ReplaceFileAtomically(dir / "TOUR.TRK", "old"));
    std::filesystem::permissions(dir / "TOUR.TRK", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_write);
    AtomicFileWriter writer(dir / "TOUR.TRK");
    ASSERT_EQ(writer.Create(), 0);
    writer.Write("new ");
    writer.Write(std::string(100000, 'y'));
    ASSERT_EQ(writer.Commit(), 0);
    EXPECT_EQ(ReadFileBytes(dir / "TOUR.TRK"), "new " + std::string(100000, 'y'));
    EXPECT_EQ(std::filesystem::status(dir / "TOUR.TRK").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace
} // namespace korvane
