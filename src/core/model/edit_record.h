#pragma once

#include "core/base/fixed_string.h"
#include "core/base/out_of_line_text.h"
#include "core/model/gps_point.h"

#include <cstdint>

namespace korvane {

// The operation code of each kind of undo record (UndoRecord), and the mark of clipboard copies.
enum class EditOp : std::uint8_t {
    PointInserted = 0,      // InsertedPoint
    PointRemoved = 1,       // RemovedPoint
    SegmentStartLost = 2,   // LostSegmentStart
    SegmentStartGained = 3, // GainedSegmentStart
    RunMoved = 4,           // MovedRun
    RunReversed = 5,        // ReversedRun
    ObjectRemoved = 6,      // RemovedObject
    Clipboard = 7,          // a clipboard copy; never in the undo list
};

// A copy of one point in the clipboard, with the index it left from. Lon, Lat and Proximity are
// rounded like the point's. The texts most points leave empty are kept out of line as in the
// point, since copying a million points makes a million clipboard records.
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
};

// The record of `point` with the tag, position and operation the caller gives.
TEditRecord EditRecordOf(const TGpsPoint& point, std::uint32_t objectTag, int position, EditOp op);

// The point a record stands for, unmarked, with the tag the caller gives.
TGpsPoint PointOf(const TEditRecord& record, std::uint32_t objectTag);

} // namespace korvane
