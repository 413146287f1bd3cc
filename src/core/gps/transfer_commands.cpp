/*
 * Connects the GPS menu commands to transfers. Each download or upload command first checks that a
 * serial device is selected, then asks for a file through the dialog port. It announces the port
 * in a message and runs the transfer in a progress window off the interface thread. Downloads
 * reopen the save dialog until the name carries the kind's extension, while uploads turn away a
 * wrong extension with a message. The interface dialog works through its model and writes the
 * chosen settings into the shared interface only when the model reports a result.
 */
#include "core/gps/transfer_commands.h"

#include <optional>

#include "core/base/command_numbers.h"
#include "core/base/path_parts.h"
#include "core/gps/interface_dialog_model.h"
#include "core/gps/transfer_run.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

namespace {

// The kind's facts hold the extension without its dot, so the dot is put in front; a route, for
// example, is checked against ".RTE".
bool HasKindExtension(const std::string& path, TransferKind kind) {
    std::string extension(1, '.');
    extension += FactsOfKind(kind).extension;
    return HasExtension(path, extension);
}

} // namespace

// Every handler captures this, so the registry must not run them once this object is gone.
void TransferCommands::RegisterCommands(CommandRegistry& registry) {
    registry.On(kCmdDownloadTrack, [this] { DownloadCommand(TransferKind::Track); });
    registry.On(kCmdDownloadWaypoints, [this] { DownloadCommand(TransferKind::Waypoint); });
    registry.On(kCmdDownloadRoute, [this] { DownloadCommand(TransferKind::Route); });
    registry.On(kCmdUploadTrack, [this] { UploadCommand(TransferKind::Track); });
    registry.On(kCmdUploadWaypoints, [this] { UploadCommand(TransferKind::Waypoint); });
    registry.On(kCmdUploadRoute, [this] { UploadCommand(TransferKind::Route); });
    registry.On(kCmdInterfaceDialog, [this] { ShowInterfaceDialog(); });
}

// Port index 0 counts as no port at all; after the message, callers stop without opening any
// dialog.
bool TransferCommands::PortUsable() {
    // A network source feeds the NMEA input only: transfers need a serial device.
    if (serial_.PortIndex == 0 || IsNetworkSource(serial_.SelectedDevice())) {
        // "Schnittstelle konnte nicht geöffnet werden!"
        ShowMessageCode(dialogs_, kMsgPortNotOpened);
        return false;
    }
    return true;
}

// The dialog starts in the map directory, or in home while that names no directory, and offers the
// kind's extension as the default.
FileDialogRequest TransferCommands::FileRequest(TransferKind kind, TransferDirection direction) const {
    return {std::string(TransferTitle(kind, direction)),
            {FileFilterOfKind(kind)},
            1,
            ExistingDirectoryOrHome(mapDirectory_),
            {},
            std::string(FactsOfKind(kind).extension)};
}

void TransferCommands::DownloadCommand(TransferKind kind) {
    if (!PortUsable()) {
        return;
    }
    std::optional<std::string> path;
    // Cancelling returns without a message; a name without the kind's extension reopens the dialog
    // instead of having the extension added.
    do {
        path = dialogs_.ShowSaveDialog(FileRequest(kind, TransferDirection::Download));
        if (!path) {
            return;
        }
    } while (!HasKindExtension(*path, kind));
    RunTransferWindow(*path, kind, TransferDirection::Download);
}

void TransferCommands::UploadCommand(TransferKind kind) {
    if (!PortUsable()) {
        return;
    }
    const std::optional<std::string> path =
        dialogs_.ShowOpenDialog(FileRequest(kind, TransferDirection::Upload));
    if (!path) {
        return;
    }
    // The file's name alone, not its directory, goes into the message.
    if (!HasKindExtension(*path, kind)) {
        // «name» " kann nicht übertragen werden!"
        ShowMessageCode(dialogs_, kMsgCannotTransmit, PathFileName(*path));
        return;
    }
    RunTransferWindow(*path, kind, TransferDirection::Upload);
}

void TransferCommands::RunTransferWindow(const std::string& path, TransferKind kind,
                                         TransferDirection direction) {
    // "Verbinden Sie den GPS-Empfänger mit «port». Kontrollieren Sie im GPS Setup, ob das
    // Protokoll 'GARMIN/GARMIN' aktiv ist."
    ShowMessageCode(dialogs_, kMsgConnectReceiver, PortName(serial_.PortIndex));
    // The connect message comes before the window opens, so the receiver can be attached before
    // the first link check.
    const TransferRequest request{path, kind, direction};
    // The transfer only reads its port and writes its file, so it runs beside the interface,
    // which stays alive through every wait for the receiver.
    dialogs_.RunProgressWindow(TransferWindowSetup(kind, direction), ProgressWork::OffInterfaceThread,
                               [this, &request](ProgressWindowControl& window) {
                                   return RunTransfer(request, serial_, platform_, dialogs_, window);
                               });
}

void TransferCommands::ShowInterfaceDialog() {
    InterfaceDialogModel model(serial_, platform_.ports);
    model.Activate();
    dialogs_.RunInterfaceDialog(model);
    if (model.Result()) {
        // The interface is replaced only when the model reports a result, so a cancelled dialog
        // leaves port and devices as they were.
        serial_ = model.Interface();
    }
}

} // namespace korvane
