#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/gps/serial_port.h"

namespace korvane::testing {

// A serial port in memory that takes what is written and has nothing to read.
class SilentSerialPort final : public SerialPort {
public:
    std::optional<SerialSettings> ReadSettings() override { return settings_; }
    bool ApplySettings(const SerialSettings& settings) override {
        settings_ = settings;
        return true;
    }
    std::ptrdiff_t Read(std::span<std::uint8_t>) override { return 0; }
    bool WaitReadable(int) override { return false; }
    bool Write(std::span<const std::uint8_t>) override { return true; }
    void Discard(SerialQueue) override {}
    int ClearErrors() override { return 0; }

private:
    SerialSettings settings_{19200, 7, SerialParity::Even, 2};
};

// Devices whose open the test decides: a device not named fails as absent. Every open is
// written down.
class ScriptedSerialPorts final : public SerialPortOpener {
public:
    ScriptedSerialPorts& Available(const std::string& path) { return Fails(path, PortOpenFailure::None); }
    ScriptedSerialPorts& Fails(const std::string& path, PortOpenFailure failure) {
        devices_[path] = failure;
        return *this;
    }

    PortOpenResult Open(const std::string& devicePath) override {
        opened.push_back(devicePath);
        PortOpenResult result;
        const auto device = devices_.find(devicePath);
        result.failure = device == devices_.end() ? PortOpenFailure::Absent : device->second;
        if (result.failure == PortOpenFailure::None) {
            result.port = std::make_unique<SilentSerialPort>();
        }
        return result;
    }

    std::vector<std::string> opened;

private:
    std::map<std::string, PortOpenFailure> devices_;
};

} // namespace korvane::testing
