#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/gps/garmin_packet.h"
#include "core/gps/transfer_kind.h"

namespace korvane {

// Reads a PCX5 file for an upload into the packets to send, in file order: track points for
// a track upload, waypoints for a waypoint upload, route headers and their waypoints for a
// route upload; other lines are passed over. The PCX5 reader reads the file with
// Pcx5Fields::kHeaderColumns: fields are cut at the columns their names have in the header
// line before the data, so files of other programs with other column layouts read as well. Positions are read
// in the form of the "U" line and sent as they stand, whatever the file's datum; a date before 1990 is taken
// as a century later.
//
// Nothing when the file cannot be read, when a "U" line names a form that is not degrees,
// minutes or seconds (UTM), or when it holds more records than one transfer can count.
std::optional<std::vector<GarminPacket>> ParseUploadFile(const std::string& path, TransferKind kind);

} // namespace korvane
