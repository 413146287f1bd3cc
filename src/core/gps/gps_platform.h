#pragma once

#include <cstdio>

#include "core/base/clock.h"
#include "core/gps/serial_port.h"

namespace korvane {

// What the GPS features need from the machine: its serial devices and its clock. Tests pass
// their own (a pty pair behind the device path, a clock that skips the waits).
struct GpsPlatform {
    SerialPortOpener& ports;
    Clock& clock;
    // Where the bytes of every transfer are traced (TracingSerialPort); nothing when null.
    std::FILE* wireTrace = nullptr;
};

// The real serial devices and the system clock.
GpsPlatform SystemGpsPlatform();

} // namespace korvane
