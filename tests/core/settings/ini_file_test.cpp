/*
 * Tests IniFile, which parses text into sections and keys, answers each read with a default when
 * nothing matches, and on a write edits only the line concerned so that every other byte comes
 * back from Text unchanged. Section and key names match without regard to case, values are
 * trimmed, and integers come from a leading number clamped to the int range. Save writes the whole
 * file through a symbolic link, keeps its permissions, leaves no second file in the directory and
 * reports failure as an error number. A file that could not be read when loaded is never written
 * over.
 */
#include "core/settings/ini_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

TEST(IniFileTest, FindsSectionsAndKeysWithoutRegardToCase) {
    // Blanks around both the key and the value are trimmed, and \r\n line ends are read like \n.
    const IniFile ini = IniFile::Parse("[system]\r\n  MapDir =  /home/karten  \r\n[Printing]\r\nGrid=0\r\n");
    EXPECT_EQ(ini.ReadString("SYSTEM", "MAPDIR", "E"), "/home/karten");
    EXPECT_EQ(ini.ReadString("SyStEm", "mapdir", "E"), "/home/karten");
    EXPECT_EQ(ini.ReadInteger("PRINTING", "GRID", 1), 0);
    EXPECT_EQ(ini.ReadString("PRINTING", "MAPDIR", "E"), "E");
    EXPECT_EQ(ini.ReadString("OTHER", "GRID", "Error"), "Error");
}

TEST(IniFileTest, TheFirstOfEqualKeysWinsAcrossRepeatedSections) {
    // [a] is the same section as [A] under another case: L, which only it holds, is still found,
    // but K is read from the first A and the write changes only that first K line.
    IniFile ini = IniFile::Parse("[A]\nK=1\n[B]\nK=2\n[a]\nK=3\nL=4\n");
    EXPECT_EQ(ini.ReadInteger("A", "K", 0), 1);
    EXPECT_EQ(ini.ReadInteger("A", "L", 0), 4);
    ini.WriteInteger("A", "K", 9);
    EXPECT_EQ(ini.Text(), "[A]\nK=9\n[B]\nK=2\n[a]\nK=3\nL=4\n");
}

TEST(IniFileTest, ReadsIntegersFromTheLeadingNumber) {
    struct Case {
        const char* value;
        int expected;
    };
    // The sign must stand directly before the digits, so "- 3" gives the default; out-of-range
    // numbers clamp to INT_MAX or INT_MIN instead of wrapping.
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+4", 4},
        {"12abc", 12},
        {"abc", -7},
        {"", -7},
        {"- 3", -7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"0", 0},
    };
    for (const Case& c : cases) {
        const IniFile ini = IniFile::Parse(std::string("[S]\nK=") + c.value + "\n");
        EXPECT_EQ(ini.ReadInteger("S", "K", -7), c.expected) << "value \"" << c.value << "\"";
    }
    // A missing key reads as the default too.
    EXPECT_EQ(IniFile::Parse("[S]\n").ReadInteger("S", "K", -7), -7);
}

TEST(IniFileTest, AWriteChangesOnlyItsOwnLine) {
    const std::string original = "; Korvane\r\n"
                                 "[SYSTEM]\r\n"
                                 "MAPDIR = /alt\r\n"
                                 "garbage without equals\r\n"
                                 "GRID=1\r\n"
                                 "\r\n"
                                 "[Scalings]\r\n"
                                 "M1=50000\r\n";
    IniFile ini = IniFile::Parse(original);
    // Parsing and then Text with no write gives back the input, comment and line without "="
    // included.
    EXPECT_EQ(ini.Text(), original);
    // The rewritten line is key=value with no blanks around "=", and it keeps the key spelling the
    // file already had (MAPDIR), not the one passed.
    ini.WriteString("system", "mapdir", "/neu");
    EXPECT_EQ(ini.Text(), "; Korvane\r\n"
                          "[SYSTEM]\r\n"
                          "MAPDIR=/neu\r\n"
                          "garbage without equals\r\n"
                          "GRID=1\r\n"
                          "\r\n"
                          "[Scalings]\r\n"
                          "M1=50000\r\n");
}

TEST(IniFileTest, NewKeysGoAfterTheSectionsLastEntryAndNewSectionsAtTheEnd) {
    IniFile ini = IniFile::Parse("[SYSTEM]\r\nGRID=1\r\n\r\n; about scales\r\n[Scalings]\r\nM1=50000");
    ini.WriteInteger("SYSTEM", "SA", 0);
    ini.WriteString("Scalings", "M2", "25000");
    ini.WriteString("PRINTING", "ORIENTATION", "1");
    // SA goes after GRID=1, ahead of the blank line and the comment. The last line had no line end
    // and gains \r\n; a new section follows after a blank line, and every new line takes the
    // file's \r\n.
    EXPECT_EQ(ini.Text(), "[SYSTEM]\r\nGRID=1\r\nSA=0\r\n\r\n; about scales\r\n[Scalings]\r\nM1=50000\r\n"
                          "M2=25000\r\n\r\n[PRINTING]\r\nORIENTATION=1\r\n");

    // An IniFile built empty writes with \n line ends; DeleteKey removes the key's line but leaves
    // the header.
    IniFile empty;
    empty.WriteString("SYSTEM", "Datum", "WGS 84");
    EXPECT_EQ(empty.Text(), "[SYSTEM]\nDatum=WGS 84\n");
    empty.DeleteKey("system", "DATUM");
    EXPECT_EQ(empty.Text(), "[SYSTEM]\n");
}

