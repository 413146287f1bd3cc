#pragma once

#include <array>
#include <cstdint>

#include "core/base/clock.h"
#include "core/gps/frame_decoder.h"
#include "core/gps/garmin_packet.h"
#include "core/gps/serial_port.h"

namespace korvane {

// How a link or transfer step ended; the retry rules of the transfers read it.
enum class LinkStatus : std::uint8_t {
    Ok,
    Timeout,   // nothing, or no whole frame, came in time
    Checksum,  // a frame came with a wrong checksum
    Protocol,  // a broken frame, or a packet that is not the answer expected
    Cancelled, // the user gave up
    Io,        // the port failed
};

// The packet layer of the receiver link over an open port: frames out, packets in, each
// receive bounded by its deadline on the clock. Bytes that arrive after a packet are kept for
// the next receive.
class GarminLink {
public:
    // A receive gives up when no packet is complete this long after it began.
    static constexpr std::uint32_t kReceiveTimeoutMs = 864;
    // The pause after the link check, and before and after a transfer.
    static constexpr std::uint32_t kPauseMs = 500;

    GarminLink(SerialPort& port, const Clock& clock) : port_(port), clock_(clock) {}

    // Frames the packet and writes the frame.
    LinkStatus SendPacket(const GarminPacket& packet);
    // The next packet from the receiver. Port errors are cleared before and during the wait.
    LinkStatus ReceivePacket(GarminPacket& packet);
    // The receiver's answer to what was sent: the next packet, passing over the packets 253
    // (their list of protocols) that some receivers send before their acknowledgements.
    LinkStatus ReceiveAnswer(GarminPacket& packet);
    // The product request: the receiver must acknowledge it and send its product data, which
    // is acknowledged in turn; then a pause. Ok when both answers came.
    LinkStatus CheckLink();
    // A pause. The transfers run beside the interface, so the interface needs nothing from it.
    void WaitWithMessages(std::uint32_t ms) { clock_.Sleep(ms); }

private:
    SerialPort& port_;
    const Clock& clock_;
    FrameDecoder decoder_;
    std::array<std::uint8_t, 512> received_{};
    std::size_t receivedStart_ = 0;
    std::size_t receivedEnd_ = 0;
};

} // namespace korvane
