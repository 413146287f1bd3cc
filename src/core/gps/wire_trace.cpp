/*
 * Wraps a serial port and writes each read and write as one timestamped hex line to a stdio
 * stream, passing data and results through unchanged. Time is counted from construction.
 */
#include "core/gps/wire_trace.h"

#include <string>

namespace korvane {

TracingSerialPort::TracingSerialPort(SerialPort& port, const Clock& clock, std::FILE* out)
    : port_(port), clock_(clock), out_(out), start_(clock.TickMs()) {}

std::ptrdiff_t TracingSerialPort::Read(std::span<std::uint8_t> buffer) {
    const std::ptrdiff_t count = port_.Read(buffer);
    // A read of zero bytes or an error writes no line.
    if (count > 0) {
        Trace("<-", buffer.first(static_cast<std::size_t>(count)));
    }
    return count;
}

bool TracingSerialPort::Write(std::span<const std::uint8_t> bytes) {
    // The line is written before the write, so an attempt that fails is still in the trace.
    Trace("->", bytes);
    return port_.Write(bytes);
}

void TracingSerialPort::Trace(const char* direction, std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::uint64_t elapsed = clock_.TickMs() - start_;
    char time[32];
    // With 512004 ms elapsed, this gives "512.004 ->".
    std::snprintf(time, sizeof time, "%llu.%03u %s", static_cast<unsigned long long>(elapsed / 1000),
                  static_cast<unsigned>(elapsed % 1000), direction);
    std::string line = time;
    for (const std::uint8_t byte : bytes) {
        line += ' ';
        // High nibble first, so the byte 0xFE appears as "FE".
        line += kHex[byte >> 4];
        line += kHex[byte & 0x0F];
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
}

} // namespace korvane
