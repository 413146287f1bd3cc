/*
 * Opens the selected port's NMEA source. A network address in place of a device path starts a
 * background NmeaSourceConnection. Any other device text opens the serial port and wraps it as an
 * NmeaSource, whose destruction closes it through CloseNmeaPort. Each outcome fills at most one
 * member of the result, and a failure fills neither.
 */
#include "core/gps/open_nmea_source.h"

#include "core/gps/nmea_source_address.h"

namespace korvane {

namespace {

// The NMEA port of a serial device, closed as the NMEA port is when the source goes.
class SerialNmeaSource final : public NmeaSource {
public:
    explicit SerialNmeaSource(std::unique_ptr<SerialPort> port) : port_(std::move(port)) {}
    ~SerialNmeaSource() override { CloseNmeaPort(port_); }
    SerialNmeaSource(const SerialNmeaSource&) = delete;
    SerialNmeaSource& operator=(const SerialNmeaSource&) = delete;

    std::ptrdiff_t Read(std::span<std::uint8_t> buffer) override { return port_->Read(buffer); }
    bool WaitReadable(int timeoutMs) override { return port_->WaitReadable(timeoutMs); }

private:
    std::unique_ptr<SerialPort> port_;
};

} // namespace

NmeaSourceOpening OpenNmeaSource(const SerialInterface& serial, SerialPortOpener& ports) {
    const std::string& device = serial.SelectedDevice();
    // Port index 0 never takes the network path, so its device text goes straight to OpenNmeaPort.
    if (serial.PortIndex != 0 && IsNetworkSource(device)) {
        const std::optional<NmeaSourceAddress> address = ParseNmeaSourceAddress(device);
        if (!address) {
            return {};
        }
        return {nullptr, std::make_unique<NmeaSourceConnection>(*address, kNmeaConnectTimeoutMs)};
    }
    PortOpenResult opened = OpenNmeaPort(serial, ports);
    if (!opened.port) {
        return {};
    }
    return {std::make_unique<SerialNmeaSource>(std::move(opened.port)), nullptr};
}

} // namespace korvane
