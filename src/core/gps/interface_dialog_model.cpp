/*
 * Keeps the interface dialog's working copy of the serial interface and the tested state of each
 * port. Activate calls TestPorts, takes the COM1 and COM2 status from the availability the
 * interface then holds, and opens the other ports itself. SetDevicePath and Choose then change
 * only the copy and the dialog's status. Ok writes the choice and the tested ports' availability
 * into that copy, which Interface returns.
 */
#include "core/gps/interface_dialog_model.h"

namespace korvane {

void InterfaceDialogModel::Activate() {
    TestPorts(serial_, ports_);
    for (int index = 1; index <= kPortCount; ++index) {
        if (index <= kTestedPortCount) {
            status_[static_cast<std::size_t>(index - 1)] =
                serial_.PortAvailable[static_cast<std::size_t>(index - 1)];
        } else {
            Test(index);
        }
    }
    // A stored index beyond the tested ports, e.g. 3, leaves no button checked (0).
    chosen_ = serial_.PortIndex <= kTestedPortCount ? serial_.PortIndex : 0;
    result_ = false;
}

void InterfaceDialogModel::Test(int portIndex) {
    PortAvailability& status = status_[static_cast<std::size_t>(portIndex - 1)];
    const std::string& device = DevicePath(portIndex);
    // Network sources are not opened: they count as available with no failure.
    if (IsNetworkSource(device)) {
        status = PortAvailability{true, PortOpenFailure::None, 0};
        return;
    }
    // The port counts as available exactly when one came back; the failure kind and error code are
    // kept for StatusText.
    const PortOpenResult opened = ports_.Open(device);
    status = PortAvailability{opened.port != nullptr, opened.failure, opened.error};
}

void InterfaceDialogModel::SetDevicePath(int portIndex, std::string path) {
    // Out-of-range indices and an unchanged path are ignored, so re-entering the same device does
    // not test it again.
    if (portIndex < 1 || portIndex > kPortCount || path == DevicePath(portIndex)) {
        return;
    }
    serial_.portDevices[static_cast<std::size_t>(portIndex - 1)] = std::move(path);
    Test(portIndex);
    // Only COM1 and COM2 can ever be chosen, so a changed COM3 or COM4 never clears the choice.
    if (chosen_ == portIndex && !PortEnabled(portIndex)) {
        chosen_ = 0;
    }
}

void InterfaceDialogModel::Choose(int portIndex) {
    if (PortEnabled(portIndex)) {
        chosen_ = portIndex;
    }
}

// Ports beyond kTestedPortCount have no buttons and are never enabled, however their devices open.
bool InterfaceDialogModel::PortEnabled(int portIndex) const {
    return portIndex >= 1 && portIndex <= kTestedPortCount &&
           status_[static_cast<std::size_t>(portIndex - 1)].available;
}

std::string InterfaceDialogModel::StatusText(int portIndex) const {
    if (portIndex < 1 || portIndex > kPortCount) {
        return {};
    }
    const PortAvailability& status = status_[static_cast<std::size_t>(portIndex - 1)];
    // An available network source gets its own text, since it was never opened.
    if (status.available && IsNetworkSource(DevicePath(portIndex))) {
        return "Netzwerkquelle (nur NMEA)";
    }
    // An available port is described as having no failure.
    return PortOpenFailureText(status.available ? PortOpenFailure::None : status.failure, status.error);
}

void InterfaceDialogModel::Ok() {
    // Only the tested ports' availability is written back; the device paths already live in
    // serial_.
    serial_.PortIndex = chosen_;
    for (int index = 1; index <= kTestedPortCount; ++index) {
        serial_.PortAvailable[static_cast<std::size_t>(index - 1)] =
            status_[static_cast<std::size_t>(index - 1)];
    }
    result_ = true;
}

} // namespace korvane
