#pragma once

#include "core/gps/serial_port.h"

namespace korvane {

// Serial devices through termios. A device is opened without becoming the controlling
// terminal and without waiting for a carrier, put into raw mode (no echo, no line editing, no
// XON/XOFF, so every byte value passes) and held exclusively: TIOCEXCL keeps other opens out
// of the tty, and a non-blocking flock tells us when another program that locks its devices
// (gpsd, terminal programs) already has it. Reads never block; waits use poll().
class PosixSerialPortOpener final : public SerialPortOpener {
public:
    PortOpenResult Open(const std::string& devicePath) override;
};

// The opener of the machine's real devices, for whoever has no other one to pass.
SerialPortOpener& SystemSerialPorts();

} // namespace korvane
