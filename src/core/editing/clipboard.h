#pragma once

#include <cstdint>

#include "core/base/available_memory.h"
#include "core/model/document_model.h"
#include "core/model/map_extent.h"

namespace korvane {

// The point clipboard (ClipList) and the removal of marked points. Every change that can be
// undone is recorded in the undo list as one step; `markedCount` is kept equal to the number of
// marked points.

// Moves every marked point into a fresh clipboard in list order, each with its index at the
// moment it left, keeping segments whole (the successor rule). One undo step. Returns the
// number of points cut.
int CutMarked(DocumentModel& model, std::int32_t& markedCount);

// Fills a fresh clipboard with copies of the marked points, exactly as a cut would record them;
// the point list stays as it is but for the marks, which are all cleared, and the undo history
// is not touched (a cut undone at once would come to the same, but would need room for its
// records in the history).
void CopyMarked(DocumentModel& model, std::int32_t& markedCount);

struct PasteResult {
    int inserted = 0;
    MapExtent extent; // of the pasted positions
};

// Inserts the clipboard's points, in clipboard order, after all existing points as points of
// object `objectId`, unmarked, with their segments rebuilt: the first pasted point begins a
// segment, and points that were apart stay apart. Unless `fresh` (pasting into a new, empty
// document that nothing before can be undone into), the paste is one undo step. The clipboard
// stays as it is. All or nothing: when the clipboard does not fit into the list (or memory runs
// out on the way) nothing is inserted and the result counts none.
PasteResult Paste(DocumentModel& model, std::uint16_t objectId, bool fresh);

// Removes the point `node` (at `index`) with the successor rule, as one undo step.
void DeleteOne(DocumentModel& model, TPointList<TGpsPoint>::Node* node, int index, std::int32_t& markedCount);

// What one undo record of a removed point costs in memory here: the list node holding the record
// and what the allocator keeps beside it.
std::uint64_t UndoRecordBytes();

// Whether the system can still provide the undo records for deleting `markedCount` points.
// When it cannot tell, it is assumed that it can.
bool EnoughMemoryForUndo(const AvailableMemory& memory, std::int32_t markedCount);

} // namespace korvane
