#include "core/base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace korvane {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
// As many links as the kernel itself follows in one path.
constexpr int kMostLinks = 40;
// Every temporary file is called so, with six characters of its own after it: 15 bytes, which
// fit beside any name, however long.
constexpr std::string_view kTemporaryPrefix = ".korvane-";
constexpr int kMostNameTries = 100;

// The permissions a file created the ordinary way would get. mkstemp creates its file for the
// owner alone, which would hide a new map's files from the other users of the machine. The
// mask can only be read by setting it; Korvane does its file work on one thread, so nothing
// creates a file between the two calls.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows the links that the path's last name is: 0, or the errno value that stopped it. A
// link whose target does not exist yet gives that target, which is then created.
int FollowLinks(std::string& path) {
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(info.st_mode)) {
            return 0;
        }
        std::array<char, PATH_MAX> target{};
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return errno;
        }
        const std::string link(target.data(), static_cast<std::size_t>(length));
        path = !link.empty() && link.front() == '/' ? link : DirectoryOf(path) + "/" + link;
    }
    return ELOOP;
}

std::string RandomName(const std::string& directory) {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string name = directory + "/" + std::string(kTemporaryPrefix);
    for (int i = 0; i < 6; ++i) {
        name += kLetters[pick(random)];
    }
    return name;
}

int WriteAt(int fd, const char* bytes, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t count = ::pwrite(fd, bytes, size, offset);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes += count;
        size -= static_cast<std::size_t>(count);
        offset += count;
    }
    return 0;
}

// Copies the content of `from` over `to`, both from their start; `beforeBlock` may stop it
// with an errno value. 0, or the errno value of the failure.
int CopyContent(int from, int to, const std::function<int()>& beforeBlock) {
    std::vector<char> block(kBlockSize);
    for (off_t offset = 0;;) {
        const ssize_t count = ::pread(from, block.data(), block.size(), offset);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (count == 0) {
            return 0;
        }
        if (const int error = beforeBlock(); error != 0) {
            return error;
        }
        if (const int error = WriteAt(to, block.data(), static_cast<std::size_t>(count), offset);
            error != 0) {
            return error;
        }
        offset += count;
    }
}

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    // Closes it now: 0, or the errno value of a close that reported a late write error.
    int Close() {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int fd_;
};

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string target, FileWriteOptions options)
    : given_(std::move(target)), options_(std::move(options)) {}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

int AtomicFileWriter::Step(FileWriteStep step) const {
    return options_.faults != nullptr ? options_.faults->BeforeStep(step) : 0;
}

FileWriteResult AtomicFileWriter::Fail(FileWriteStep step, int number, const std::string& path) {
    if (step == FileWriteStep::kReplace) {
        UndoBackup();
    }
    Discard();
    return FileWriteError{step, number, path};
}

void AtomicFileWriter::UndoBackup() {
    if (backup_.empty()) {
        return;
    }
    if (olderBackup_.empty()) {
        ::unlink(backup_.c_str());
    } else if (::rename(olderBackup_.c_str(), backup_.c_str()) == 0) {
        std::erase(strays_, olderBackup_);
    }
    backup_.clear();
    olderBackup_.clear();
}

FileWriteResult AtomicFileWriter::Create() {
    target_ = given_;
    if (const int error = FollowLinks(target_); error != 0) {
        return Fail(FileWriteStep::kResolve, error, given_);
    }
    directory_ = DirectoryOf(target_);
    if (FileWriteResult problem = LookAtTarget()) {
        return problem;
    }
    if (const int injected = Step(FileWriteStep::kCreate); injected != 0) {
        return Fail(FileWriteStep::kCreate, injected, given_);
    }
    std::string temporary = directory_ + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return Fail(FileWriteStep::kCreate, errno, given_);
    }
    fd_ = fd;
    temporaryPath_ = std::move(temporary);
    buffer_.reserve(kBlockSize);
    return std::nullopt;
}

FileWriteResult AtomicFileWriter::LookAtTarget() {
    old_ = {};
    struct stat info {};
    if (::stat(target_.c_str(), &info) != 0) {
        return errno == ENOENT ? std::nullopt : Fail(FileWriteStep::kResolve, errno, given_);
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail(FileWriteStep::kResolve, EISDIR, given_);
    }
    for (const std::string& input : options_.inputs) {
        struct stat read {};
        if (::stat(input.c_str(), &read) == 0 && read.st_dev == info.st_dev && read.st_ino == info.st_ino) {
            return Fail(FileWriteStep::kInputFile, 0, given_);
        }
    }
    old_ = {true, info.st_mode & 07777, info.st_uid, info.st_gid, info.st_nlink, info.st_size};
    return std::nullopt;
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (writeError_ != 0 || fd_ < 0) {
        return;
    }
    buffer_ += bytes;
    if (buffer_.size() >= kBlockSize) {
        Flush();
    }
}

