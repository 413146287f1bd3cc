// Feeds arbitrary bytes from a receiver to the frame decoder, in chunks whose sizes the input
// chooses. It must never read or write out of bounds, must find the same frames however the
// stream is cut, and every packet it finds must come out of its own frame again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/gps/frame_decoder.h"
#include "fuzz_require.h"

namespace {

struct Found {
    korvane::FrameDecoder::Event event;
    korvane::GarminPacket packet;
    bool operator==(const Found& other) const {
        return event == other.event &&
               (event != korvane::FrameDecoder::Event::Packet || packet == other.packet);
    }
};

std::vector<Found> Decode(std::span<const std::uint8_t> stream, std::size_t firstChunk, std::size_t chunk) {
    korvane::FrameDecoder decoder;
    std::vector<Found> found;
    std::size_t start = 0;
    std::size_t size = firstChunk;
    while (start < stream.size()) {
        std::span<const std::uint8_t> piece = stream.subspan(start, std::min(size, stream.size() - start));
        start += piece.size();
        size = chunk;
        while (!piece.empty()) {
            const korvane::FrameDecoder::Result result = decoder.Feed(piece);
            Require(result.consumed <= piece.size());
            Require(result.event != korvane::FrameDecoder::Event::None || result.consumed == piece.size());
            // Every call takes a byte unless it reports a frame broken by the byte it stops at.
            Require(result.consumed > 0 || result.event == korvane::FrameDecoder::Event::Invalid);
            piece = piece.subspan(result.consumed);
            if (result.event != korvane::FrameDecoder::Event::None) {
                found.push_back({result.event, decoder.Packet()});
            }
        }
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t firstChunk = data[0] % 16 + 1;
    const std::size_t chunk = data[1] % 64 + 1;
    const std::span<const std::uint8_t> stream(data + 2, size - 2);
    const std::vector<Found> whole = Decode(stream, stream.size(), stream.size());
    Require(Decode(stream, firstChunk, chunk) == whole);
    Require(Decode(stream, 1, 1) == whole);
    for (const Found& found : whole) {
        if (found.event != korvane::FrameDecoder::Event::Packet) {
            continue;
        }
        const std::vector<std::uint8_t> frame = korvane::FramePacket(found.packet);
        const std::vector<Found> again = Decode(frame, frame.size(), frame.size());
        Require(again.size() == 1 && again[0] == found);
    }
    return 0;
}
