/*
 * Table tests for JoinTracks and SplitTrack. Each case holds a point list in the test notation,
 * the expected result and the list after a done edit; in these strings a trailing * marks a point
 * and :1 starts a segment, as the case names show. CheckCases loads each case, runs the edit and
 * checks that marks stay unchanged. A refusal must leave the list, the undo record and UndoStep
 * untouched. A done edit must give the expected list and exactly one undo step, and undoing it
 * must restore the original list.
 */
#include "core/editing/track_join.h"

#include <gtest/gtest.h>

#include <span>

#include "core/editing/undo.h"
#include "support/edit_notation.h"
#include "support/point_notation.h"

namespace korvane {
namespace {

using testing::CountMarked;
using testing::LoadPoints;
using testing::Notation;
using testing::PlainStyles;

struct TrackEditCase {
    const char* name;
    const char* before;
    TrackEditResult result;
    // Left empty for refused cases, since they are checked against `before`.
    const char* after; // the list after a refusal is the list before
};

// Runs `edit` on each case; a done edit is one undo step that gives the list back exactly, a
// refused one changes and records nothing.
template <class Edit> void CheckCases(std::span<const TrackEditCase> cases, Edit edit) {
    const PlainStyles styles;
    for (const TrackEditCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        DocumentModel model;
        LoadPoints(model, entry.before);
        // A nonzero starting step makes it visible that a done edit adds exactly one step (to 3)
        // and a refusal adds none.
        model.UndoStep = 2;
        // marked is passed by reference to the edit and to Undo, so both must keep it equal to the
        // real count.
        std::int32_t marked = CountMarked(model);
        EXPECT_EQ(edit(model, marked), entry.result);
        EXPECT_EQ(marked, CountMarked(model)) << "marks stay as they are";
        if (entry.result != TrackEditResult::Done) {
            EXPECT_EQ(Notation(model), entry.before);
            EXPECT_EQ(model.UndoCount(), 0);
            EXPECT_EQ(model.UndoStep, 2);
            continue;
        }
        EXPECT_EQ(Notation(model), entry.after);
        EXPECT_EQ(model.UndoStep, 3);
        // After segments are moved, the tail must still end the list.
        EXPECT_EQ(model.PointList().Tail()->Next(), nullptr);
        Undo(model, styles, marked);
        EXPECT_EQ(Notation(model), entry.before);
        EXPECT_EQ(model.UndoCount(), 0);
        // The last point after the undo must be the case's original last point: for "a:1 b:0* c:1*
        // d:0" the first letter after the last space is "d".
        EXPECT_EQ(model.PointList().Tail()->Item().Ident.str(),
                  std::string(entry.before).substr(std::string(entry.before).rfind(' ') + 1, 1));
    }
}

TEST(TrackJoin, JoinsTwoSegmentsThroughTheirMarkedEnds) {
    using enum TrackEditResult;
    // E.g. "a:1* b:0 c:0 d:1* e:0": the first segment is reversed so its marked start a becomes
    // its end, and d joins it as a continuation, giving "c:1 b:0 a:0* d:0* e:0".
    const TrackEditCase cases[] = {
        {"end of the first, start of the next: one segment as they lie", "a:1 b:0* c:1* d:0", Done,
         "a:1 b:0* c:0* d:0"},
        {"end and start with a segment between: the second moves up", "a:1 b:0* x:1 y:0 c:1* d:0", Done,
         "a:1 b:0* c:0* d:0 x:1 y:0"},
        {"end and start of the last segment", "a:1 b:0* x:1 c:1* d:0 e:0", Done, "a:1 b:0* c:0* d:0 e:0 x:1"},
        {"both starts: the first is reversed in place", "a:1* b:0 c:0 d:1* e:0", Done,
         "c:1 b:0 a:0* d:0* e:0"},
        {"both starts with a segment between", "a:1* b:0 x:1 y:0 d:1* e:0", Done,
         "b:1 a:0* d:0* e:0 x:1 y:0"},
        {"start first, end second: the second goes before the first", "a:1* b:0 x:1 c:1 d:0*", Done,
         "c:1 d:0* a:0* b:0 x:1"},
        {"start first, end of the next segment", "a:1* b:0 c:1 d:0*", Done, "c:1 d:0* a:0* b:0"},
        {"both ends: the second is reversed after the first", "a:1 b:0* c:1 d:0 e:0*", Done,
         "a:1 b:0* e:0* d:0 c:0"},
        {"both ends with a segment between", "a:1 b:0* x:1 y:0 c:1 d:0*", Done, "a:1 b:0* d:0* c:0 x:1 y:0"},
        {"one-point segments", "a:1* x:1 b:1*", Done, "a:1* b:0* x:1"},
        {"another object's points between the two", "a:1 b:0* p:11 q:10 c:1* d:0", Done,
         "a:1 b:0* c:0* d:0 p:11 q:10"},
        {"a marked point inside a segment", "a:1 b:0* c:0 d:1* e:0", CannotJoin, ""},
        {"the two ends of one segment", "a:1* b:0 c:0*", CannotJoin, ""},
        // A waypoint between two tracks of a combined object is no end of either.
        {"a marked waypoint first", "t:1 u:0 w:1* c:1* d:0", CannotJoin, ""},
        {"a marked waypoint second", "a:1 b:0* w:1*", CannotJoin, ""},
        {"two marked waypoints", "wx:1* wy:1*", CannotJoin, ""},
        {"one marked point", "a:1 b:0* c:1", WrongMarkCount, ""},
        {"three marked points", "a:1* b:0 c:1* d:1*", WrongMarkCount, ""},
    };
    CheckCases(cases, [](DocumentModel& model, std::int32_t marked) { return JoinTracks(model, marked); });
}

TEST(TrackJoin, SplitsBetweenTwoAdjacentMarkedTrackPoints) {
    using enum TrackEditResult;
    // A split makes the second of two adjacent marked track points start a new segment, e.g. c in
    // "a:1 b:0* c:0* d:0" becomes "c:1*".
    const TrackEditCase cases[] = {
        {"two adjacent track points", "a:1 b:0* c:0* d:0", Done, "a:1 b:0* c:1* d:0"},
        {"at a segment's start", "a:1* b:0* c:0", Done, "a:1* b:1* c:0"},
        {"a point between the marked ones", "a:1 b:0* c:0 d:0*", CannotSplit, ""},
        {"the second begins a segment already", "a:1 b:0* c:1* d:0", CannotSplit, ""},
        {"the first is a waypoint", "w:11* a:1* b:0", CannotSplit, ""},
        {"the second is a waypoint", "a:1 b:0* w:11*", CannotSplit, ""},
        {"three marked points", "a:1* b:0* c:0*", WrongMarkCount, ""},
    };
    CheckCases(cases, [](DocumentModel& model, std::int32_t marked) { return SplitTrack(model, marked); });
}

TEST(TrackJoin, EachRefusalHasItsMessage) {
    // Each refusal maps to its own fixed message code; Done maps to 0 and shows no message.
    EXPECT_EQ(MessageCodeOf(TrackEditResult::WrongMarkCount), 215);
    EXPECT_EQ(MessageCodeOf(TrackEditResult::CannotSplit), 214);
    EXPECT_EQ(MessageCodeOf(TrackEditResult::CannotJoin), 216);
    EXPECT_EQ(MessageCodeOf(TrackEditResult::Done), 0);
}

} // namespace
} // namespace korvane
