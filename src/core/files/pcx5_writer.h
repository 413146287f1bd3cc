#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/atomic_file.h"
#include "core/files/pcx5_layout.h"
#include "core/files/point_file_context.h"
#include "core/files/point_file_kind.h"
#include "core/geodesy/datum_record.h"
#include "core/geodesy/file_coordinates.h"
#include "core/model/map_object.h"

namespace korvane {

// Which points a save writes: those of object A or object B, or all when A is kEveryObjectId.
// The save commands pass the current object's id as A and kEveryObjectId as B.
struct PointSelection {
    std::uint16_t objectA = kEveryObjectId;
    std::uint16_t objectB = kEveryObjectId;

    bool Takes(const TGpsPoint& point) const {
        return objectA == kEveryObjectId || ObjectIdOfTag(point.ObjectTag) == objectA ||
               ObjectIdOfTag(point.ObjectTag) == objectB;
    }
};

// Writes the lines of a PCX5 file in a layout (Pcx5Layout), for a writer that decides their
// order: the head block, section headers and point lines, each ended by CR LF. The saved
// points' writer below uses it, and so does a download.
class Pcx5LineWriter {
public:
    Pcx5LineWriter(AtomicFileWriter& file, const Pcx5Layout& layout, FileCoordForm form);

    // The head block with `datum` and the "U" line of the form.
    void WriteHead(const TDatumRecord& datum);
    // An empty line and the track header, before a segment.
    void WriteTrackHeader();
    // An empty line and the waypoint header, the one with a SYMBOL column on request.
    void WriteWaypointHeader(bool withSymbols);
    // An empty line and the route line.
    void WriteRouteLine(int routeNumber, std::string_view routeName);
    void WriteTrackPoint(const TGpsPoint& point);
    void WriteWaypoint(const TGpsPoint& point, std::optional<std::uint8_t> symbol = std::nullopt);

private:
    void WriteLine(std::string_view line);

    AtomicFileWriter& file_;
    const Pcx5Layout& layout_;
    const FileCoordForm form_;
    std::string line_;
};

// The writers of PCX5 point files. Each writes the head block (with the current datum and
// the "U" line of `form`), then the selected points of its kind in list order:
//   track     before every point that starts a segment an empty line and the track header
//   waypoint  an empty line, the waypoint header, the waypoints
//   combined  an empty line and the track header, the track points (again an empty line and
//             the header before every later segment), then the waypoint section
//   route     at every change of route name an empty line, "R  nn  NAME", an empty line and
//             the waypoint header (the first route is number 00), then its points
// Lines end with CR LF and hold the points' Windows-1252 bytes. Progress is reported after
// every entry of the point list, index / count (the combined writer walks the list twice and
// reports each pass as one half).
//
// The file is written through AtomicFileWriter with `options` (a backup, the files it must not
// replace): complete or not at all. A failure is told by ShowSaveFailure and gives false.
bool WritePointFile(PointFileKind kind, const std::string& path, PointSelection selection, FileCoordForm form,
                    PointFileContext& context, const FileWriteOptions& options = {});

} // namespace korvane
