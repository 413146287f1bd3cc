#include "core/files/text_line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvane {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::size_t kKeptLength = TextLineReader::kMaxLineLength + 1;

} // namespace

TextLineReader::TextLineReader() : block_(std::make_unique<char[]>(kBlockSize)) {
    pending_.reserve(kKeptLength);
}

TextLineReader::~TextLineReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int TextLineReader::Open(const std::string& path) {
    // Non-blocking, so that opening a named pipe does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
        ::close(fd);
        return error;
    }
    fd_ = fd;
    fileSize_ = info.st_size;
    return 0;
}

bool TextLineReader::FillBlock() {
    while (true) {
        const ssize_t count = ::read(fd_, block_.get(), kBlockSize);
        if (count >= 0) {
            blockStart_ = 0;
            blockEnd_ = static_cast<std::size_t>(count);
            return count > 0;
        }
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

// A line is handed out without a CR before its LF and cut to 255 characters. The CR is only
// taken off when it really ended the line, not when it is a character of a cut-off rest.
std::string_view TextLineReader::FinishLine(std::string_view text, bool cut) {
    if (!cut && !text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    return text.substr(0, kMaxLineLength);
}

bool TextLineReader::NextLine(std::string_view& line) {
    if (fd_ < 0 || error_ != 0) {
        return false;
    }
    pending_.clear();
    bool started = false;
    bool cut = false;
    while (true) {
        if (blockStart_ == blockEnd_ && !FillBlock()) {
            if (error_ != 0 || !started) {
                return false;
            }
            line = FinishLine(pending_, cut); // the last line has no line end
            return true;
        }
        const char* begin = block_.get() + blockStart_;
        const std::size_t available = blockEnd_ - blockStart_;
        const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', available));
        const std::size_t length =
            lineFeed != nullptr ? static_cast<std::size_t>(lineFeed - begin) : available;
        const std::size_t taken = lineFeed != nullptr ? length + 1 : length;
        blockStart_ += taken;
        consumed_ += static_cast<std::int64_t>(taken);
        if (!started && lineFeed != nullptr) {
            line = FinishLine({begin, length}, false); // the whole line lies in the block
            return true;
        }
        started = true;
        const std::size_t room = kKeptLength - pending_.size();
        pending_.append(begin, length < room ? length : room);
        cut = cut || length > room;
        if (lineFeed != nullptr) {
            line = FinishLine(pending_, cut);
            return true;
        }
    }
}

} // namespace korvane
