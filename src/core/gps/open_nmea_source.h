#pragma once

#include <memory>

#include "core/gps/nmea_source.h"
#include "core/gps/nmea_source_connection.h"
#include "core/gps/serial_interface.h"

namespace korvane {

// How long the real-time plot waits for a network source to accept the connection.
inline constexpr int kNmeaConnectTimeoutMs = 3000;

// The source of the chosen port as opening it leaves it: a serial device at 4800 baud 8N1 is
// open (`source`) or not at once; a network source written in its place is still being
// connected to (`connection`), so that nobody waits for it. Neither when no port is chosen,
// the device cannot be opened or the address is malformed. Destroying the source closes the
// port.
struct NmeaSourceOpening {
    std::unique_ptr<NmeaSource> source;
    std::unique_ptr<NmeaSourceConnection> connection;
};

NmeaSourceOpening OpenNmeaSource(const SerialInterface& serial, SerialPortOpener& ports);

} // namespace korvane
