#include "core/editing/clipboard.h"

#include <gtest/gtest.h>

#include <string>

#include "core/editing/undo.h"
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
using testing::RecordNotation;

// Notation with every mark taken off: what an undo gives back.
std::string Unmarked(std::string notation) {
    std::erase(notation, '*');
    return notation;
}

// Points leaving the list, by cut and by delete (the same removal, with or without the clipboard):
// what is left, what the clipboard or the undo records carry, and the list back after an undo.
TEST(Clipboard, RemovedPointsKeepTheirSegmentsAndAnUndoPutsThemBack) {
    const struct {
        const char* name;
        const char* before;
        const char* after;
        const char* records; // clipboard of a cut, undo records of a delete
    } cases[] = {
        {"the first point of a segment: the next one begins it", "a:1* b:0 c:0", "b:1 c:0", "a:1@0"},
        {"three scattered points, each with its index when it left", "a:1* b:0 c:0* d:0 e:1 f:0*",
         "b:1 d:0 e:1", "a:1@0 c:0@1 f:0@3"},
        {"a waypoint before another object's first point", "w:11* x:1 y:0", "x:1 y:0", "w:14@0"},
        {"the last point of the list changes no other", "a:1 b:0 c:0*", "a:1 b:0", "c:0@2"},
        {"two waypoints in a row stay apart", "w1:11* w2:11* w3:11", "w3:11", "w1:14@0 w2:14@0"},
        {"a whole middle segment", "a:1 b:0 c:1* d:0* e:1 f:0", "a:1 b:0 e:1 f:0", "c:1@2 d:4@2"},
        {"a start whose follower is of another object", "a:1 b:1* x:11 y:10", "a:1 x:11 y:10", "b:4@1"},
        {"two segments in a row", "c:1* d:0* e:1* f:0*", "", "c:1@0 d:4@0 e:1@0 f:4@0"},
        {"starts of two runs of the object with another's point between", "a:1 b:1* x:11 c:1* d:0",
         "a:1 x:11 d:1", "b:4@1 c:1@2"},
    };
    const PlainStyles styles;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        {
            DocumentModel model;
            LoadPoints(model, entry.before);
            std::int32_t marked = CountMarked(model);
            const int wasMarked = marked;
            model.UndoStep = 3;
            EXPECT_EQ(CutMarked(model, marked), wasMarked);
            EXPECT_EQ(Notation(model), entry.after);
            EXPECT_EQ(RecordNotation(model.ClipList()), entry.records);
            EXPECT_EQ(RecordNotation(model.UndoList()), entry.records);
            EXPECT_EQ(marked, 0);
            EXPECT_EQ(model.UndoStep, 4);
            EXPECT_TRUE(Undo(model, styles, marked).replayed);
            EXPECT_EQ(Notation(model), Unmarked(entry.before));
            EXPECT_EQ(model.UndoStep, 3);
            EXPECT_EQ(model.UndoCount(), 0);
            EXPECT_EQ(RecordNotation(model.ClipList()), entry.records) << "undo leaves the clipboard";
        }
        {
            DocumentModel model;
            LoadPoints(model, entry.before);
            DeletePoints(model, true, kEveryObjectId);
            EXPECT_EQ(Notation(model), entry.after);
            EXPECT_EQ(RecordNotation(model.UndoList()), entry.records);
            EXPECT_EQ(model.ClipCount(), 0);
            std::int32_t marked = 0;
            Undo(model, styles, marked);
            EXPECT_EQ(Notation(model), Unmarked(entry.before));
        }
    }
}

// The clipboard's points go after all points of the list, into the object pasted into, with
// their segments rebuilt from the digits their records carry; an undo takes them out again.
TEST(Clipboard, PasteRebuildsTheSegmentsAfterAllPoints) {
    const struct {
        const char* name;
        const char* list;
        const char* clip;
        const char* after;
    } cases[] = {
        {"a cut middle segment becomes one segment of the other object", "x:11 y:10", "c:1@2 d:4@2",
         "x:11 y:10 c:11 d:10"},
        {"two waypoints cut side by side stay apart", "x:11", "w1:14@0 w2:11@0", "x:11 w1:11 w2:11"},
        {"also when another waypoint followed them", "x:11", "w1:14@0 w2:14@0", "x:11 w1:11 w2:11"},
        {"single-point segments stay apart", "", "a:4@0 b:4@0", "a:11 b:11"},
        {"a start that another object's point followed stays apart", "", "b:4@1 c:1@2 d:0@2",
         "b:11 c:11 d:10"},
        {"two segments in a row stay two", "", "c:1@0 d:4@0 e:1@0 f:1@0", "c:11 d:10 e:11 f:10"},
        {"points taken from inside a segment begin one", "x:11", "b:0@1 c:0@1", "x:11 b:11 c:10"},
        {"the first point pasted begins a segment whatever it carried", "x:11 y:10", "q:0@5",
         "x:11 y:10 q:11"},
    };
    const PlainStyles styles;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        DocumentModel model;
        LoadPoints(model, entry.list);
        LoadClip(model, entry.clip);
        model.UndoStep = 7;
        const PasteResult result = Paste(model, 10, false);
        EXPECT_EQ(Notation(model), entry.after);
        EXPECT_EQ(result.inserted, model.ClipCount());
        EXPECT_EQ(RecordNotation(model.ClipList()), entry.clip) << "the clipboard stays for the next paste";
        EXPECT_EQ(model.UndoStep, 8);
        std::int32_t marked = 0;
        Undo(model, styles, marked);
        EXPECT_EQ(Notation(model), entry.list);
    }
}

