#include "core/editing/undo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/editing/clipboard.h"
#include "core/editing/marking.h"
#include "core/editing/track_join.h"
#include "core/model/delete_points.h"
#include "support/edit_notation.h"
#include "support/point_notation.h"

namespace korvane {
namespace {

using testing::CountMarked;
using testing::LoadClip;
using testing::LoadPoints;
using testing::Notation;
using testing::PlainStyles;

TEST(Undo, EachUndoTakesBackTheLatestActionOnly) {
    DocumentModel model;
    const PlainStyles styles;
    LoadPoints(model, "a:1 b:0 c:0");
    LoadClip(model, "x:1@0 y:4@0");
    Paste(model, 0, false);
    model.PointList().Head()->Next()->Item().Marked = 1;
    DeletePoints(model, true, kEveryObjectId);
    ASSERT_EQ(Notation(model), "a:1 c:0 x:1 y:0");
    ASSERT_EQ(model.UndoStep, 2);

    std::int32_t marked = 0;
    EXPECT_TRUE(Undo(model, styles, marked).replayed);
    EXPECT_EQ(Notation(model), "a:1 b:0 c:0 x:1 y:0");
    EXPECT_EQ(model.UndoStep, 1);
    // A pasted point that is marked when its paste is undone no longer counts.
    model.PointList().Tail()->Item().Marked = 1;
    marked = 1;
    EXPECT_TRUE(Undo(model, styles, marked).replayed);
    EXPECT_EQ(Notation(model), "a:1 b:0 c:0");
    EXPECT_EQ(marked, 0);
    EXPECT_EQ(model.UndoStep, 0);
    EXPECT_FALSE(Undo(model, styles, marked).replayed);
}

TEST(Undo, NothingHappensAtStepZeroEvenWithRecords) {
    DocumentModel model;
    const PlainStyles styles;
    LoadPoints(model, "a:1 b:0*");
    DeletePoints(model, true, kEveryObjectId);
    model.UndoStep = 0;
    std::int32_t marked = 0;
    EXPECT_FALSE(Undo(model, styles, marked).replayed);
    EXPECT_EQ(Notation(model), "a:1");
    EXPECT_EQ(model.UndoCount(), 1);
}

// A step that left no records (nothing was removed) still counts as a step.
TEST(Undo, AStepWithoutRecordsIsPassedOver) {
    DocumentModel model;
    const PlainStyles styles;
    LoadPoints(model, "a:1* b:0");
    DeletePoints(model, true, kEveryObjectId);
    DeletePoints(model, true, kEveryObjectId);
    ASSERT_EQ(model.UndoStep, 2);
    std::int32_t marked = 0;
    Undo(model, styles, marked);
    EXPECT_EQ(Notation(model), "b:1");
    EXPECT_EQ(model.UndoStep, 1);
    Undo(model, styles, marked);
    EXPECT_EQ(Notation(model), "a:1 b:0");
}

// Points added at the end of the list afterwards (a file added, a recorded track) belong to
// no step: undoing an older step puts its points back before them and leaves them as they are,
// also when they are of the same object.
TEST(Undo, PointsAddedAtTheEndStayAsTheyAre) {
    DocumentModel model;
    const PlainStyles styles;
    LoadPoints(model, "a:1 b:0* c:1*");
    DeletePoints(model, true, kEveryObjectId);
    LoadPoints(model, "n:1 m:0 y:11");
    std::int32_t marked = 0;
    Undo(model, styles, marked);
    EXPECT_EQ(Notation(model), "a:1 b:0 c:1 n:1 m:0 y:11");
}

// Fills the undo history up to `records` records of old steps.
void FillHistory(DocumentModel& model, int records) {
    const LostSegmentStart old{0};
    for (int index = 0; index < records; ++index) {
        ASSERT_TRUE(model.AppendUndo(old));
    }
    model.UndoStep = 1;
}

constexpr int kUndoRoom = 1000;

// The undo list holds as many records as the memory gives (here the lists' capacity stands in
// for it). An action whose records would not fit clears the older history first and can itself
// be undone completely.
TEST(Undo, AnActionTheFullHistoryCannotTakeClearsTheOlderHistoryFirst) {
    const struct {
        const char* name;
        const char* before;
        std::function<void(DocumentModel&, std::int32_t&)> action;
    } cases[] = {
        {"cut", "a:1* b:0* c:0",
         [](DocumentModel& model, std::int32_t& marked) { CutMarked(model, marked); }},
        {"paste", "a:1 b:0",
         [](DocumentModel& model, std::int32_t&) {
             LoadClip(model, "x:1@0 y:0@0");
             Paste(model, 0, false);
         }},
        {"delete one", "a:1 b:0 c:0",
         [](DocumentModel& model, std::int32_t& marked) {
             DeleteOne(model, model.PointList().Head(), 0, marked);
         }},
        {"join", "a:1* b:0 c:1* d:0",
         [](DocumentModel& model, std::int32_t& marked) {
             ASSERT_EQ(JoinTracks(model, marked), TrackEditResult::Done);
         }},
        {"split", "a:1 b:0* c:0*",
         [](DocumentModel& model, std::int32_t& marked) {
             ASSERT_EQ(SplitTrack(model, marked), TrackEditResult::Done);
         }},
    };
    const PlainStyles styles;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        DocumentModel model;
        model.SetListCapacity(kUndoRoom);
        LoadPoints(model, entry.before);
        FillHistory(model, kUndoRoom);
        std::int32_t marked = CountMarked(model);
        entry.action(model, marked);
        EXPECT_EQ(model.UndoStep, 1) << "the older steps are gone";
        UnmarkAllPoints(model, marked);
        Undo(model, styles, marked);
        std::string before = entry.before;
        std::erase(before, '*');
        EXPECT_EQ(Notation(model), before);
        EXPECT_EQ(model.UndoCount(), 0);
    }
}

// Should the records of a removal still not be stored, the points go all the same and no older
// record is left to be replayed on a list it no longer describes.
TEST(Undo, ARemovalWhoseRecordsCannotBeStoredClearsTheHistory) {
    DocumentModel model;
    model.SetListCapacity(kUndoRoom);
    LoadPoints(model, "a:1* b:0* c:0");
    FillHistory(model, kUndoRoom - 1); // room for the first record only
    EXPECT_EQ(DeletePoints(model, true, kEveryObjectId), 2);
    EXPECT_EQ(Notation(model), "c:1");
    EXPECT_EQ(model.UndoCount(), 0);
    EXPECT_EQ(model.UndoStep, 0);
}

} // namespace
} // namespace korvane
