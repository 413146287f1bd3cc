/*
 * Turns the live position into a track point of the current object at most once per interval. It
 * keeps the recording's timer and segment state in step with what was added.
 */
#include "core/gps/nmea_recording.h"

#include "core/base/rounding.h"

namespace korvane {

bool RecordStep(NmeaRecording& recording, std::int32_t interval, const LiveNmea& live, bool firstFixInside,
                std::uint64_t nowMs, TDateTime now, DocumentModel& model) {
    if (!recording.RecordOn) {
        return false;
    }
    const std::int64_t due =
        static_cast<std::int64_t>(recording.LastRecordTick) + std::int64_t{interval} * 1000;
    // The sum is in signed 64 bits: with the last point at 10000 ms and interval 5, ticks up to
    // 15000 ms are skipped.
    if (!firstFixInside && static_cast<std::int64_t>(nowMs) <= due) {
        return false;
    }
    if (live.LiveLon == 0.0 || live.LiveLat == 0.0) {
        return false;
    }
    TMapObject* object = model.ObjectList.CurrentObject();
    if (object == nullptr) {
        return false;
    }
    TGpsPoint point;
    point.Kind = kTrackPointKind;
    point.Lon = live.LiveLon;
    point.Lat = live.LiveLat;
    // Altitude is rounded half to even, so 12.5 m becomes 12, and clamped to the 16-bit range.
    point.Alt = ClampToInt16(RoundHalfEven(live.LiveAlt));
    point.DateTime = now;
    point.ObjectTag =
        WithSegmentDigit(object->ObjectId, recording.RecordSegmentStart ? kSegmentStart : kSegmentContinues);
    if (!model.AddPoint(point)) {
        return false;
    }
    // Timer and segment state change only after the point was added, so a refused point is tried
    // again at the next tick and still opens the segment.
    recording.LastRecordTick = nowMs;
    object->Modified = true;
    recording.RecordSegmentStart = false;
    return true;
}

} // namespace korvane
