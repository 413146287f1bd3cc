/*
 * Checks DocumentModel's point, undo and clipboard lists and the tag helpers. AddPoint and
 * InsertPoint store points with their reals rounded through RoundReal48, and the lists refuse
 * additions past their capacity. Undo and clip records take the current UndoStep. EditRecordOf and
 * PointOf convert between a point and an edit record, and RecomputeExtent rebuilds the data extent
 * from the points.
 */
#include "core/base/real48.h"
#include "core/model/document_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// Builds a point with only the fields these tests read; every other field keeps its default.
TGpsPoint Point(char kind, double lon, double lat, std::uint16_t tag) {
    TGpsPoint point;
    point.Kind = kind;
    point.Lon = lon;
    point.Lat = lat;
    point.ObjectTag = tag;
    return point;
}

std::vector<double> Longitudes(const DocumentModel& model) {
    std::vector<double> lons;
    for (const TGpsPoint& point : model.PointList()) {
        lons.push_back(point.Lon);
    }
    return lons;
}

TEST(DocumentModel, AddPointStoresAnUnmarkedPointWithRoundedReals) {
    DocumentModel model;
    // The stored copy is unmarked, its ident is cut to ten characters and its reals are rounded,
    // so 8.123456789012345 comes back as a different double.
    TGpsPoint fields = Point('W', 8.123456789012345, 47.1, 11);
    fields.Marked = 1;
    fields.Proximity = 0.1;
    fields.Ident = "KIRCHE12345"; // one byte over the capacity
    ASSERT_TRUE(model.AddPoint(fields));

    const TGpsPoint& stored = model.PointList().Head()->Item();
    EXPECT_EQ(stored.Marked, 0);
    EXPECT_EQ(stored.ObjectTag, 11);
    EXPECT_EQ(stored.Ident.view(), "KIRCHE1234");
    EXPECT_EQ(stored.Lon, RoundReal48(8.123456789012345));
    EXPECT_NE(stored.Lon, 8.123456789012345);
    EXPECT_EQ(stored.Proximity, RoundReal48(0.1));
    EXPECT_EQ(model.PointCount(), 1);
}

