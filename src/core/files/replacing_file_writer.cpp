/*
 * Writes a file through a temporary file beside the target. Create opens a new temporary name.
 * WriteLine gathers lines ending in CR LF and hands the buffer to Flush once it reaches a block.
 * Commit flushes, closes and renames the temporary file over the target. The first failure is kept
 * in error_ and stops further writes. Discard runs from Commit and the destructor, so a writer
 * that is not committed leaves no temporary file; Create must succeed before any write.
 */
#include "core/files/replacing_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "core/base/number_format.h"

namespace korvane {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
// A temporary file left by an earlier run that was killed may hold a name; the next is tried.
constexpr int kTemporaryNameAttempts = 100;

// For example, target "a.txt", process 412 and attempt 3 give "a.txt.korvane-412-3", in the
// target's own directory.
std::string TemporaryPath(const std::string& targetPath, int attempt) {
    std::string path = targetPath;
    path += ".korvane-";
    AppendInteger(path, ::getpid());
    path += '-';
    AppendInteger(path, attempt);
    return path;
}

} // namespace

ReplacingFileWriter::ReplacingFileWriter(std::string targetPath) : targetPath_(std::move(targetPath)) {}

ReplacingFileWriter::~ReplacingFileWriter() {
    Discard();
}

int ReplacingFileWriter::Create() {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::string path = TemporaryPath(targetPath_, attempt);
        // 0666 as any new file, less the user's umask.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temporaryPath_ = std::move(path);
            buffer_.reserve(kBlockSize);
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    // Every attempt found its name taken.
    return EEXIST;
}

void ReplacingFileWriter::WriteLine(std::string_view line) {
    if (error_ != 0) {
        return;
    }
    buffer_ += line;
    buffer_ += "\r\n";
    if (buffer_.size() >= kBlockSize) {
        Flush();
    }
}

void ReplacingFileWriter::Flush() {
    std::string_view rest = buffer_;
    while (!rest.empty() && error_ == 0) {
        // A short write leaves the rest for the next turn and EINTR retries; any other error ends
        // the loop, and the unwritten bytes go with the cleared buffer.
        const ssize_t count = ::write(fd_, rest.data(), rest.size());
        if (count >= 0) {
            rest.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    buffer_.clear();
}

int ReplacingFileWriter::Commit() {
    if (fd_ < 0) {
        // Create never succeeded, or Commit already ran: EBADF unless an error was recorded.
        return error_ != 0 ? error_ : EBADF;
    }
    Flush();
    if (::close(fd_) != 0 && error_ == 0) {
        error_ = errno;
    }
    fd_ = -1;
    // The rename happens only after a clean flush and close, so a failed write never replaces the
    // target.
    if (error_ == 0 && std::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0) {
        error_ = errno;
    }
    if (error_ == 0) {
        // Clearing the path keeps Discard from unlinking the file that now bears the target's
        // name.
        temporaryPath_.clear();
    }
    Discard();
    return error_;
}

void ReplacingFileWriter::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporaryPath_.empty()) {
        ::unlink(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

} // namespace korvane
