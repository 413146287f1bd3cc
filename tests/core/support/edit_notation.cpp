/*
 * Turns clipboard and undo record lists into the one-line text notation and back, so tests can
 * state a whole list as one string such as "a:1@0 w2:3@1".
 */
#include "support/edit_notation.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvane::testing {

std::string RecordNotation(const TPointList<TEditRecord>& records) {
    std::string text;
    for (const TEditRecord& record : records) {
        if (!text.empty()) {
            text += ' ';
        }
        text += record.Ident.str() + ':' + std::to_string(record.ObjectTag) + '@' +
                std::to_string(record.Position);
    }
    return text;
}

std::string RecordNotation(const TPointList<UndoRecord>& records) {
    std::string text;
    for (const UndoRecord& record : records) {
        if (!text.empty()) {
            text += ' ';
        }
        // Only removed points carry an Ident and tag to show; every other action is written by its
        // op number.
        if (const auto* removed = std::get_if<RemovedPoint>(&record.Action)) {
            text += removed->point.Ident.str() + ':' + std::to_string(removed->point.ObjectTag);
        } else {
            text += "op" + std::to_string(static_cast<int>(record.Op()));
        }
        text += '@' + std::to_string(record.Position());
    }
    return text;
}

void LoadClip(DocumentModel& model, std::string_view notation) {
    std::istringstream tokens{std::string(notation)};
    std::string token;
    while (tokens >> token) {
        const std::size_t colon = token.find(':');
        const std::size_t at = token.find('@');
        // An ASSERT in a void helper returns from LoadClip only, not from the test, so the tokens
        // after a bad one are not loaded while the test goes on.
        ASSERT_NE(colon, std::string::npos) << token;
        ASSERT_NE(at, std::string::npos) << token;
        TGpsPoint point;
        point.Ident = token.substr(0, colon);
        // A token starting with 'w' becomes a waypoint and every other token a track point. For
        // example, "w2:3@1" gives waypoint w2 with tag 3 at position 1.
        point.Kind = token.front() == 'w' ? kWaypointKind : kTrackPointKind;
        const auto tag = static_cast<std::uint16_t>(std::stoi(token.substr(colon + 1, at - colon - 1)));
        const int position = std::stoi(token.substr(at + 1));
        ASSERT_TRUE(model.AppendClip(EditRecordOf(point, tag, position, EditOp::Clipboard)));
    }
}

} // namespace korvane::testing
