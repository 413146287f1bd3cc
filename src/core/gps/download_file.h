#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/atomic_file.h"
#include "core/base/date_time.h"
#include "core/files/pcx5_writer.h"
#include "core/gps/garmin_records.h"

namespace korvane {

// Where a download that was cut short keeps what it received, beside the file it was meant
// for: MINE.TRK gives MINE-teilweise.TRK. The name is shortened before "-teilweise" when it
// would not fit the 255 bytes a file name may have.
std::string PartialDownloadPath(std::string_view path);

// The PCX5 file a download writes, in the download layout of the PCX5 writer
// (kPcx5DownloadLayout): the WGS 84 head, positions in degrees with a sign instead of a
// hemisphere letter, no altitude (-9999), waypoints with their texts as received and, when the
// receiver sends them, their symbols:
//
//     T  +47.1234567 +008.1234567 25-DEC-96 14:03:07 -9999
//     W  HOME   +47.1234567 +008.1234567 25-DEC-96 14:03:07 -9999 Zuhause…(40) 0.00000e+00   18
//     R  03
//
// It is written through AtomicFileWriter: under a temporary name, which becomes the file's own
// when the download is complete, with an older file of that name kept as its backup as a save
// keeps it; a download cut short leaves the file as it was and keeps what came under a name of
// its own beside it.
class DownloadFile {
public:
    explicit DownloadFile(const std::string& path);

    FileWriteResult Create() { return writer_.Create(); }
    void WriteHead();
    // Before a point that begins a track: an empty line and the track header.
    void WriteTrackPoint(double latitude, double longitude, TDateTime time, bool newTrack);
    // Before the first waypoint of the file and the first after each route line: an empty line
    // and the waypoint header, the one with the symbol column when this record has a symbol.
    void WriteWaypoint(const WaypointRecord& record, double latitude, double longitude);
    void WriteRouteHeader(std::uint8_t routeNumber);
    // The errno value of the first failed write; 0 while all went well.
    int Error() const { return writer_.Error(); }
    // The complete download takes the file's name. Nothing when all went well; the file then
    // keeps its old content otherwise.
    FileWriteResult Commit() { return writer_.Commit(); }
    // What came of a download cut short, under PartialDownloadPath of the file, which is left
    // in `partialPath`.
    FileWriteResult CommitPartial(std::string& partialPath) {
        partialPath = PartialDownloadPath(writer_.Target());
        return writer_.CommitAs(partialPath);
    }

private:
    AtomicFileWriter writer_;
    Pcx5LineWriter lines_;
    bool waypointHeaderDue_ = true;
};

} // namespace korvane
