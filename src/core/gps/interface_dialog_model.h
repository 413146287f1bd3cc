#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/gps/serial_interface.h"

namespace korvane {

// The rules of the interface dialog "Interface" (TBtnCommPort): which port the receiver is on,
// the device behind each port name and whether it can be opened, and the receiver model. The
// dialog works on a copy of the interface, so Cancel leaves it as it was.
class InterfaceDialogModel {
public:
    static constexpr std::string_view kCaption = "Interface";
    static constexpr std::string_view kPortGroup = "Port:";
    static constexpr std::string_view kModelLabel = "Modell:";
    static constexpr std::string_view kDeviceLabel = "Gerät:";
    static constexpr int kHelpContext = 404;

    InterfaceDialogModel(const SerialInterface& serial, SerialPortOpener& ports)
        : serial_(serial), ports_(ports) {}

    // Opening: the availability test of COM1 and COM2, which enables their buttons and may move
    // the choice to the port that is available; COM3 and COM4 are tried too, only to tell
    // whether their devices open.
    void Activate();

    // The device behind a port name (1-4) changed: that port is tested again, and a chosen port
    // whose device no longer opens is not chosen any more.
    void SetDevicePath(int portIndex, std::string path);
    // A click on the button of COM1 or COM2; nothing when it is disabled.
    void Choose(int portIndex);

    bool PortEnabled(int portIndex) const;
    bool PortChecked(int portIndex) const { return chosen_ == portIndex; }
    const std::string& DevicePath(int portIndex) const { return serial_.DevicePath(portIndex); }
    // "verfügbar", "belegt (…)", "keine Berechtigung (…)", "nicht vorhanden", …
    std::string StatusText(int portIndex) const;
    // The lines of the model list.
    static constexpr std::array<std::string_view, 1> kModels = {"GARMIN"};

    // OK: the chosen port (none when no button is checked) and the devices are taken.
    void Ok();
    void Cancel() { result_ = false; }
    bool Result() const { return result_; }
    // After OK: the interface as the dialog leaves it.
    const SerialInterface& Interface() const { return serial_; }

private:
    void Test(int portIndex);

    SerialInterface serial_;
    SerialPortOpener& ports_;
    std::array<PortAvailability, kPortCount> status_{};
    int chosen_ = 0;
    bool result_ = false;
};

} // namespace korvane
