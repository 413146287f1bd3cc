/*
 * Checks DeletePoints, which removes the points of one object, or the marked points when given
 * kEveryObjectId, and can record each removal in the undo list under the current UndoStep. Points
 * are loaded in order with their id kept in Lon. PointsLeft and UndoRecords then read back which
 * points stayed, which went, and with what tag and at what list position. Before a point goes, its
 * successor may get a new segment digit, so segments in the remaining list still start where they
 * should.
 */
#include "core/model/delete_points.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

struct LoadedPoint {
    int id; // kept in Lon so the order can be read back
    std::uint16_t tag;
    bool marked = false;
};

void Load(DocumentModel& model, const std::vector<LoadedPoint>& points) {
    for (const LoadedPoint& loaded : points) {
        TGpsPoint point;
        point.Lon = loaded.id;
        point.ObjectTag = loaded.tag;
        ASSERT_TRUE(model.AddPoint(point));
        if (loaded.marked) {
            model.PointList().Tail()->Item().Marked = 1;
        }
    }
}

struct Left {
    int id;
    std::uint16_t tag;
    friend bool operator==(const Left&, const Left&) = default;
};

std::vector<Left> PointsLeft(const DocumentModel& model) {
    std::vector<Left> left;
    for (const TGpsPoint& point : model.PointList()) {
        left.push_back({static_cast<int>(point.Lon), point.ObjectTag});
    }
    return left;
}

struct Recorded {
    int id;
    std::uint16_t tag;
    int position;
    friend bool operator==(const Recorded&, const Recorded&) = default;
};

// Every record must be a point removal in the given step. Its position is where the point stood
// when it was taken out, not where it was loaded.
std::vector<Recorded> UndoRecords(const DocumentModel& model, int step) {
    std::vector<Recorded> records;
    for (const UndoRecord& record : model.UndoList()) {
        EXPECT_EQ(record.Op(), EditOp::PointRemoved);
        EXPECT_EQ(record.Step, step);
        const TGpsPoint& point = std::get<RemovedPoint>(record.Action).point;
        records.push_back({static_cast<int>(point.Lon), point.ObjectTag, record.Position()});
    }
    return records;
}

void PrintTo(const Left& l, std::ostream* os) {
    *os << "{" << l.id << ", " << l.tag << "}";
}
void PrintTo(const Recorded& r, std::ostream* os) {
    *os << "{" << r.id << ", " << r.tag << ", @" << r.position << "}";
}

TEST(DeletePoints, RemovesAnObjectsPointsWithPositionsAsTheyWereAtRemoval) {
    DocumentModel model;
    // Object 0 track (1 segment), object 10 track of two segments, interleaved with object 20.
    Load(model, {{0, 1}, {1, 0}, {2, 11}, {3, 10}, {4, 21}, {5, 11}, {6, 10}, {7, 20}});
    model.UndoStep = 5;

    // Tags 10, 11 and 14 all belong to object 10, so points 2, 3, 5 and 6 go and the count is 4.
    // Positions count in the shrinking list: point 2 leaves index 2, then point 3 leaves that same
    // index.
    EXPECT_EQ(DeletePoints(model, true, 10), 4);

    EXPECT_EQ(PointsLeft(model), (std::vector<Left>{{0, 1}, {1, 0}, {4, 21}, {7, 20}}));
    // Point 2 began a segment that point 3 continued: 3 became the start just before it left,
    // and left followed by another object's point, the segment going no further: digit 4.
    // Point 5 began a segment too, followed by 6, which is again made the start and kept apart.
    EXPECT_EQ(UndoRecords(model, 5), (std::vector<Recorded>{{2, 11, 2}, {3, 14, 2}, {5, 11, 3}, {6, 14, 3}}));
    // The deletion closes its step, moving UndoStep from 5 to 6.
    EXPECT_EQ(model.UndoStep, 6);
    EXPECT_EQ(model.PointCount(), 4);
}

TEST(DeletePoints, SuccessorRuleKeepsSegmentsOfTheSameObjectOnly) {
    struct Case {
        const char* name;
        std::vector<LoadedPoint> points;
        std::vector<Left> left;
        std::vector<Recorded> records;
    };
    // In "scattered marks", point 1 follows a removed start and takes digit 1, so it now starts
    // the segment. Point 4 starts a segment with no successor and is recorded with digit 4.
    const Case cases[] = {
        {"first of a segment that goes on", {{0, 1, true}, {1, 0}, {2, 0}}, {{1, 1}, {2, 0}}, {{0, 1, 0}}},
        {"start followed by its own segment start", {{0, 1, true}, {1, 1}}, {{1, 1}}, {{0, 4, 0}}},
        {"adjacent waypoints", {{0, 11, true}, {1, 11, true}, {2, 11}}, {{2, 11}}, {{0, 14, 0}, {1, 14, 0}}},
        {"successor of another object is left alone, the start kept apart",
         {{0, 1, true}, {1, 10}},
         {{1, 10}},
         {{0, 4, 0}}},
        {"a point inside a segment", {{0, 1}, {1, 0, true}, {2, 0}}, {{0, 1}, {2, 0}}, {{1, 0, 1}}},
        {"the last point of the list", {{0, 1}, {1, 0, true}}, {{0, 1}}, {{1, 0, 1}}},
        {"scattered marks",
         {{0, 1, true}, {1, 0}, {2, 0, true}, {3, 0}, {4, 1, true}},
         {{1, 1}, {3, 0}},
         {{0, 1, 0}, {2, 0, 1}, {4, 4, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentModel model;
        Load(model, c.points);
        // With kEveryObjectId the marked points go, whatever object they belong to, and the return
        // value is the number removed.
        EXPECT_EQ(DeletePoints(model, true, kEveryObjectId), static_cast<int>(c.records.size()));
        EXPECT_EQ(PointsLeft(model), c.left);
        EXPECT_EQ(UndoRecords(model, 0), c.records);
    }
}

TEST(DeletePoints, WithoutUndoLeavesTheHistoryAlone) {
    DocumentModel model;
    Load(model, {{0, 1}, {1, 0, true}, {2, 0}});
    // This is an earlier undo record that a deletion without undo must leave untouched, along with
    // the step.
    model.AppendUndo(RemovedPoint{9, {}});
    model.UndoStep = 1;

    EXPECT_EQ(DeletePoints(model, false, kEveryObjectId), 1);
    EXPECT_EQ(model.UndoCount(), 1);
    EXPECT_EQ(model.UndoStep, 1);
    EXPECT_EQ(PointsLeft(model), (std::vector<Left>{{0, 1}, {2, 0}}));
}

TEST(DeletePoints, EndsTheUndoStepEvenWhenNothingMatches) {
    DocumentModel model;
    Load(model, {{0, 1}});
    // No point belongs to object 30, yet the step still advances from 0 to 1 and no record is
    // added.
    EXPECT_EQ(DeletePoints(model, true, 30), 0);
    EXPECT_EQ(model.UndoStep, 1);
    EXPECT_EQ(model.UndoCount(), 0);
}

} // namespace
} // namespace korvane
