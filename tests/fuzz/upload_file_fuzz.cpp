// Feeds arbitrary bytes as a file to be uploaded, for each kind of transfer. The parse must
// never crash or read out of bounds, and every record it gives must be one its transfer sends:
// of the kind's ids, in its layout, with a position the receiver can take.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/gps/garmin_records.h"
#include "core/gps/upload_file_parser.h"
#include "fuzz_point_file.h"

namespace {

bool Sendable(const korvane::GarminPacket& packet, korvane::TransferKind kind) {
    using namespace korvane;
    switch (packet.id) {
    case kPidTrackPoint: {
        const TrackPointRecord record = DecodeTrackPoint(packet);
        return kind == TransferKind::Track && packet.size == kTrackPointRecordSize &&
               record.lat >= -1073741823 && record.lat <= 1073741823 && record.lon >= -2147483647;
    }
    case kPidWaypoint:
        return kind == TransferKind::Waypoint && packet.size == kWaypointRecordSize && packet.data[59] == 0;
    case kPidRouteWaypoint:
        return kind == TransferKind::Route && packet.size == kWaypointRecordSize;
    case kPidRouteHeader:
        return kind == TransferKind::Route && packet.size == kRouteHeaderRecordSize;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvane;
    const MemoryFile file(data, size);
    for (const TransferKind kind : {TransferKind::Track, TransferKind::Waypoint, TransferKind::Route}) {
        const std::optional<std::vector<GarminPacket>> records = ParseUploadFile(file.Path(), kind);
        if (!records) {
            continue;
        }
        Require(records->size() <= 65535);
        for (const GarminPacket& packet : *records) {
            Require(Sendable(packet, kind));
        }
    }
    return 0;
}
