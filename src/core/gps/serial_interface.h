#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/gps/serial_port.h"
#include "core/settings/port_names.h"
#include "core/settings/settings_file.h"

namespace korvane {

// The ports the availability test opens: COM1 and COM2. COM3 and COM4 are never tested.
inline constexpr int kTestedPortCount = 2;

// What the availability test found out about one port.
struct PortAvailability {
    bool available = false;
    PortOpenFailure failure = PortOpenFailure::Absent;
    int error = 0;
};

// The serial interface as the user chose it: the port by name, the receiver model and the
// device behind each port name, and what the last availability test found.
struct SerialInterface {
    int PortIndex = 0; // 0 none, 1-4 COM1-COM4
    std::string DeviceModel = "GARMIN";
    std::array<std::string, kPortCount> portDevices = InterfaceSettings{}.portDevices;
    std::array<PortAvailability, kTestedPortCount> PortAvailable;

    // The device path behind a port index; empty for 0.
    const std::string& DevicePath(int portIndex) const;
    const std::string& SelectedDevice() const { return DevicePath(PortIndex); }
};

// A network source ("gpsd://host:port", "tcp://host:port") in place of a device: it feeds the
// NMEA input only, never a transfer.
bool IsNetworkSource(const std::string& devicePath);

// Opens the device of each tested port and closes it at once. A port whose flag stays set
// keeps PortIndex; otherwise PortIndex moves to the first available of COM1 and COM2, or to
// none. A network source counts as available: there is no device to open, and the NMEA input
// finds out when it connects.
void TestPorts(SerialInterface& serial, SerialPortOpener& ports);

// At start-up: the stored port and devices, the availability test, and "GARMIN" as model,
// whatever the file says.
SerialInterface LoadInterfaceSettings(const SettingsFile& settings, SerialPortOpener& ports);
// At shutdown: the port name (empty for none), the model and the devices.
void SaveInterfaceSettings(const SettingsFile& settings, const SerialInterface& serial);

// The port of the receiver link, 9600 baud 8N1, or the port of the NMEA input, 4800 baud
// 8N1. A failed open leaves `port` empty and says why; so does a port that refuses its
// settings, which is closed again.
PortOpenResult OpenLinkPort(const SerialInterface& serial, SerialPortOpener& ports);
PortOpenResult OpenNmeaPort(const SerialInterface& serial, SerialPortOpener& ports);
// Clears the port's errors and closes it; nothing when it is not open.
void CloseLinkPort(std::unique_ptr<SerialPort>& port);
void CloseNmeaPort(std::unique_ptr<SerialPort>& port);

} // namespace korvane
