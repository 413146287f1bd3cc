#include "core/gps/frame_decoder.h"

namespace korvane {

FrameDecoder::Result FrameDecoder::Feed(std::span<const std::uint8_t> bytes) {
    std::size_t index = 0;
    while (index < bytes.size()) {
        const std::uint8_t byte = bytes[index];
        Event event = Event::None;
        switch (state_) {
        case State::Hunt:
            if (byte == kDle) {
                state_ = State::Start;
            }
            break;
        case State::Start:
            if (byte == kEtx) {
                // The end of a frame whose start we did not see; the next DLE starts one.
                state_ = State::Hunt;
            } else if (byte != kDle) {
                count_ = 0;
                state_ = State::Body;
                event = Store(byte);
            }
            break;
        case State::Body:
            if (byte == kDle) {
                state_ = State::Escape;
            } else {
                event = Store(byte);
            }
            break;
        case State::Escape:
            if (byte == kDle) {
                state_ = State::Body;
                event = Store(byte);
            } else if (byte == kEtx) {
                event = EndOfFrame();
            } else {
                // A lone DLE: the frame is broken, and the DLE may well start the next one. The
                // byte after it is left for that frame.
                state_ = State::Start;
                return {Event::Invalid, index};
            }
            break;
        }
        ++index;
        if (event != Event::None) {
            return {event, index};
        }
    }
    return {Event::None, index};
}

FrameDecoder::Event FrameDecoder::Store(std::uint8_t byte) {
    // The size byte tells the frame's length: id, size, data, checksum.
    const std::size_t length = count_ >= 2 ? frame_[1] + std::size_t{3} : kLongestFrame;
    if (count_ >= length) {
        state_ = State::Hunt;
        return Event::Invalid;
    }
    frame_[count_++] = byte;
    return Event::None;
}

FrameDecoder::Event FrameDecoder::EndOfFrame() {
    state_ = State::Hunt;
    if (count_ < 3 || count_ != frame_[1] + std::size_t{3}) {
        return Event::Invalid;
    }
    packet_ = GarminPacket(frame_[0], std::span<const std::uint8_t>(frame_.data() + 2, frame_[1]));
    return frame_[count_ - 1] == PacketChecksum(packet_) ? Event::Packet : Event::BadChecksum;
}

} // namespace korvane
