#pragma once

#include <memory>

#include "core/gps/nmea_source.h"
#include "core/gps/serial_interface.h"

namespace korvane {

// How long the real-time plot waits for a network source to accept the connection.
inline constexpr int kNmeaConnectTimeoutMs = 3000;

// Opens the source of the chosen port for NMEA input: the serial device at 4800 baud 8N1, or
// the network source written in its place. Nothing when no port is chosen or it cannot be
// opened or reached. Destroying the source closes the port.
std::unique_ptr<NmeaSource> OpenNmeaSource(const SerialInterface& serial, SerialPortOpener& ports);

} // namespace korvane