void AtomicFileWriter::Flush() {
    std::string_view rest = buffer_;
    while (!rest.empty() && writeError_ == 0) {
        if (const int injected = Step(FileWriteStep::kWrite); injected != 0) {
            writeError_ = injected;
            break;
        }
        const ssize_t count = ::write(fd_, rest.data(), std::min(rest.size(), kBlockSize));
        if (count >= 0) {
            rest.remove_prefix(static_cast<std::size_t>(count));
            written_ += count;
        } else if (errno != EINTR) {
            writeError_ = errno;
        }
    }
    buffer_.clear();
}

FileWriteResult AtomicFileWriter::FinishTemporary() {
    Flush();
    if (writeError_ != 0) {
        return Fail(FileWriteStep::kWrite, writeError_, given_);
    }
    if (old_.exists && ::fchown(fd_, old_.owner, old_.group) != 0) {
        // Only the superuser gives files away; the new file stays the writer's own otherwise.
    }
    // After the owner: changing it clears set-id bits, which the mode puts back.
    if (::fchmod(fd_, old_.exists ? old_.mode : NewFileMode()) != 0) {
        return Fail(FileWriteStep::kWrite, errno, given_);
    }
    int error = Step(FileWriteStep::kSync);
    if (error == 0 && ::fsync(fd_) != 0) {
        error = errno;
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error != 0 ? Fail(FileWriteStep::kSync, error, given_) : std::nullopt;
}

FileWriteResult AtomicFileWriter::Commit() {
    if (temporaryPath_.empty()) {
        return Fail(FileWriteStep::kCreate, writeError_ != 0 ? writeError_ : EBADF, given_);
    }
    if (FileWriteResult problem = FinishTemporary()) {
        return problem;
    }
    // A file with other names is overwritten in place; it is opened and its room reserved
    // before anything changes, so that a file that may not be written, or a disk too full for
    // the new content, leaves everything as it was.
    const bool inPlace = old_.exists && old_.links > 1;
    Descriptor file;
    if (inPlace) {
        file.Reset(::open(target_.c_str(), O_WRONLY | O_CLOEXEC));
        if (file.Get() < 0) {
            return Fail(FileWriteStep::kReplace, errno, given_);
        }
        if (written_ > old_.size && ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, written_) != 0 &&
            errno != EOPNOTSUPP) {
            return Fail(FileWriteStep::kReplace, errno, given_);
        }
    }
    // The room reserved beyond the old end is given back when the new content does not come.
    const auto giveBackRoom = [&] {
        if (inPlace && written_ > old_.size) {
            ::fallocate(file.Get(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, old_.size,
                        written_ - old_.size);
        }
    };
    std::string oldContent; // where the old content is safe while the new one goes in place
    if (options_.keepBackup && old_.exists) {
        oldContent = BackupPath(target_);
        if (FileWriteResult problem = KeepBackup(oldContent)) {
            giveBackRoom();
            return problem;
        }
    } else if (inPlace) {
        std::string copy;
        if (const int error = CopyToTemporary(target_, copy); error != 0) {
            giveBackRoom();
            return Fail(FileWriteStep::kReplace, error, given_);
        }
        strays_.push_back(copy);
        oldContent = copy;
    }
    if (FileWriteResult problem = inPlace ? ReplaceInPlace(file.Get(), oldContent) : ReplaceByRename()) {
        return problem;
    }
    if (const int error = file.Close(); error != 0) {
        return Fail(FileWriteStep::kReplace, error, given_);
    }
    FileWriteResult synced = SyncDirectory();
    Discard();
    return synced;
}

FileWriteResult AtomicFileWriter::CommitAs(const std::string& path) {
    given_ = path;
    target_ = path;
    if (const int error = FollowLinks(target_); error != 0) {
        return Fail(FileWriteStep::kResolve, error, given_);
    }
    if (DirectoryOf(target_) != directory_) {
        return Fail(FileWriteStep::kReplace, EXDEV, given_);
    }
    options_.keepBackup = false;
    if (FileWriteResult problem = LookAtTarget()) {
        return problem;
    }
    return Commit();
}

int AtomicFileWriter::CopyToTemporary(const std::string& source, std::string& copy) {
    const Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (from.Get() < 0) {
        return errno;
    }
    std::string name = directory_ + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
    Descriptor to(::mkostemp(name.data(), O_CLOEXEC));
    if (to.Get() < 0) {
        return errno;
    }
    strays_.push_back(name);
    if (::fchown(to.Get(), old_.owner, old_.group) != 0) {
        // As for the new content: only where the process may.
    }
    int error = CopyContent(from.Get(), to.Get(), [] { return 0; });
    if (error == 0 && ::fchmod(to.Get(), old_.mode) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(to.Get()) != 0) {
        error = errno;
    }
    if (const int closed = to.Close(); error == 0) {
        error = closed;
    }
    if (error == 0) {
        copy = name;
    }
    return error;
}

FileWriteResult AtomicFileWriter::KeepBackup(const std::string& backup) {
    if (backup.empty() || backup.back() == '/') {
        return Fail(FileWriteStep::kBackup, EINVAL, backup);
    }
    if (const int injected = Step(FileWriteStep::kBackup); injected != 0) {
        return Fail(FileWriteStep::kBackup, injected, backup);
    }
    // The old file gets a second name, which then takes the backup's: at every moment the file
    // has its own name, and an older backup is replaced in one step. A file with other names
    // is copied instead, as its inode is about to get the new content; so is a file on a
    // file system without hard links.
    std::string second;
    if (old_.links == 1) {
        for (int tries = 0; tries < kMostNameTries && second.empty(); ++tries) {
            const std::string name = RandomName(directory_);
            if (::link(target_.c_str(), name.c_str()) == 0) {
                second = name;
            } else if (errno != EEXIST) {
                break;
            }
        }
    }
    if (second.empty()) {
        if (const int error = CopyToTemporary(target_, second); error != 0) {
            return Fail(FileWriteStep::kBackup, error, backup);
        }
    } else {
        strays_.push_back(second);
    }
    // An older backup gets a second name too, so that it can come back should the new content
    // then not take the file's name.
    struct stat older {};
    if (::lstat(backup.c_str(), &older) == 0 && S_ISREG(older.st_mode)) {
        for (int tries = 0; tries < kMostNameTries && olderBackup_.empty(); ++tries) {
            const std::string name = RandomName(directory_);
            if (::link(backup.c_str(), name.c_str()) == 0) {
                olderBackup_ = name;
                strays_.push_back(name);
            } else if (errno != EEXIST) {
                break;
            }
        }
    }
    if (::rename(second.c_str(), backup.c_str()) != 0) {
        return Fail(FileWriteStep::kBackup, errno, backup);
    }
    std::erase(strays_, second);
    backup_ = backup;
    return std::nullopt;
}

FileWriteResult AtomicFileWriter::ReplaceByRename() {
    if (const int injected = Step(FileWriteStep::kReplace); injected != 0) {
        return Fail(FileWriteStep::kReplace, injected, given_);
    }
    if (::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        return Fail(FileWriteStep::kReplace, errno, given_);
    }
    temporaryPath_.clear();
    return std::nullopt;
}

FileWriteResult AtomicFileWriter::ReplaceInPlace(int file, const std::string& oldContent) {
    const auto copyOver = [&](const std::string& source, off_t size,
                              const std::function<int()>& beforeBlock) {
        const Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
        if (from.Get() < 0) {
            return errno;
        }
        int error = CopyContent(from.Get(), file, beforeBlock);
        if (error == 0 && ::ftruncate(file, size) != 0) {
            error = errno;
        }
        if (error == 0 && ::fsync(file) != 0) {
            error = errno;
        }
        return error;
    };
    const int error = copyOver(temporaryPath_, written_, [this] { return Step(FileWriteStep::kReplace); });
    if (error != 0) {
        // The old content goes back; it fitted before, so it fits again.
        copyOver(oldContent, old_.size, [] { return 0; });
        return Fail(FileWriteStep::kReplace, error, given_);
    }
    return std::nullopt;
}

FileWriteResult AtomicFileWriter::SyncDirectory() {
    if (const int injected = Step(FileWriteStep::kSyncDirectory); injected != 0) {
        return FileWriteError{FileWriteStep::kSyncDirectory, injected, given_};
    }
    const Descriptor directory(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A file system that cannot sync a directory (EINVAL) keeps its names durable by itself.
    if (directory.Get() < 0 || (::fsync(directory.Get()) != 0 && errno != EINVAL)) {
        return FileWriteError{FileWriteStep::kSyncDirectory, errno, given_};
    }
    return std::nullopt;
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
    for (const std::string& stray : strays_) {
        ::unlink(stray.c_str());
    }
    strays_.clear();
}

FileWriteResult ReplaceFile(const std::string& path, std::string_view bytes,
                            const FileWriteOptions& options) {
    AtomicFileWriter writer(path, options);
    if (FileWriteResult problem = writer.Create()) {
        return problem;
    }
    writer.Write(bytes);
    return writer.Commit();
}

std::string BackupPath(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    // A UTF-8 character ends the name when a lead byte stands right before its continuation
    // bytes; any other byte is a character of its own.
    std::size_t start = path.size() - 1;
    while (start > 0 && path.size() - start < 4 &&
           (static_cast<unsigned char>(path[start]) & 0xC0U) == 0x80U) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(path[start]);
    const std::size_t length = path.size() - start;
    const bool wholeCharacter = (length == 2 && (lead & 0xE0U) == 0xC0U) ||
                                (length == 3 && (lead & 0xF0U) == 0xE0U) ||
                                (length == 4 && (lead & 0xF8U) == 0xF0U);
    return path.substr(0, wholeCharacter ? start : path.size() - 1);
}

bool SameFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace korvane
