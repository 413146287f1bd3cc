#pragma once

#include <string>

#include "core/files/point_file_context.h"
#include "core/files/point_file_kind.h"

namespace korvane {

// What a GPX file gave: whether it made an object, and the kind its content makes it.
struct GpxRead {
    bool ok = false;
    bool complete = false; // read to its end, without a stop
    // Tracks only: a track file; waypoints (with or without routes): a waypoint file; routes
    // only: a route file; tracks with waypoints or routes, and a file without any point: a
    // combined file.
    PointFileKind content = PointFileKind::kCombined;
};

// Reads a GPX 1.1 (or 1.0) file into the document's point list as the points of the object
// about to be created, as the PCX5 readers do (ObjectTag = NextObjectId, plus 1 where a point
// starts a segment; every waypoint starts one), widens DataExtent and reports the share of the
// file read.
//
//   trk/trkseg/trkpt  track points, a segment start at the first point of every trkseg
//   wpt               waypoints
//   rte/rtept         waypoints with the route's name as RouteName
//   name              the waypoint's identifier (a track point keeps none, as in PCX5 files)
//   cmt, else desc    the waypoint's description
//   ele               the altitude in whole metres, -9999 when there is none
//   time              the date and time (UTC)
//   extensions/gpxx:WaypointExtension/gpxx:Proximity
//                     the waypoint's proximity distance (Garmin's extension)
// Texts are turned from UTF-8 into Windows-1252 and cut to their field as the PCX5 readers
// cut them; points that the memory can no longer take are counted. Everything else (track and route
// names beyond those, symbols, links, extensions) is not taken.
//
// The reader stops at anything that is no valid GPX: malformed XML, a file that ends early, a
// root element other than <gpx> of the GPX namespace, a missing or unreadable lat, lon, ele or
// time, coordinates out of range, a document type declaration, one piece of markup of many
// megabytes. The points before the stop stay when there are any, and the file then counts as
// read. One message afterwards tells where and why it stopped and what was cut; a file that
// cannot be opened gives message 213, a read error the system's reason (both result false).
GpxRead ReadGpxFile(const std::string& path, PointFileContext& context);

} // namespace korvane
