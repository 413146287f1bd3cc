#pragma once

#include <string>

#include "core/base/progress_window.h"
#include "core/gps/gps_platform.h"
#include "core/gps/serial_interface.h"
#include "core/gps/transfer_kind.h"
#include "core/messages/message_box.h"

namespace korvane {

struct TransferRequest {
    std::string path;
    TransferKind kind = TransferKind::Track;
    TransferDirection direction = TransferDirection::Download;
};

// The transfer window TImport as it opens: captioned with the transfer's title, "Datei: " and
// " Punkte" over the bar, and "Abbrechen" below it.
ProgressWindowSetup TransferWindowSetup(TransferKind kind, TransferDirection direction);

// One transfer, as its window runs it once it is shown: the file's name in the window, a
// pause, the link port opened, the link checked (message 251 offers a retry after every
// failure, and a port that did not open is tried again; the window says why it did not), the
// records moved, the outcome told by its message, the port closed. An upload reads its file
// before the link is checked (message 255 when it cannot). When the user cancels in the window,
// the transfer stops within a moment without a further message; a download keeps what it has
// received so far. True when every record went through.
bool RunTransfer(const TransferRequest& request, const SerialInterface& serial, const GpsPlatform& platform,
                 MessageBoxes& messages, ProgressWindowControl& window);

} // namespace korvane