TEST(IniFileTest, BadInputReadsAsDefaultsAndStaysAsItWas) {
    // The first seven bytes include a NUL, so the length is given explicitly.
    const std::string original = std::string("\x00\xff\xfe[\x01]=\n", 7) + "=no key\n"
                                                                           "[SYSTEM]\n"
                                                                           "GRID=1\n"
                                                                           "[BROKEN\n"
                                                                           "SA=1\n"
                                                                           "plain text\n"
                                                                           "\xe4\xf6\xfc=\x80\n"
                                                                           "[";
    IniFile ini = IniFile::Parse(original);
    EXPECT_EQ(ini.Text(), original);
    EXPECT_EQ(ini.ReadInteger("SYSTEM", "GRID", 0), 1);
    // Entries under an unterminated header belong to no section.
    EXPECT_EQ(ini.ReadInteger("SYSTEM", "SA", 7), 7);
    EXPECT_EQ(ini.ReadInteger("BROKEN", "SA", 7), 7);
    // An empty key never matches and reads as the default.
    EXPECT_EQ(ini.ReadString("SYSTEM", "", "d"), "d");
    ini.WriteInteger("SYSTEM", "SA", 0);
    EXPECT_EQ(ini.ReadInteger("SYSTEM", "SA", 7), 0);
    // "[BROKEN" opens no section, so the new SA goes after GRID=1, the last entry of SYSTEM, and
    // the stray SA=1 below it stays unattached.
    EXPECT_NE(ini.Text().find("GRID=1\nSA=0\n[BROKEN\nSA=1\n"), std::string::npos);
}

TEST(IniFileTest, AValueCannotAddLinesOfItsOwn) {
    IniFile ini = IniFile::Parse("[RECENTFILELIST]\nF1=/a\n");
    // Everything from the first line break on is dropped, so the value cannot add a section or key
    // of its own; SYSTEM still has no SA.
    ini.WriteString("RECENTFILELIST", "F1", "/karten/x\n[SYSTEM]\r\nSA=1");
    EXPECT_EQ(ini.Text(), "[RECENTFILELIST]\nF1=/karten/x\n");
    EXPECT_EQ(ini.ReadInteger("SYSTEM", "SA", 0), 0);
}

TEST(IniFileTest, SectionEntriesListsTheSectionInFileOrder) {
    // The line x has no "=" and is skipped. The later [r] matches R without regard to case, so its
    // F1 is listed as well, in file order after the first section's entries.
    const IniFile ini = IniFile::Parse("[R]\nF2=/b\nx\nF1 = /a\n[S]\nF3=/c\n[r]\nF1=/d\n");
    const auto entries = ini.SectionEntries("R");
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].key, "F2");
    EXPECT_EQ(entries[1].key, "F1");
    EXPECT_EQ(entries[1].value, "/a");
    EXPECT_EQ(entries[2].value, "/d");
}

TEST(IniFileTest, SaveReplacesTheFileWholeAndLeavesNothingBeside) {
    TempDir dir;
    const auto path = dir / "Korvane.INI";
    // Loading a missing file gives an empty set that reads every default.
    EXPECT_EQ(IniFile::Load(path).ReadString("SYSTEM", "MAPDIR", "E"), "E");

    WriteFileBytes(path, "[SYSTEM]\r\nGRID=1\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    IniFile ini = IniFile::Load(path);
    ini.WriteInteger("SYSTEM", "GRID", 0);
    ASSERT_EQ(ini.Save(path), std::nullopt);
    EXPECT_EQ(ReadFileBytes(path), "[SYSTEM]\r\nGRID=0\r\n");
    // Masking with perms::all compares only the permission bits.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    // Exactly one entry in the directory shows that no temporary or backup file was left beside
    // the ini file.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);

    // A result that tests true means failure; number carries the errno, here ENOENT for the
    // missing parent directory.
    const FileWriteResult missing = ini.Save(dir / "missing-directory" / "Korvane.INI");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number, ENOENT);
}

TEST(IniFileTest, SaveFollowsASymbolicLink) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    WriteFileBytes(dir / "real" / "Korvane.INI", "[SYSTEM]\nGRID=1\n");
    std::filesystem::create_symlink(dir / "real" / "Korvane.INI", dir / "link.ini");
    IniFile ini = IniFile::Load(dir / "link.ini");
    ini.WriteInteger("SYSTEM", "GRID", 0);
    ASSERT_EQ(ini.Save(dir / "link.ini"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
    EXPECT_EQ(ReadFileBytes(dir / "real" / "Korvane.INI"), "[SYSTEM]\nGRID=0\n");
}

TEST(IniFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    TempDir dir;
    const auto path = dir / "Korvane.INI";
    // The path is a directory, so the load fails with EISDIR and every read gives its default.
    std::filesystem::create_directory(path);
    IniFile ini = IniFile::Load(path);
    EXPECT_EQ(ini.ReadInteger("SYSTEM", "GRID", 5), 5);
    ini.WriteInteger("SYSTEM", "GRID", 0);
    const FileWriteResult refused = ini.Save(path);
    ASSERT_TRUE(refused) << "not written";
    // The save's error is the reason the load failed, not a new write error.
    EXPECT_EQ(refused->number, EISDIR) << "why it was not read";
    // A fresh IniFile is refused as well, and the directory is still there afterwards.
    EXPECT_TRUE(IniFile().Save(path)) << "not written";
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

} // namespace
} // namespace korvane
