#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Writes a text file so that a failure never leaves a truncated file under its name: the
// lines go to a temporary file beside the target, which takes the target's name only when
// every byte was written and the file was closed without error. A writer that is not
// committed removes its temporary file. Lines end with CR LF; the bytes are written in large
// blocks.
class ReplacingFileWriter {
public:
    explicit ReplacingFileWriter(std::string targetPath);
    ~ReplacingFileWriter();
    ReplacingFileWriter(const ReplacingFileWriter&) = delete;
    ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;

    // Creates the temporary file: 0, or the errno value of the failure.
    int Create();

    // Appends the line and CR LF. After a failed write nothing more is written.
    void WriteLine(std::string_view line);

    // The errno value of the first failed write; 0 while all went well.
    int Error() const { return error_; }

    // Writes what is left, closes the file and renames it to the target: 0, or the errno
    // value of the first failure (the temporary file is then removed).
    int Commit();

private:
    void Flush();
    void Discard();

    std::string targetPath_;
    std::string temporaryPath_;
    int fd_ = -1;
    int error_ = 0;
    std::string buffer_;
};

} // namespace korvane
