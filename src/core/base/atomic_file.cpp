#include "core/base/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace korvane {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// The permissions a file created the ordinary way would get. mkstemp creates its file for the
// owner alone, which would hide a new map's files from the other users of the machine. The
// mask can only be read by setting it; Korvane does its file work on one thread, so nothing
// creates a file between the two calls.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

int AtomicFileWriter::Create() {
    std::error_code error;
    if (std::filesystem::is_symlink(target_, error)) {
        target_ = std::filesystem::weakly_canonical(target_, error);
        if (error) {
            return error.value();
        }
    }
    const auto type = std::filesystem::status(target_, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
        return EISDIR;
    }
    struct stat existing {};
    mode_ = ::stat(target_.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
    const std::filesystem::path directory = target_.has_parent_path() ? target_.parent_path() : ".";
    std::string temporary = (directory / (target_.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return errno;
    }
    fd_ = fd;
    temporaryPath_ = std::move(temporary);
    buffer_.reserve(kBlockSize);
    return 0;
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (error_ != 0) {
        return;
    }
    buffer_ += bytes;
    if (buffer_.size() >= kBlockSize) {
        Flush();
    }
}

void AtomicFileWriter::Flush() {
    std::string_view rest = buffer_;
    while (!rest.empty() && error_ == 0) {
        const ssize_t count = ::write(fd_, rest.data(), rest.size());
        if (count >= 0) {
            rest.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    buffer_.clear();
}

int AtomicFileWriter::Commit() {
    if (fd_ < 0) {
        return error_ != 0 ? error_ : EBADF;
    }
    Flush();
    const auto keepFirstError = [this](bool ok) {
        if (!ok && error_ == 0) {
            error_ = errno;
        }
    };
    if (error_ == 0) {
        keepFirstError(::fchmod(fd_, mode_) == 0);
    }
    if (error_ == 0) {
        keepFirstError(::fsync(fd_) == 0);
    }
    keepFirstError(::close(fd_) == 0);
    fd_ = -1;
    if (error_ == 0) {
        keepFirstError(std::rename(temporaryPath_.c_str(), target_.c_str()) == 0);
    }
    if (error_ == 0) {
        temporaryPath_.clear();
    }
    Discard();
    return error_;
}

void AtomicFileWriter::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporaryPath_.empty()) {
        ::unlink(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    if (writer.Create() != 0) {
        return false;
    }
    writer.Write(bytes);
    return writer.Commit() == 0;
}

} // namespace korvane
