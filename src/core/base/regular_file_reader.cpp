/*
 * Opens one plain file for reading and hands out its bytes in blocks; Read returns 0 until an Open
 * has succeeded.
 */
#include "core/base/regular_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvane {

RegularFileReader::~RegularFileReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int RegularFileReader::Open(const std::string& path) {
    // Non-blocking, so that opening a named pipe does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno;
    }
    struct stat info {};
    // A failed fstat leaves info zeroed, so S_ISDIR is false and the error given back is ENODEV.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
        ::close(fd);
        return error;
    }
    // The old descriptor is closed only once the new file has passed every check, so a failed Open
    // keeps the previous file open and readable.
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
    size_ = info.st_size;
    error_ = 0;
    return 0;
}

std::size_t RegularFileReader::Read(char* into, std::size_t size) {
    if (fd_ < 0 || error_ != 0) {
        return 0;
    }
    while (true) {
        const ssize_t count = ::read(fd_, into, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        // EINTR retries the read; any other error is kept in error_, so every later Read returns 0
        // until the next Open.
        if (errno != EINTR) {
            error_ = errno;
            return 0;
        }
    }
}

} // namespace korvane
