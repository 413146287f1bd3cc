// Feeds arbitrary bytes to the NMEA read cycle, once as bytes that waited for it and once in
// chunks of varying size while it runs. Besides not crashing, the cycle must handle at most five
// sentences, set no flag beyond those it knows, and come to the same values however the
// bytes were cut. The line ends of a network source, put right read by read in those chunks,
// must come out as when put right at once, with no LF left without its CR.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/gps/nmea_line_ends.h"

#include "core/gps/nmea_read_cycle.h"
#include "fuzz_require.h"

namespace {

constexpr std::uint16_t kKnownFlags = 0x000F | 0x0070 | 0x0200 | 0x0400 | 0x1000 | 0x4000;

std::string EndedInCrLf(std::string_view bytes, std::size_t step) {
    std::string out;
    std::uint8_t previous = 0;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        const std::string_view piece = bytes.substr(at, step);
        std::vector<std::uint8_t> buffer(piece.begin(), piece.end());
        buffer.resize(2 * piece.size());
        const std::size_t count = korvane::EndLinesWithCrLf(buffer, piece.size(), previous);
        out.append(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return out;
}

bool SameValues(const korvane::LiveNmea& a, const korvane::LiveNmea& b) {
    return a.LiveLat == b.LiveLat && a.LiveLon == b.LiveLon && a.LiveSpeed == b.LiveSpeed &&
           a.LiveCourse == b.LiveCourse && a.LiveAlt == b.LiveAlt && a.LiveEpe == b.LiveEpe &&
           a.LiveFlags == b.LiveFlags && a.GgaHold == b.GgaHold && a.LastGgaFlags == b.LastGgaFlags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t step = data[0] % 17 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    korvane::LiveNmea waited;
    korvane::NmeaReadCycle whole(waited);
    whole.Feed(bytes, 0);
    if (!whole.Begin(10)) {
        Require(whole.Advance(10 + 864 + 432));
    }

    korvane::LiveNmea fed;
    korvane::NmeaReadCycle chunked(fed);
    bool ended = chunked.Begin(10);
    for (std::size_t at = 0; at < bytes.size() && !ended; at += step) {
        ended = chunked.Feed(bytes.substr(at, step), 10);
    }
    if (!ended) {
        Require(chunked.Advance(10 + 864 + 432));
    }

    Require(whole.Handled() <= korvane::NmeaReadCycle::kSentenceLimit);
    Require((waited.LiveFlags & ~kKnownFlags) == 0);
    Require(SameValues(waited, fed));

    const std::string lines = EndedInCrLf(bytes, step);
    Require(lines == EndedInCrLf(bytes, bytes.size()));
    for (std::size_t at = 0; at < lines.size(); ++at) {
        Require(lines[at] != '\n' || (at > 0 && lines[at - 1] == '\r'));
    }
    return 0;
}
