#pragma once

#include <string>

#include "core/files/pcx5_writer.h"
#include "core/files/point_file_context.h"
#include "core/files/point_file_kind.h"

namespace korvane {

// Writes the selected points as a GPX 1.1 file in UTF-8, with what the file kind `content`
// holds, in the order GPX wants (waypoints, routes, tracks):
//   track     the track points in one <trk>, a <trkseg> from every point that starts a segment
//   waypoint  the waypoints as <wpt>; those read from a route (with a route name) as <rte>
//             with their route's <name>, a new route at every change of the name
//   combined  the waypoints as for a waypoint file, then the track
//   route     every waypoint as a route point, a new <rte> at every change of the route name
// Per point: lat and lon with 9 decimals (more where the stored value needs them), <ele> unless the altitude
// is missing (-9999), <time> in UTC unless the point has no date (day count 0), <name> from the identifier
// and <cmt> from the description, both without the blanks that pad them in PCX5 columns, turned from
// Windows-1252 into UTF-8, and a waypoint's proximity distance in Garmin's extension
// (gpxx:WaypointExtension/gpxx:Proximity), where receivers and GPSBabel keep it. Progress is reported after
// every entry of every pass over the point list.
//
// The file is written as the PCX5 writers write theirs: through AtomicFileWriter with
// `options`, complete or not at all, a failure told by ShowSaveFailure.
bool WriteGpxFile(PointFileKind content, const std::string& path, PointSelection selection,
                  PointFileContext& context, const FileWriteOptions& options = {});

} // namespace korvane
