#pragma once

#include <cstdint>
#include <string_view>

#include "core/files/file_dialogs.h"

namespace korvane {

enum class TransferKind : std::uint8_t { Track, Waypoint, Route };
enum class TransferDirection : std::uint8_t { Download, Upload };

// What a kind of transfer is: its file extension (upper case, without the dot), the command
// that asks the receiver for it, and the type list entry of its file dialogs.
struct TransferKindFacts {
    std::string_view extension;
    std::uint16_t command;
};
TransferKindFacts FactsOfKind(TransferKind kind);
FileFilter FileFilterOfKind(TransferKind kind);

// The caption of the transfer window and the title of its file dialog,
// "Download Track (GPS-->PC)", "Upload Route (PC-->GPS)", …
std::string_view TransferTitle(TransferKind kind, TransferDirection direction);

} // namespace korvane
