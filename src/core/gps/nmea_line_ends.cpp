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

} // namespace korvane
