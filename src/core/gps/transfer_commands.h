#pragma once

#include <string>

#include "core/base/command_registry.h"
#include "core/gps/gps_dialogs.h"
#include "core/gps/gps_platform.h"
#include "core/gps/serial_interface.h"
#include "core/gps/transfer_kind.h"

namespace korvane {

// The commands of the GPS link: downloads 121-123, uploads 124-126 and the interface dialog
// 403. They work on the main window's interface and start their file dialogs in its map
// directory (the home directory while that names no directory).
class TransferCommands {
public:
    TransferCommands(SerialInterface& serial, const std::string& mapDirectory, GpsDialogs& dialogs,
                     GpsPlatform platform)
        : serial_(serial), mapDirectory_(mapDirectory), dialogs_(dialogs), platform_(platform) {}

    void RegisterCommands(CommandRegistry& registry);

    // Without a port (or with a network source in place of a device), message 259. Otherwise a
    // save dialog until a name with the kind's extension is chosen or the dialog is cancelled,
    // message 250, and the transfer window.
    void DownloadCommand(TransferKind kind);
    // Without a port, message 259. Otherwise an open dialog; a file of the kind's extension is
    // sent after message 250, any other gets message 260.
    void UploadCommand(TransferKind kind);
    // The interface dialog; OK takes the chosen port and the devices.
    void ShowInterfaceDialog();

private:
    bool PortUsable();
    FileDialogRequest FileRequest(TransferKind kind, TransferDirection direction) const;
    void RunTransferWindow(const std::string& path, TransferKind kind, TransferDirection direction);

    SerialInterface& serial_;
    const std::string& mapDirectory_;
    GpsDialogs& dialogs_;
    GpsPlatform platform_;
};

} // namespace korvane
