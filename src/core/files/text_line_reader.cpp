#include "core/files/text_line_reader.h"

#include <cstring>

namespace korvane {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::size_t kKeptLength = TextLineReader::kMaxLineLength + 1;

} // namespace

TextLineReader::TextLineReader() : block_(std::make_unique<char[]>(kBlockSize)) {
    pending_.reserve(kKeptLength);
}

TextLineReader::~TextLineReader() = default;

int TextLineReader::Open(const std::string& path) {
    const int error = file_.Open(path);
    opened_ = error == 0;
    return error;
}

bool TextLineReader::FillBlock() {
    blockStart_ = 0;
    blockEnd_ = file_.Read(block_.get(), kBlockSize);
    return blockEnd_ > 0;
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
    if (!opened_ || file_.Error() != 0) {
        return false;
    }
    pending_.clear();
    bool started = false;
    bool cut = false;
    while (true) {
        if (blockStart_ == blockEnd_ && !FillBlock()) {
            if (file_.Error() != 0 || !started) {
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
