/*
 * Checks TextLineReader, which splits a file into lines that end at LF or CR LF, cuts each line to
 * 255 characters and counts the bytes it has taken. Open returns 0 or an errno value and comes
 * first; NextLine then fills a string_view for each line until it returns false. BytesConsumed,
 * FileSize and Error can be read between or after those calls.
 */
#include "core/files/text_line_reader.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::TempDir;
using testing::WriteFileBytes;

// Copies every line into a string and expects the reader to have consumed every byte of the file.
// Error is passed out only when a pointer is given.
std::vector<std::string> ReadLines(const std::string& path, int* error = nullptr) {
    TextLineReader reader;
    EXPECT_EQ(reader.Open(path), 0);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.NextLine(line)) {
        lines.emplace_back(line);
    }
    EXPECT_EQ(reader.BytesConsumed(), reader.FileSize());
    if (error != nullptr) {
        *error = reader.Error();
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(TextLineReader, SplitsAtLfAndCrLf) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    const std::string long255(255, 'x');
    // A CR ends a line only when an LF follows it. For example, "a\rb\r\n" gives the one line
    // "a\rb". From the 256th character on, the rest of the line is dropped: long255 + "y\r\nz"
    // gives 255 x's and then "z". A CR past the cut goes with the rest.
    const Case cases[] = {
        {"empty file", "", {}},
        {"CR LF", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"LF only", "a\n\nb\n", {"a", "", "b"}},
        {"mixed", "a\r\nb\nc", {"a", "b", "c"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"lone CR stays in the line", "a\rb\r\n", {"a\rb"}},
        {"CR of an empty line", "\r\n", {""}},
        {"NUL bytes are characters", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
        {"255 characters and CR LF", long255 + "\r\n", {long255}},
        {"256 characters: the last is cut", long255 + "y\r\nz", {long255, "z"}},
        {"a CR that is not the line end is cut too", long255 + "\rabc\r\nz", {long255, "z"}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        WriteFileBytes(dir / "f.txt", c.bytes);
        EXPECT_EQ(ReadLines(dir / "f.txt"), c.lines) << c.name;
    }
}

// Lines that run over the reader's 64 KiB blocks, and lines far longer than any block, are cut
// the same way; the rest is skipped without being kept.
TEST(TextLineReader, LinesAcrossBlocks) {
    TempDir dir;
    std::string bytes;
    Lines expected;
    // Line lengths i*7%300 run from 0 to 299, so some lines are longer than 255 and expect the
    // cut. Line ends alternate between CR LF and LF. The loop stops once bytes reach 200000, past
    // three 64 KiB block borders.
    for (int i = 0; bytes.size() < 200000; ++i) {
        const std::string line(static_cast<std::size_t>(i * 7 % 300), static_cast<char>('a' + i % 26));
        bytes += line + (i % 2 == 0 ? "\r\n" : "\n");
        expected.push_back(line.substr(0, 255));
    }
    // Two 10 MiB lines, the last without a line end, are each expected as 255 'h's.
    const std::string huge(10 * 1024 * 1024, 'h');
    bytes += huge + "\r\nafter\r\n" + huge;
    expected.push_back(std::string(255, 'h'));
    expected.push_back("after");
    expected.push_back(std::string(255, 'h'));
    WriteFileBytes(dir / "f.txt", bytes);
    EXPECT_EQ(ReadLines(dir / "f.txt"), expected);
}

TEST(TextLineReader, OpensOnlyRegularFiles) {
    TempDir dir;
    TextLineReader missing;
    // A failed open leaves a reader whose NextLine returns false.
    EXPECT_EQ(missing.Open(dir / "missing.trk"), ENOENT);
    std::string_view line;
    EXPECT_FALSE(missing.NextLine(line));

    TextLineReader directory;
    EXPECT_EQ(directory.Open(dir.Path()), EISDIR);

    // A pipe without a writer would block the open and the reads for ever.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    TextLineReader pipe;
    EXPECT_EQ(pipe.Open(dir / "pipe"), ENODEV);

    TextLineReader device;
    // /dev/zero never reaches an end, and it is refused with ENODEV like the pipe.
    EXPECT_EQ(device.Open("/dev/zero"), ENODEV);
}

TEST(TextLineReader, CountsConsumedBytes) {
    TempDir dir;
    WriteFileBytes(dir / "f.txt", "ab\r\ncde\nf");
    TextLineReader reader;
    ASSERT_EQ(reader.Open(dir / "f.txt"), 0);
    EXPECT_EQ(reader.FileSize(), 9);
    std::string_view line;
    std::vector<std::int64_t> consumed;
    while (reader.NextLine(line)) {
        consumed.push_back(reader.BytesConsumed());
    }
    // "ab\r\n" ends at byte 4 and "cde\n" at byte 8. The last "f", which has no line end, ends at
    // byte 9, the file size.
    EXPECT_EQ(consumed, (std::vector<std::int64_t>{4, 8, 9}));
    EXPECT_EQ(reader.Error(), 0);
}

} // namespace
} // namespace korvane
