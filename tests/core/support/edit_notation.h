#pragma once

#include <string>
#include <string_view>

#include "core/model/document_model.h"
#include "core/model/map_styles.h"

namespace korvane::testing {

// Clipboard and undo records written as text, one token per record in list order:
//
//     "a:1@0 b:4@0"
//
// the point's Ident, its ObjectTag and the Position the record carries.
std::string RecordNotation(const TPointList<TEditRecord>& records);
// The same notation for the removed points among undo records; other records as "op<n>@position".
std::string RecordNotation(const TPointList<UndoRecord>& records);

// Fills the clipboard with records written as above (Op 7, kinds as LoadPoints gives them).
void LoadClip(DocumentModel& model, std::string_view notation);

// Style tables that give every object the same plain styles.
class PlainStyles : public StyleSource {
public:
    TrackStyle ReadTrackStyle(int /*styleNumber*/) const override { return {}; }
    WaypointStyle ReadWaypointStyle(int /*styleNumber*/) const override { return {}; }
};

} // namespace korvane::testing
