#pragma once

#include <cstdint>

#include "core/base/date_time.h"
#include "core/gps/nmea_live_values.h"
#include "core/model/document_model.h"

namespace korvane {

// Recording of the live position as track points of the current object. RecordOn lives for
// the run only; the interval (and whether the travelled path is drawn) are settings, which the
// main window holds and the recording dialog changes.
struct NmeaRecording {
    bool RecordOn = false;
    std::uint64_t LastRecordTick = 0; // milliseconds of the last recorded point
    bool RecordSegmentStart = true;   // the next recorded point starts a segment

    // The real-time plot starts: the first point recorded from now on opens a new segment.
    void Restart(std::uint64_t nowMs) {
        LastRecordTick = nowMs;
        RecordSegmentStart = true;
    }
};

// One recording step at a timer tick: while recording is on, and once `interval` seconds have
// passed since the last recorded point (at once for the first fix inside the map), the live
// position becomes a track point of the current object, stamped with the computer's date and
// time, and the object counts as modified. A position with latitude or longitude exactly 0 is
// no position yet and is never recorded; without a current object nothing is recorded; a
// point the list cannot take is dropped. True when a point was added.
bool RecordStep(NmeaRecording& recording, std::int32_t interval, const LiveNmea& live, bool firstFixInside,
                std::uint64_t nowMs, TDateTime now, DocumentModel& model);

} // namespace korvane
