#pragma once

#include <cstdio>

#include "core/base/clock.h"
#include "core/gps/serial_port.h"

namespace korvane {

// A serial port that writes down every byte it moves: one line per read or write, the seconds
// since the trace began (to the millisecond), the direction ("->" to the receiver, "<-" from
// it) and the bytes in hex:
//
//     512.004 -> 10 FE 01 20 E1 10 03
//     530.121 <- 10 06 02 FE 00 FA 10 03
//
// The same lines serve as a script for a test port that plays a receiver back.
class TracingSerialPort final : public SerialPort {
public:
    // `out` stays the caller's; lines are flushed as they are written, so a trace is whole up
    // to a crash.
    TracingSerialPort(SerialPort& port, const Clock& clock, std::FILE* out);

    std::optional<SerialSettings> ReadSettings() override { return port_.ReadSettings(); }
    bool ApplySettings(const SerialSettings& settings) override { return port_.ApplySettings(settings); }
    std::ptrdiff_t Read(std::span<std::uint8_t> buffer) override;
    bool WaitReadable(int timeoutMs) override { return port_.WaitReadable(timeoutMs); }
    bool Write(std::span<const std::uint8_t> bytes) override;
    void Discard(SerialQueue queue) override { port_.Discard(queue); }
    int ClearErrors() override { return port_.ClearErrors(); }

private:
    void Trace(const char* direction, std::span<const std::uint8_t> bytes);

    SerialPort& port_;
    const Clock& clock_;
    std::FILE* out_;
    std::uint64_t start_;
};

} // namespace korvane
