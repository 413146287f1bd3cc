#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/atomic_file.h"

#include "core/base/progress_window.h"
#include "core/gps/garmin_link.h"
#include "core/gps/transfer_kind.h"

namespace korvane {

// How a download ended, numbered as the transfer window tells them apart.
enum class DownloadResult : std::uint8_t {
    Ok = 0,
    LinkError = 3,    // a packet lost, late, broken or not the one expected
    CannotCreate = 4, // the file could not be created
    WriteError = 5,   // the file could not be written
    Cancelled = 6,    // the user stopped it
};

// The labels of the transfer window: the file, then the record count.
inline constexpr int kTransferFileLabel = 0;
inline constexpr int kTransferCountLabel = 1;

// How a download ended, and what became of its file.
struct DownloadOutcome {
    DownloadResult result = DownloadResult::Ok;
    // CannotCreate and WriteError: the step that failed and why.
    std::optional<FileWriteError> fileError{};
    // LinkError or Cancelled after records had come: the file that keeps them (PartialDownloadPath).
    std::string partialPath{};
};

// Asks the receiver for all its records of the kind and writes them into a file at `path`:
// the command, its acknowledgement (a packet 253 before it is passed over) and the record
// count; then each record, acknowledged with its own id; then the end of the transfer. The
// window shows the count and the share of records received. A record whose position is beyond
// the poles or the date line is acknowledged but not written. The file takes its name only
// once the transfer is complete, an older file of that name then becoming its backup; when the
// link fails or the user cancels on the way, that file stays as it was and the records received are kept beside it
// under PartialDownloadPath.
DownloadOutcome DownloadRecords(GarminLink& link, const std::string& path, TransferKind kind,
                                ProgressWindowControl& window);

// Sends records to the receiver: their count, which it must acknowledge, then each record
// until it is acknowledged (a record refused with a NAK is sent again, up to the tenth NAK),
// then the end of the transfer, sent up to three times until acknowledged. A packet 253 before
// an acknowledgement is passed over. The bar shows the share of records sent. Cancelled when
// the user stopped it.
LinkStatus UploadRecords(GarminLink& link, const std::vector<GarminPacket>& records, TransferKind kind,
                         ProgressWindowControl& window);

// "17 Punkte"
std::string RecordCountText(std::size_t count);

} // namespace korvane
