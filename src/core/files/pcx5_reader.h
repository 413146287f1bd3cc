#pragma once

#include <string>

#include "core/files/point_file_context.h"
#include "core/files/point_file_kind.h"

namespace korvane {

// The readers of PCX5 point files. Each appends the points of one file to the document's
// point list as the points of the object about to be created (ObjectTag = NextObjectId, plus
// 1 where a point starts a segment; every waypoint starts one), widens DataExtent, reports
// the share of the file read after every line and shows its messages:
//   213  the file cannot be opened (result false)
//   200  a datum line without the current datum's name (reading goes on)
//   207  a position outside the valid range (the line is skipped)
//   202  the point list is full (reading stops, result false; the points so far stay)
// 200 and 207 are told once each, when reading ends, with the count of the further lines that
// raised them (LineMessageTally), before any other message that follows.
//   201  after the file, when data lines without a readable position were skipped: before
//        any "U" line, in the UTM form, or with a position field missing
//   264  after a waypoint file whose header names a SYMBOL column
// A read error after opening shows an error box naming the system's reason (result false).
//
// Which lines each reader takes:
//   track     empty (segment break), U, M, T
//   waypoint  U, M, H (for SYMBOL), W
//   combined  empty (segment break), U, M, T, W
//   route     U, M, R, W; false unless at least one route point was taken
bool ReadPointFile(PointFileKind kind, const std::string& path, PointFileContext& context);

} // namespace korvane
