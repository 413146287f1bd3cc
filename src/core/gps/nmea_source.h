#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvane {

// Where the real-time plot's NMEA bytes come from while it runs: the serial port of a
// receiver, a gpsd daemon, or a plain TCP stream. Closing is destroying it. Only one thread
// reads from it at a time.
class NmeaSource {
public:
    virtual ~NmeaSource() = default;

    // Up to buffer.size() received bytes, without waiting: how many were read, 0 when nothing
    // has arrived, -1 when the source has ended (unplugged, hung up, connection dropped).
    virtual std::ptrdiff_t Read(std::span<std::uint8_t> buffer) = 0;
    // Waits at most `timeoutMs` milliseconds for bytes: false when none came in that time. An
    // ended source answers true at once, so the next Read tells.
    virtual bool WaitReadable(int timeoutMs) = 0;
};

} // namespace korvane
