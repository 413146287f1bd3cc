#pragma once

#include "core/base/fixed_string.h"
#include "core/base/out_of_line_text.h"
#include "core/model/gps_point.h"

#include <cstdint>
#include <string>

namespace korvane {

// What an undo record asks undo to do when it is replayed, and the mark of clipboard copies.
enum class EditOp : std::uint8_t {
    PointInserted = 0,      // remove the point at Position again
    PointRemoved = 1,       // insert the record back at Position
    SegmentStartLost = 2,   // the point at Position gets segment digit 1 again
    SegmentStartGained = 3, // the point at Position gets segment digit 0 again
    RunMoved = 4,           // Lon and Lat carry list indexes: move that run back
    RunReversed = 5,        // DateTime carries a list index: reverse that run back
    ObjectRemoved = 6,      // re-create the object the record describes
    Clipboard = 7,          // a clipboard copy; never in the undo list
};

// A copy of one point kept for undo or in the clipboard, or (EditOp::ObjectRemoved) the
// description of a removed object. Lon, Lat and Proximity are rounded like the point's. The
// texts most points leave empty are kept out of line as in the point, since cutting a million
// points makes a million clipboard and a million undo records.
struct TEditRecord {
    char Kind = kTrackPointKind;
    FixedString<10> Ident;
    double Lon = 0.0;
    double Lat = 0.0;
    std::int16_t Alt = 0;
    OutOfLineText<18> Note1;
    OutOfLineText<25> Note2;
    OutOfLineText<40> Comment;
    OutOfLineText<20> RouteName;
    double Proximity = 0.0;
    std::int32_t Step = 0; // the undo step the record belongs to
    double DateTime = 0.0;
    std::uint32_t ObjectTag = 0;
    std::int32_t Position = 0; // index in the point list when the record was taken
    EditOp Op = EditOp::PointRemoved;
    std::string FileName; // EditOp::ObjectRemoved: the removed object's file name
};

// The record of `point` with the tag, position and operation the caller gives.
TEditRecord EditRecordOf(const TGpsPoint& point, std::uint32_t objectTag, int position, EditOp op);

// The point a record stands for, unmarked, with the tag the caller gives.
TGpsPoint PointOf(const TEditRecord& record, std::uint32_t objectTag);

} // namespace korvane
