#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/regular_file_reader.h"

namespace korvane {

// Reads a text file line by line. The file is read in large blocks; a line ends with LF or
// CR LF (files edited on Linux read the same as those from Windows) and is handed out cut to
// 255 characters. The rest of a longer line is skipped without being kept, so neither a
// 10 MB line nor a file without any line end costs memory. Bytes are passed as they stand,
// NUL bytes included; a last line without line end is a line too.
class TextLineReader {
public:
    static constexpr std::size_t kMaxLineLength = 255;

    TextLineReader();
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // Opens a regular file for reading: 0, or the errno value of the failure. A directory, a
    // device or a pipe is refused (EISDIR, ENODEV) rather than read, so that no read can hang
    // or go on for ever.
    int Open(const std::string& path);

    // The next line without its line end. False at the end of the file and on a read error,
    // which Error() then tells. The text stays valid until the next call.
    bool NextLine(std::string_view& line);

    // The file's size when it was opened, and how many of its bytes the lines so far took
    // (line ends included).
    std::int64_t FileSize() const { return file_.Size(); }
    std::int64_t BytesConsumed() const { return consumed_; }

    // The errno value of a failed read; 0 when every read went well.
    int Error() const { return file_.Error(); }

private:
    bool FillBlock();
    std::string_view FinishLine(std::string_view text, bool cut);

    RegularFileReader file_;
    bool opened_ = false;
    std::int64_t consumed_ = 0;
    std::unique_ptr<char[]> block_;
    std::size_t blockStart_ = 0;
    std::size_t blockEnd_ = 0;
    // A line that runs over a block boundary is gathered here, at most one character more than
    // the longest line handed out (enough to tell a CR before the LF from a 256th character).
    std::string pending_;
};

} // namespace korvane