TEST(DocumentModel, InsertPointBeyondTheEndAppendsAndBecomesTheTail) {
    DocumentModel model;
    model.AddPoint(Point('T', 1, 0, 1));
    // An index past the end appends, so point 2 becomes the tail. Index 0 then puts point 0 at the
    // head, giving 0, 1, 2, 3.
    ASSERT_TRUE(model.InsertPoint(Point('T', 2, 0, 0), 10));
    EXPECT_EQ(model.PointList().Tail()->Item().Lon, 2);
    model.AddPoint(Point('T', 3, 0, 0));
    ASSERT_TRUE(model.InsertPoint(Point('T', 0, 0, 1), 0));
    EXPECT_EQ(Longitudes(model), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(model.PointCount(), 4);
}

// The limit is the memory, which the list capacity stands in for here.
TEST(DocumentModel, AnAddBeyondTheMemoryFailsAndChangesNothing) {
    // 40000 points fill the capacity exactly. The add and the insert after that both fail and
    // leave the head at longitude 0.
    constexpr int kRoom = 40000;
    DocumentModel model;
    model.SetListCapacity(kRoom);
    for (int i = 0; i < kRoom; ++i) {
        ASSERT_TRUE(model.AddPoint(Point('T', i * 0.001, 0, 0)));
    }
    EXPECT_EQ(model.PointRoom(), 0);
    EXPECT_FALSE(model.AddPoint(Point('T', 99, 0, 0)));
    EXPECT_FALSE(model.InsertPoint(Point('T', 99, 0, 0), 0));
    EXPECT_EQ(model.PointCount(), kRoom);
    EXPECT_EQ(model.PointList().Head()->Item().Lon, 0);

    // ClearPoints empties the list, so Head is null again.
    EXPECT_TRUE(model.ClearPoints());
    EXPECT_EQ(model.PointCount(), 0);
    EXPECT_EQ(model.PointList().Head(), nullptr);
}

TEST(DocumentModel, UndoAndClipRecordsCarryTheCurrentStep) {
    DocumentModel model;
    const TGpsPoint point = Point('T', 7.5, 50.25, 21);
    model.UndoStep = 3;
    ASSERT_TRUE(model.AppendUndo(RemovedPoint{4, point}));
    // The clip record is added while UndoStep is 3, so it carries 3 even though the later undo
    // record carries 4.
    ASSERT_TRUE(model.AppendClip(EditRecordOf(point, 20, 4, EditOp::Clipboard)));
    model.UndoStep = 4;
    ASSERT_TRUE(model.AppendUndo(RemovedPoint{5, point}));

    EXPECT_EQ(model.UndoCount(), 2);
    EXPECT_EQ(model.UndoList().Head()->Item().Step, 3);
    EXPECT_EQ(model.UndoList().Tail()->Item().Step, 4);
    EXPECT_EQ(model.ClipList().Head()->Item().Step, 3);
    EXPECT_EQ(model.ClipList().Head()->Item().ObjectTag, 20);

    // ClearUndo also sets UndoStep back to 0.
    EXPECT_TRUE(model.ClearUndo());
    EXPECT_EQ(model.UndoCount(), 0);
    EXPECT_EQ(model.UndoStep, 0);
    EXPECT_TRUE(model.ClearClip());
    EXPECT_EQ(model.ClipCount(), 0);
    EXPECT_EQ(model.UndoStep, 0) << "clearing the clipboard leaves the undo history";
}

TEST(EditRecord, RoundTripsAPointAndCutsTheWideComment) {
    TGpsPoint point = Point('W', 1.5, 2.5, 31);
    point.Ident = "ID";
    point.Alt = -9999;
    point.RouteName = "ROUTE";
    point.Note1 = "N1";
    point.Note2 = "N2";
    point.Comment = std::string(40, 'c');
    point.DateTime = 36526.5;
    point.Proximity = 150;
    point.Marked = 1;

    // The edit record keeps the whole 40-character comment and the tag and position passed to
    // EditRecordOf.
    const TEditRecord record = EditRecordOf(point, 34, 17, EditOp::PointRemoved);
    EXPECT_EQ(record.ObjectTag, 34);
    EXPECT_EQ(record.Position, 17);
    EXPECT_EQ(record.Comment.view(), std::string(40, 'c'));

    // PointOf takes its tag from its argument and leaves the point unmarked. Once those two fields
    // are set back, every other field must match the original.
    TGpsPoint back = PointOf(record, 30);
    EXPECT_EQ(back.Marked, 0);
    EXPECT_EQ(back.ObjectTag, 30);
    back.Marked = point.Marked;
    back.ObjectTag = point.ObjectTag;
    EXPECT_EQ(back.Ident, point.Ident);
    EXPECT_EQ(back.RouteName, point.RouteName);
    EXPECT_EQ(back.Note1, point.Note1);
    EXPECT_EQ(back.Note2, point.Note2);
    EXPECT_EQ(back.Comment, point.Comment);
    EXPECT_EQ(back.Alt, point.Alt);
    EXPECT_EQ(back.DateTime, point.DateTime);
    EXPECT_EQ(back.Proximity, point.Proximity);

    // A 125-character record comment is cut to 40 characters when turned back into a point.
    TEditRecord wide;
    wide.Comment = std::string(125, 'x');
    EXPECT_EQ(PointOf(wide, 0).Comment.size(), 40u);
}

TEST(DocumentModel, RecomputeExtentStartsAfresh) {
    DocumentModel model;
    // An extent widened by hand is thrown away: with no points the call returns false and the
    // extent is empty.
    model.DataExtent.Widen(100, 80);
    EXPECT_FALSE(model.RecomputeExtent());
    EXPECT_EQ(model.DataExtent, MapExtent{});

    model.AddPoint(Point('T', 8, 47, 1));
    model.AddPoint(Point('W', -3, 52, 11));
    // The extent spans both points: longitudes -3 to 8 and latitudes 47 to 52.
    EXPECT_TRUE(model.RecomputeExtent());
    EXPECT_EQ(model.DataExtent.MinLon, -3);
    EXPECT_EQ(model.DataExtent.MaxLon, 8);
    EXPECT_EQ(model.DataExtent.MinLat, 47);
    EXPECT_EQ(model.DataExtent.MaxLat, 52);
}

TEST(ObjectTag, SplitsIntoObjectIdAndSegmentDigit) {
    // The object id is the tag with its last digit dropped to 0, as 0, 1 and 24 show. Tags 1 and
    // 31 begin a segment. WithSegmentDigit replaces the last digit, turning 31 into 30 and 30 into
    // 34.
    EXPECT_EQ(ObjectIdOfTag(0), 0);
    EXPECT_EQ(ObjectIdOfTag(1), 0);
    EXPECT_EQ(ObjectIdOfTag(24), 20);
    EXPECT_TRUE(BeginsSegment(1));
    EXPECT_TRUE(BeginsSegment(31));
    EXPECT_FALSE(BeginsSegment(34)) << "digit 4 is even: it never begins a segment inside the list";
    EXPECT_EQ(WithSegmentDigit(31, kSegmentContinues), 30);
    EXPECT_EQ(WithSegmentDigit(30, kSegmentStartKeptApart), 34);
}

} // namespace
} // namespace korvane
