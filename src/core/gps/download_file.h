#pragma once

#include <cstdint>
#include <string>

#include "core/base/atomic_file.h"
#include "core/base/date_time.h"
#include "core/gps/garmin_records.h"

namespace korvane {

// The PCX5 file a download writes, in the layout of receivers' download programs: the WGS 84
// head, positions in degrees with a sign instead of a hemisphere letter ("+07.1234567",
// "-008.1234567"), no altitude (-9999), waypoints with their texts as received and, when the
// receiver sends them, their symbols:
//
//     T  +47.1234567 +008.1234567 25-DEC-96 14:03:07 -9999
//     W  HOME   +47.1234567 +008.1234567 25-DEC-96 14:03:07 -9999 Zuhause…(40) 0.00000e+00   18
//     R  03
//
// It is written under a temporary name and takes its own when committed.
class DownloadFile {
public:
    explicit DownloadFile(const std::string& path) : writer_(path) {}

    // 0, or the errno value of the failure.
    int Create() { return writer_.Create(); }
    void WriteHead();
    // Before a point that begins a track: an empty line and the track header.
    void WriteTrackPoint(double latitude, double longitude, TDateTime time, bool newTrack);
    // Before the first waypoint of the file and the first after each route line: an empty line
    // and the waypoint header, the one with the symbol column when this record has a symbol.
    void WriteWaypoint(const WaypointRecord& record, double latitude, double longitude);
    void WriteRouteHeader(std::uint8_t routeNumber);
    // The errno value of the first failed write; 0 while all went well.
    int Error() const { return writer_.Error(); }
    // 0, or the errno value of the first failure; the file then keeps its old content.
    int Commit() { return writer_.Commit(); }

private:
    void WriteLine(std::string_view line);
    void AppendPosition(double latitude, double longitude);

    AtomicFileWriter writer_;
    std::string line_;
    bool waypointHeaderDue_ = true;
};

} // namespace korvane
