#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/gps/garmin_packet.h"

namespace korvane {

// Finds packets in the byte stream of a receiver. It is fed chunks of any size, as they come
// from the port, and keeps its state between them, so a frame may arrive in as many pieces as
// it likes. Bytes before a frame's start DLE are skipped, and so are DLEs before its id; a
// doubled DLE inside the frame stands for one. A frame ends at DLE ETX; it is a packet when it
// holds exactly id, size, `size` data bytes and the checksum, and the checksum is right.
// A frame that grows beyond the longest packet, or a lone DLE inside it, makes it invalid.
class FrameDecoder {
public:
    enum class Event : std::uint8_t {
        None,        // every byte was taken and no frame has ended
        Packet,      // a packet is complete (Packet())
        BadChecksum, // a frame of the right length ended, with a wrong checksum
        Invalid,     // a frame too long, too short or broken by a lone DLE
    };
    struct Result {
        Event event = Event::None;
        std::size_t consumed = 0; // bytes taken from the chunk; the rest belongs to what follows
    };

    // Takes bytes until a frame ends (good or bad) or the chunk is used up.
    Result Feed(std::span<const std::uint8_t> bytes);
    // The packet of the last Event::Packet.
    const GarminPacket& Packet() const { return packet_; }
    // Forgets a frame begun, and waits for the next start.
    void Reset() { state_ = State::Hunt; }

private:
    enum class State : std::uint8_t { Hunt, Start, Body, Escape };
    // id, size, 255 data bytes, checksum.
    static constexpr std::size_t kLongestFrame = 258;

    // Stores one byte of the frame; an event when the frame can no longer be a packet.
    Event Store(std::uint8_t byte);
    Event EndOfFrame();

    State state_ = State::Hunt;
    std::array<std::uint8_t, kLongestFrame> frame_{};
    std::size_t count_ = 0;
    GarminPacket packet_;
};

} // namespace korvane
