#pragma once

#include <cstdint>

#include "core/model/document_model.h"

namespace korvane {

// What a split or a join came to; each refusal has its message.
enum class TrackEditResult {
    Done,
    WrongMarkCount, // 215 "Es dürfen nur 2 Punkte markiert werden!"
    CannotSplit,    // 214 "Trennen nicht möglich!"
    CannotJoin,     // 216 "Kann nicht verbunden werden!"
};

// The message a refusal shows; 0 for Done.
int MessageCodeOf(TrackEditResult result);

// With two marked track points directly one after the other on one segment, the second begins
// a new segment. One undo step; a refusal changes nothing and records nothing (also when the
// second point begins a segment already: there is nothing to split there).
TrackEditResult SplitTrack(DocumentModel& model, std::int32_t markedCount);

// With two marked track points that are ends of two segments, connects the segments through them:
// the second segment is moved next to the first and, where the ends ask for it, one of the two
// is reversed, so that the joined line runs through both marked points. One undo step; marks
// stay as they are; a refusal changes nothing.
TrackEditResult JoinTracks(DocumentModel& model, std::int32_t markedCount);

} // namespace korvane
