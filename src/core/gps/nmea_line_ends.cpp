#include "core/gps/nmea_line_ends.h"

#include <cassert>

namespace korvane {

std::size_t EndLinesWithCrLf(std::span<std::uint8_t> bytes, std::size_t count, std::uint8_t& previous) {
    if (count == 0) {
        return 0;
    }
    const std::uint8_t first = previous; // the byte before bytes[0]
    std::size_t bareLineFeeds = 0;
    std::uint8_t before = first;
    for (std::size_t index = 0; index < count; ++index) {
        bareLineFeeds += bytes[index] == '\n' && before != '\r' ? 1 : 0;
        before = bytes[index];
    }
    previous = bytes[count - 1];
    const std::size_t total = count + bareLineFeeds;
    assert(total <= bytes.size());
    // From the back, so that nothing is overwritten before it has moved.
    std::size_t to = total;
    for (std::size_t from = count; from-- > 0;) {
        const std::uint8_t byte = bytes[from];
        bytes[--to] = byte;
        const std::uint8_t earlier = from > 0 ? bytes[from - 1] : first;
        if (byte == '\n' && earlier != '\r') {
            bytes[--to] = '\r';
        }
    }
    return total;
}

namespace {

class CrLfNmeaSource final : public NmeaSource {
public:
    explicit CrLfNmeaSource(std::unique_ptr<NmeaSource> source) : source_(std::move(source)) {}

    std::ptrdiff_t Read(std::span<std::uint8_t> buffer) override {
        // Half the buffer leaves room for a CR before every LF.
        const std::ptrdiff_t count = source_->Read(buffer.first(buffer.size() / 2));
        if (count <= 0) {
            return count;
        }
        return static_cast<std::ptrdiff_t>(
            EndLinesWithCrLf(buffer, static_cast<std::size_t>(count), lastByte_));
    }
    bool WaitReadable(int timeoutMs) override { return source_->WaitReadable(timeoutMs); }

private:
    std::unique_ptr<NmeaSource> source_;
    std::uint8_t lastByte_ = 0; // the last byte read, for a line end split between reads
};

} // namespace

std::unique_ptr<NmeaSource> WithLinesEndingInCrLf(std::unique_ptr<NmeaSource> source) {
    return std::make_unique<CrLfNmeaSource>(std::move(source));
}

} // namespace korvane
