#include "core/gps/garmin_link.h"

namespace korvane {

LinkStatus GarminLink::SendPacket(const GarminPacket& packet) {
    // What still waits in the output queue is our last acknowledgement, which the receiver
    // needs: it is not discarded.
    return port_.Write(FramePacket(packet)) ? LinkStatus::Ok : LinkStatus::Io;
}

LinkStatus GarminLink::ReceivePacket(GarminPacket& packet) {
    port_.ClearErrors();
    const std::uint64_t deadline = clock_.TickMs() + kReceiveTimeoutMs;
    for (;;) {
        while (receivedStart_ < receivedEnd_) {
            const FrameDecoder::Result result = decoder_.Feed(std::span<const std::uint8_t>(
                received_.data() + receivedStart_, receivedEnd_ - receivedStart_));
            receivedStart_ += result.consumed;
            switch (result.event) {
            case FrameDecoder::Event::None:
                break;
            case FrameDecoder::Event::Packet:
                packet = decoder_.Packet();
                return LinkStatus::Ok;
            case FrameDecoder::Event::BadChecksum:
                return LinkStatus::Checksum;
            case FrameDecoder::Event::Invalid:
                return LinkStatus::Protocol;
            }
        }
        const std::uint64_t now = clock_.TickMs();
        if (now >= deadline) {
            // What came of a frame so far is no start for the answer to what is sent next.
            decoder_.Reset();
            return LinkStatus::Timeout;
        }
        if (!port_.WaitReadable(static_cast<int>(deadline - now))) {
            continue;
        }
        const std::ptrdiff_t count = port_.Read(received_);
        if (count < 0) {
            return LinkStatus::Io;
        }
        receivedStart_ = 0;
        receivedEnd_ = static_cast<std::size_t>(count);
        port_.ClearErrors();
    }
}

LinkStatus GarminLink::ReceiveAnswer(GarminPacket& packet) {
    LinkStatus status = LinkStatus::Ok;
    do {
        status = ReceivePacket(packet);
    } while (status == LinkStatus::Ok && packet.id == kPidProtocolArray);
    return status;
}

LinkStatus GarminLink::CheckLink() {
    LinkStatus status = SendPacket(GarminPacket(kPidProductRequest, {kProductRequestData}));
    GarminPacket reply;
    if (status == LinkStatus::Ok) {
        status = ReceiveAnswer(reply);
    }
    if (status == LinkStatus::Ok && (reply.id != kPidAck || reply.data[0] != kPidProductRequest)) {
        status = LinkStatus::Protocol;
    }
    if (status == LinkStatus::Ok) {
        status = ReceivePacket(reply);
    }
    if (status == LinkStatus::Ok && reply.id != kPidProductData) {
        status = LinkStatus::Protocol;
    }
    if (status != LinkStatus::Ok) {
        return status;
    }
    SendPacket(AckPacket(kPidProductData));
    WaitWithMessages(kPauseMs);
    return LinkStatus::Ok;
}

} // namespace korvane
