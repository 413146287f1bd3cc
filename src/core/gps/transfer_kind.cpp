/*
 * Per-kind tables indexed by the enum's underlying value: the extension and command of each kind,
 * and the download and upload titles.
 */
#include "core/gps/transfer_kind.h"

#include <array>

namespace korvane {

namespace {

// The order must follow TransferKind (Track, Waypoint, Route), because IndexOf uses the enum value
// as the index.
constexpr std::array<TransferKindFacts, 3> kKinds = {{{"TRK", 6}, {"WPT", 7}, {"RTE", 4}}};

constexpr std::array<std::string_view, 3> kDownloadTitles = {
    "Download Track (GPS-->PC)", "Download Waypoint (GPS-->PC)", "Download Route (GPS-->PC)"};
constexpr std::array<std::string_view, 3> kUploadTitles = {
    "Upload Track (PC-->GPS)", "Upload Waypoint (PC-->GPS)", "Upload Route (PC-->GPS)"};

std::size_t IndexOf(TransferKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

TransferKindFacts FactsOfKind(TransferKind kind) {
    return kKinds[IndexOf(kind)];
}

FileFilter FileFilterOfKind(TransferKind kind) {
    switch (kind) {
    case TransferKind::Track:
        return kTrackFileFilter;
    case TransferKind::Waypoint:
        return kWaypointFileFilter;
    case TransferKind::Route:
        return kRouteFileFilter;
    }
    // Reached only for a value outside the enum, which then gets the track filter.
    return kTrackFileFilter;
}

std::string_view TransferTitle(TransferKind kind, TransferDirection direction) {
    // The direction picks the table and the kind picks the entry, so Route with Upload gives
    // "Upload Route (PC-->GPS)".
    return (direction == TransferDirection::Download ? kDownloadTitles : kUploadTitles)[IndexOf(kind)];
}

} // namespace korvane
