#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvane {

// Reads a regular file in blocks, for the readers of outside files. Only plain files are read:
// a directory, a device or a pipe is refused, so that no read can hang or go on for ever.
class RegularFileReader {
public:
    RegularFileReader() = default;
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    // Opens the file: 0, or the errno value of the failure (EISDIR for a directory, ENODEV for
    // anything else that is not a plain file).
    int Open(const std::string& path);

    // Reads up to `size` bytes into `into`: how many, 0 at the end of the file and on a read
    // error, which Error() then tells.
    std::size_t Read(char* into, std::size_t size);

    // The file's size when it was opened.
    std::int64_t Size() const { return size_; }
    // The errno value of a failed read; 0 while every read went well.
    int Error() const { return error_; }

private:
    int fd_ = -1;
    std::int64_t size_ = 0;
    int error_ = 0;
};

} // namespace korvane
