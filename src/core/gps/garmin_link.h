#pragma once

#include <array>
#include <cstdint>
#include <functional>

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

// Asked while a transfer waits: true once the user wants it to stop. It may be asked from any
// thread; an empty one never says so.
using CancelRequest = std::function<bool()>;

// How often a wait that the user can cancel looks whether they have.
inline constexpr std::uint32_t kCancelCheckMs = 100;

// Lets `ms` milliseconds pass on the clock, or less once `cancelled` says so.
void PauseUnlessCancelled(const Clock& clock, std::uint32_t ms, const CancelRequest& cancelled);

// The packet layer of the receiver link over an open port: frames out, packets in, each
// receive bounded by its deadline on the clock. Bytes that arrive after a packet are kept for
// the next receive. Once the user cancels, nothing more is sent and every wait ends within
// kCancelCheckMs with the status Cancelled.
class GarminLink {
public:
    // A receive gives up when no packet is complete this long after it began.
    static constexpr std::uint32_t kReceiveTimeoutMs = 864;
    // The pause after the link check, and before and after a transfer.
    static constexpr std::uint32_t kPauseMs = 500;
    // The most packets 253 passed over before an answer: a receiver sends its list once or
    // twice, one that sends nothing else answers nothing.
    static constexpr int kMostProtocolArrays = 4;

    GarminLink(SerialPort& port, const Clock& clock, CancelRequest cancelled = {})
        : port_(port), clock_(clock), cancelled_(std::move(cancelled)) {}

    // Frames the packet and writes the frame.
    LinkStatus SendPacket(const GarminPacket& packet);
    // The next packet from the receiver. Port errors are cleared before and during the wait.
    LinkStatus ReceivePacket(GarminPacket& packet);
    // The receiver's answer to what was sent: the next packet, passing over up to
    // kMostProtocolArrays packets 253 (their list of protocols) that some receivers send before
    // their acknowledgements. More of them are a Protocol failure.
    LinkStatus ReceiveAnswer(GarminPacket& packet);
    // The product request: the receiver must acknowledge it and send its product data, which
    // is acknowledged in turn; then a pause. Ok when both answers came.
    LinkStatus CheckLink();
    // A pause. The transfers run beside the interface, so the interface needs nothing from it.
    void WaitWithMessages(std::uint32_t ms) { PauseUnlessCancelled(clock_, ms, cancelled_); }

private:
    bool Cancelled() const { return cancelled_ && cancelled_(); }

    SerialPort& port_;
    const Clock& clock_;
    CancelRequest cancelled_;
    FrameDecoder decoder_;
    std::array<std::uint8_t, 512> received_{};
    std::size_t receivedStart_ = 0;
    std::size_t receivedEnd_ = 0;
};

} // namespace korvane
