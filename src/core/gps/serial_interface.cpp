/*
 * Opens, tests and stores the user's port choice. Both open functions go through OpenAt, which
 * rejects indices outside 1..kPortCount, opens the selected device, and forces 8 data bits, no
 * parity and 1 stop bit at the given baud rate while keeping the other settings read. TestPorts
 * probes COM1 and COM2, treating network sources as available, and moves the selection off a port
 * that is unavailable.
 */
#include "core/gps/serial_interface.h"

#include <cerrno>

namespace korvane {

namespace {

constexpr std::string_view kGarminModel = "GARMIN";
constexpr int kLinkBaudRate = 9600;
constexpr int kNmeaBaudRate = 4800;

PortOpenResult OpenAt(const SerialInterface& serial, SerialPortOpener& ports, int baudRate) {
    // Index 0 and out-of-range indices fail as Absent with ENODEV, and the opener is never called.
    if (serial.PortIndex < 1 || serial.PortIndex > kPortCount) {
        PortOpenResult none;
        none.failure = PortOpenFailure::Absent;
        none.error = ENODEV;
        return none;
    }
    PortOpenResult result = ports.Open(serial.SelectedDevice());
    if (!result.port) {
        return result;
    }
    // Settings that cannot be read start from the defaults.
    SerialSettings settings = result.port->ReadSettings().value_or(SerialSettings{});
    settings.baudRate = baudRate;
    settings.dataBits = 8;
    settings.parity = SerialParity::None;
    settings.stopBits = 1;
    // A refused setting takes its errno from ClearErrors, and destroying the port closes it.
    if (!result.port->ApplySettings(settings)) {
        result.error = result.port->ClearErrors();
        result.port.reset();
        result.failure = PortOpenFailure::NotSerial;
        return result;
    }
    // Errors are cleared before the port is handed over, so the first read starts clean.
    result.port->ClearErrors();
    return result;
}

void Close(std::unique_ptr<SerialPort>& port) {
    if (port) {
        port->ClearErrors();
        port.reset();
    }
}

} // namespace

const std::string& SerialInterface::DevicePath(int portIndex) const {
    static const std::string kNone;
    // Indices are 1-based; out of range, the result is a static empty string, so the reference
    // stays valid.
    return portIndex >= 1 && portIndex <= kPortCount ? portDevices[static_cast<std::size_t>(portIndex - 1)]
                                                     : kNone;
}

bool IsNetworkSource(const std::string& devicePath) {
    // Any path containing "://" counts, whatever its scheme.
    return devicePath.find("://") != std::string::npos;
}

void TestPorts(SerialInterface& serial, SerialPortOpener& ports) {
    for (int index = 1; index <= kTestedPortCount; ++index) {
        PortAvailability& port = serial.PortAvailable[static_cast<std::size_t>(index - 1)];
        const std::string& device = serial.DevicePath(index);
        if (IsNetworkSource(device)) {
            port = PortAvailability{true, PortOpenFailure::None, 0};
            continue;
        }
        // The opened port is destroyed at the end of the iteration, which closes it again.
        const PortOpenResult opened = ports.Open(device);
        port = PortAvailability{opened.port != nullptr, opened.failure, opened.error};
    }
    const auto available = [&serial](int index) {
        return serial.PortAvailable[static_cast<std::size_t>(index - 1)].available;
    };
    // Only an available COM1 or COM2 is kept; any other index is replaced, so 3 with only COM2
    // available becomes 2.
    if ((serial.PortIndex == 1 || serial.PortIndex == 2) && available(serial.PortIndex)) {
        return;
    }
    serial.PortIndex = available(1) ? 1 : (available(2) ? 2 : 0);
}

SerialInterface LoadInterfaceSettings(const SettingsFile& settings, SerialPortOpener& ports) {
    const InterfaceSettings stored = settings.LoadInterfaceSettings();
    SerialInterface serial;
    serial.PortIndex = stored.portIndex;
    serial.portDevices = stored.portDevices;
    TestPorts(serial, ports);
    // The model is fixed whatever the stored settings say.
    serial.DeviceModel = kGarminModel;
    return serial;
}

void SaveInterfaceSettings(const SettingsFile& settings, const SerialInterface& serial) {
    settings.SaveInterfaceSettings(
        InterfaceSettings{serial.PortIndex, serial.DeviceModel, serial.portDevices});
}

PortOpenResult OpenLinkPort(const SerialInterface& serial, SerialPortOpener& ports) {
    return OpenAt(serial, ports, kLinkBaudRate);
}

PortOpenResult OpenNmeaPort(const SerialInterface& serial, SerialPortOpener& ports) {
    return OpenAt(serial, ports, kNmeaBaudRate);
}

void CloseLinkPort(std::unique_ptr<SerialPort>& port) {
    Close(port);
}

void CloseNmeaPort(std::unique_ptr<SerialPort>& port) {
    Close(port);
}

} // namespace korvane
