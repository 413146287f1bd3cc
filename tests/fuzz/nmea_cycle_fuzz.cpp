// Feeds arbitrary bytes to the NMEA read cycle in four ways: all waiting for it, waiting in
// chunks of varying size, arriving in one piece while it runs, and arriving in chunks while it
// runs. Besides not crashing, the cycle must handle at most five sentences, set no flag beyond
// those it knows, and come to the same values every way: the port's queue keeps what fits and
// drops the rest, however the bytes arrived, so chunks read as they arrive are compared up to
// what the queue holds. The line ends of a source, put right read by read in those chunks,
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

    constexpr std::uint64_t kBegin = 10;
    constexpr std::uint64_t kEnd =
        kBegin + korvane::NmeaReadCycle::kSyncWindowMs + korvane::NmeaReadCycle::kReadWindowMs;
    // The cycle over `arriving`, which arrives in pieces of `piece` bytes before it begins
    // (`waiting`) or while it runs.
    const auto cycleOver = [&](std::string_view arriving, std::size_t piece, bool waiting) {
        korvane::LiveNmea live;
        korvane::NmeaReadCycle cycle(live);
        bool ended = !waiting && cycle.Begin(kBegin);
        for (std::size_t at = 0; at < arriving.size() && !ended; at += piece) {
            ended = cycle.Feed(arriving.substr(at, piece), waiting ? 0 : kBegin);
        }
        if (waiting) {
            ended = cycle.Begin(kBegin);
        }
        if (!ended) {
            Require(cycle.Advance(kEnd));
        }
        Require(cycle.Handled() <= korvane::NmeaReadCycle::kSentenceLimit);
        Require((live.LiveFlags & ~kKnownFlags) == 0);
        return live;
    };

    const korvane::LiveNmea waited = cycleOver(bytes, bytes.size() + 1, true);
    Require(SameValues(waited, cycleOver(bytes, step, true)));
    Require(SameValues(waited, cycleOver(bytes, bytes.size() + 1, false)));
    Require(
        SameValues(waited, cycleOver(bytes.substr(0, korvane::NmeaReadCycle::kQueueCapacity), step, false)));
    // Beyond the queue's size, chunks read as they arrive go on where the others stopped.
    cycleOver(bytes, step, false);

    const std::string lines = EndedInCrLf(bytes, step);
    Require(lines == EndedInCrLf(bytes, bytes.size()));
    for (std::size_t at = 0; at < lines.size(); ++at) {
        Require(lines[at] != '\n' || (at > 0 && lines[at - 1] == '\r'));
    }
    return 0;
}
