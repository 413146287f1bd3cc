/*
 * Carries packets over the serial port. Each send frames one packet and writes it. Each receive
 * feeds buffered or newly read bytes through one FrameDecoder until a frame ends or the deadline
 * passes. Bytes left after a frame stay in received_ between receives, so the next packet may
 * already be waiting when it is asked for. Sends, and each pass of a receive, first ask the cancel
 * callback, so a stopped transfer ends with Cancelled; ReceiveAnswer and CheckLink are built on
 * these two steps.
 */
#include "core/gps/garmin_link.h"

#include <algorithm>

namespace korvane {

// With a callback, the pause runs in slices of at most kCancelCheckMs and asks before each slice.
// For example, 500 ms is five 100 ms sleeps, and a cancel is seen within one slice.
void PauseUnlessCancelled(const Clock& clock, std::uint32_t ms, const CancelRequest& cancelled) {
    if (!cancelled) {
        clock.Sleep(ms);
        return;
    }
    for (std::uint32_t left = ms; left > 0 && !cancelled();) {
        const std::uint32_t slice = std::min(left, kCancelCheckMs);
        clock.Sleep(slice);
        left -= slice;
    }
}

LinkStatus GarminLink::SendPacket(const GarminPacket& packet) {
    if (Cancelled()) {
        return LinkStatus::Cancelled;
    }
    // What still waits in the output queue is our last acknowledgement, which the receiver
    // needs: it is not discarded.
    return port_.Write(FramePacket(packet)) ? LinkStatus::Ok : LinkStatus::Io;
}

LinkStatus GarminLink::ReceivePacket(GarminPacket& packet) {
    port_.ClearErrors();
    const std::uint64_t deadline = clock_.TickMs() + kReceiveTimeoutMs;
    for (;;) {
        if (Cancelled()) {
            return LinkStatus::Cancelled;
        }
        // Drains what is buffered before reading more, so received_ is only overwritten once every
        // byte in it has been fed. A frame that ends returns at once and leaves the bytes after it
        // for the next receive.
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
        // The deadline is fixed when the receive starts, and arriving bytes do not move it. A
        // trickle of bytes that never completes a frame still ends in Timeout after 864 ms.
        if (now >= deadline) {
            // What came of a frame so far is no start for the answer to what is sent next.
            decoder_.Reset();
            return LinkStatus::Timeout;
        }
        // A wait the user can cancel looks again every so often.
        const std::uint64_t wait =
            cancelled_ ? std::min<std::uint64_t>(deadline - now, kCancelCheckMs) : deadline - now;
        if (!port_.WaitReadable(static_cast<int>(wait))) {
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
    for (int passedOver = 0;; ++passedOver) {
        const LinkStatus status = ReceivePacket(packet);
        if (status != LinkStatus::Ok || packet.id != kPidProtocolArray) {
            return status;
        }
        if (passedOver == kMostProtocolArrays) {
            return LinkStatus::Protocol;
        }
    }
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
        // A plain receive here, so a packet 253 after the acknowledgement is a Protocol failure.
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
    return Cancelled() ? LinkStatus::Cancelled : LinkStatus::Ok;
}

} // namespace korvane