TEST(Clipboard, PastingTwiceInsertsTheClipboardTwiceAndTwoUndosTakeBothOut) {
    DocumentModel model;
    LoadPoints(model, "a:1 b:0");
    LoadClip(model, "c:1@0 d:4@0");
    Paste(model, 0, false);
    Paste(model, 0, false);
    EXPECT_EQ(Notation(model), "a:1 b:0 c:1 d:0 c:1 d:0");
    const PlainStyles styles;
    std::int32_t marked = 0;
    Undo(model, styles, marked);
    EXPECT_EQ(Notation(model), "a:1 b:0 c:1 d:0");
    Undo(model, styles, marked);
    EXPECT_EQ(Notation(model), "a:1 b:0");
    EXPECT_EQ(model.UndoCount(), 0);
}

TEST(Clipboard, AFreshPasteRecordsNothingAndGivesThePastedExtent) {
    DocumentModel model;
    TGpsPoint point;
    for (const auto& [lon, lat] : {std::pair{8.5, 47.0}, std::pair{9.25, 46.5}}) {
        point.Lon = lon;
        point.Lat = lat;
        model.AppendClip(EditRecordOf(point, 1, 0, EditOp::Clipboard));
    }
    const PasteResult result = Paste(model, 0, true);
    EXPECT_EQ(result.inserted, 2);
    EXPECT_EQ(model.UndoCount(), 0);
    EXPECT_EQ(model.UndoStep, 0);
    EXPECT_EQ(result.extent.MinLon, 8.5);
    EXPECT_EQ(result.extent.MaxLon, 9.25);
    EXPECT_EQ(result.extent.MinLat, 46.5);
    EXPECT_EQ(result.extent.MaxLat, 47.0);
}

// A part of the clipboard would be another line than the one cut: what does not fit whole (the
// memory, here the lists' capacity, runs out) is not pasted at all, fresh or not.
TEST(Clipboard, AClipboardThatDoesNotFitIsNotPastedAtAll) {
    constexpr int kRoom = 1000;
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh);
        DocumentModel model;
        model.SetListCapacity(kRoom);
        LoadClip(model, "c:1@0 d:0@0 e:0@0");
        TGpsPoint filler;
        filler.ObjectTag = 1;
        while (model.PointRoom() > 2) {
            ASSERT_TRUE(model.AddPoint(filler));
        }
        model.UndoStep = 4;
        const PasteResult result = Paste(model, 0, fresh);
        EXPECT_EQ(result.inserted, 0);
        EXPECT_EQ(model.PointCount(), kRoom - 2);
        EXPECT_EQ(model.UndoCount(), 0);
        EXPECT_EQ(model.UndoStep, 4);

        model.PointList().RemoveNode(model.PointList().Tail());
        EXPECT_EQ(Paste(model, 0, fresh).inserted, 3);
        EXPECT_EQ(model.PointCount(), kRoom);
        EXPECT_EQ(model.PointList().Tail()->Item().Ident.view(), "e");
    }
}

// A copy is a cut undone at once: the clipboard holds what a cut would, the list and the undo
// history are as they were, and no mark is left.
TEST(Clipboard, ACopyLeavesTheListAndTheHistoryAsTheyWere) {
    DocumentModel model;
    LoadPoints(model, "a:1* b:0* c:0 d:1 e:0*");
    LoadClip(model, "old:1@0");
    model.AppendUndo(InsertedPoint{0});
    model.UndoStep = 1;
    std::int32_t marked = 3;
    const PlainStyles styles;
    CopyMarked(model, marked);
    EXPECT_EQ(Notation(model), "a:1 b:0 c:0 d:1 e:0");
    EXPECT_EQ(RecordNotation(model.ClipList()), "a:1@0 b:1@0 e:0@2");
    EXPECT_EQ(model.UndoCount(), 1);
    EXPECT_EQ(model.UndoStep, 1);
    EXPECT_EQ(marked, 0);

    // Pasted into the same object, the copies follow all points.
    Paste(model, 0, false);
    EXPECT_EQ(Notation(model), "a:1 b:0 c:0 d:1 e:0 a:1 b:0 e:0");
}

} // namespace
} // namespace korvane
