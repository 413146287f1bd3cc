#include "core/editing/undo.h"

#include <gtest/gtest.h>

#include "core/editing/clipboard.h"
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
    DeletePoints(model, true, kMarkedPointsFilter);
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
    DeletePoints(model, true, kMarkedPointsFilter);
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
    DeletePoints(model, true, kMarkedPointsFilter);
    DeletePoints(model, true, kMarkedPointsFilter);
    ASSERT_EQ(model.UndoStep, 2);
    std::int32_t marked = 0;
    Undo(model, styles, marked);
    EXPECT_EQ(Notation(model), "b:1");
    EXPECT_EQ(model.UndoStep, 1);
    Undo(model, styles, marked);
    EXPECT_EQ(Notation(model), "a:1 b:0");
}

} // namespace
} // namespace korvane
