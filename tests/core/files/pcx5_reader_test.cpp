/*
 * Drives the PCX5 reader end to end through the PointFileTest fixture. Files are given as fixture
 * names or byte strings, read into the fixture's DocumentModel, and checked through the points,
 * their segment tags, the data extent, the dialogs shown and the progress reports. Segment starts
 * show in ObjectTag: the first point of a segment gets NextObjectId + 1 and the other points get
 * NextObjectId, while NextObjectId itself is left unchanged. Expected messages are queued on the
 * scripted dialogs before each read, and tests that need separate counts use a fresh model and
 * context per case.
 */
#include "core/files/pcx5_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/date_time.h"
#include "core/base/real48.h"
#include "core/geodesy/file_coordinates.h"
#include "files/point_file_test_support.h"

namespace korvane {
namespace {

using testing::HeadBlock;
using testing::kTrackHeader;
using testing::kWaypointHeader;

// An empty subclass, so the tests group under the name Pcx5Reader while keeping the fixture's
// model, dialogs and progress.
class Pcx5Reader : public testing::PointFileTest {};

TDateTime At(int year, int month, int day, int hour, int minute, int second) {
    return *EncodeDateTime({year, month, day, hour, minute, second});
}

// Collects the ObjectTag of each point in list order, so a whole segment pattern compares as one
// vector.
std::vector<int> Tags(const std::vector<TGpsPoint>& points) {
    std::vector<int> tags;
    for (const TGpsPoint& point : points) {
        tags.push_back(point.ObjectTag);
    }
    return tags;
}

// Builds a DEG track line ending in CR LF with a fixed longitude, date and time; only the latitude
// and altitude vary.
std::string TrackLine(const char* lat, const char* alt = "  100") {
    return std::string("T  ") + lat + " E009.1701000 25-DEC-96 14:03:07 " + alt + "\r\n";
}

// Builds a waypoint line with a blank 40-character description and proximity 0. The identifier
// must be passed at its full column width.
std::string WaypointLine(const char* ident, const char* lat = "N47.6543000") {
    return std::string("W  ") + ident + " " + lat + " E009.1701000 25-DEC-96 14:03:07   412 " +
           std::string(40, ' ') + " 0.00000e+00\r\n";
}

TEST_F(Pcx5Reader, TrackWithTwoSegments) {
    model.NextObjectId = 30;
    ASSERT_TRUE(ReadFixture(PointFileKind::kTrack, "two_segments_deg.trk"));
    const std::vector<TGpsPoint> points = Points();
    ASSERT_EQ(points.size(), 5u);
    // With NextObjectId 30, the tags 31, 30, 30, 31, 30 mean two segments, of three points and of
    // two points.
    EXPECT_EQ(Tags(points), (std::vector<int>{31, 30, 30, 31, 30}));
    EXPECT_EQ(points[0].Kind, 'T');
    EXPECT_EQ(points[0].Lat, RoundReal48(47.6543));
    EXPECT_EQ(points[0].Lon, RoundReal48(9.1701));
    EXPECT_EQ(points[0].Alt, 412);
    EXPECT_EQ(points[0].DateTime, At(1996, 12, 25, 14, 3, 7));
    EXPECT_EQ(points[3].Lat, RoundReal48(-33.8688));
    EXPECT_EQ(points[3].Lon, RoundReal48(-70.6483));
    EXPECT_EQ(points[3].Alt, -9999);
    EXPECT_EQ(points[3].DateTime, At(2001, 1, 5, 8, 0, 0)); // "05-JAN-01" is 2001
    // The extent spans every point read from the fixture, including points not checked above.
    EXPECT_EQ(model.DataExtent.MinLat, RoundReal48(-33.869));
    EXPECT_EQ(model.DataExtent.MaxLat, RoundReal48(47.65455));
    EXPECT_EQ(model.DataExtent.MinLon, RoundReal48(-70.6483));
    EXPECT_EQ(model.DataExtent.MaxLon, RoundReal48(9.1704));
    EXPECT_EQ(model.NextObjectId, 30) << "the caller creates the object";
}

// The first point starts a segment without an empty line before it; an empty line in the middle
// starts the next. A line skipped for its range keeps the segment flag as it was.
TEST_F(Pcx5Reader, SegmentFlagAndRangeTest) {
    // Two lines are out of range (N90.5 and S95), so message 207 is shown once with a count of one
    // further line.
    dialogs.Expect(207, kButtonOk, "… und 1 weitere Zeile");
    const std::string file = HeadBlock("DEG") + TrackLine("N47.0000000") + "\r\n" + TrackLine("N90.5000000") +
                             TrackLine("N90.0000000") + TrackLine("S90.0000000") + TrackLine("N47.0000000") +
                             "\r\n" + TrackLine("S95.0000000") + TrackLine("N47.5000000");
    ASSERT_TRUE(ReadBytes(PointFileKind::kTrack, file));
    const std::vector<TGpsPoint> points = Points();
    // Trace of the tags: N47 starts the file (1); the empty line sets the flag; N90.5 is skipped
    // and leaves the flag set, so N90.0 gets 1 and is moved in to 89.99999; S90 and N47 get 0; the
    // next empty line sets the flag again; S95 is skipped; N47.5 gets 1.
    EXPECT_EQ(Tags(points), (std::vector<int>{1, 1, 0, 0, 1}));
    EXPECT_EQ(points[1].Lat, RoundReal48(89.99999)) << "a latitude of 90 is moved in";
    EXPECT_EQ(points[2].Lat, RoundReal48(-89.99999));
    EXPECT_EQ(points[4].Lat, RoundReal48(47.5));
}

TEST_F(Pcx5Reader, EmptyFilesAndMissingFiles) {
    for (const PointFileKind kind :
         {PointFileKind::kTrack, PointFileKind::kWaypoint, PointFileKind::kCombined}) {
        // An empty file, or one with only the head block, succeeds for every kind except route.
        EXPECT_TRUE(ReadBytes(kind, "")) << static_cast<int>(kind);
        EXPECT_TRUE(ReadBytes(kind, HeadBlock("DEG"))) << static_cast<int>(kind);
    }
    EXPECT_FALSE(ReadBytes(PointFileKind::kRoute, HeadBlock("DEG"))) << "a route file needs a point";
    EXPECT_EQ(model.PointCount(), 0);
    // Either no progress was reported, or the last report reached its maximum.
    EXPECT_TRUE(progress.steps.empty() || progress.steps.back().current == progress.steps.back().maximum);

    dialogs.Expect(213, kButtonOk, "Datei kann nicht geöffnet werden!");
    PointFileContext context = Context();
    // A missing file and a directory both fail with message 213.
    EXPECT_FALSE(ReadPointFile(PointFileKind::kTrack, PathOf("missing.trk"), context));
    dialogs.Verify();
    dialogs.Expect(213);
    EXPECT_FALSE(ReadPointFile(PointFileKind::kTrack, dir.Path().string(), context)) << "a directory";
}

// A read that fails after the file was opened ends the load with the system's reason. Reading
// this process's memory from address 0 is such a read: the file opens, the read gives EIO.
TEST_F(Pcx5Reader, ReadErrorIsReportedWithItsReason) {
    dialogs.ExpectErrorText("Fehler beim Lesen der Datei /proc/self/mem:\r\nEin-/Ausgabefehler");
    PointFileContext context = Context();
    EXPECT_FALSE(ReadPointFile(PointFileKind::kTrack, "/proc/self/mem", context));
    // The read-error message is shown with the error icon.
    EXPECT_EQ(dialogs.Shown().back().icon, MessageIcon::Error);
}

TEST_F(Pcx5Reader, RouteFileWithTwoRoutes) {
    model.NextObjectId = 10;
    ASSERT_TRUE(ReadFixture(PointFileKind::kRoute, "two_routes_dms.rte"));
    const std::vector<TGpsPoint> points = Points();
    ASSERT_EQ(points.size(), 4u);
    std::vector<std::string> names;
    for (const TGpsPoint& point : points) {
        names.push_back(point.RouteName.str());
        // With NextObjectId 10, every point gets 11.
        EXPECT_EQ(point.ObjectTag, 11) << "every waypoint starts a segment";
        EXPECT_EQ(point.Kind, 'W');
    }
    // The first point comes before any "R" line and so has no route name.
    EXPECT_EQ(names, (std::vector<std::string>{"", "A", "A", "B"}));
    EXPECT_EQ(points[0].Ident.view(), "START ");
    // The description keeps its trailing blanks up to the full 40-character column.
    EXPECT_EQ(points[0].Comment.view(), "vor der ersten Route                    ");
    EXPECT_EQ(points[3].Proximity, 1000);
}

TEST_F(Pcx5Reader, RouteFileWhosePointsAllFail) {
    dialogs.Expect(207);
    // The route's only waypoint is out of range: 207 is shown, and the read fails because a route
    // file needs at least one point.
    EXPECT_FALSE(
        ReadBytes(PointFileKind::kRoute, HeadBlock("DEG") + "R  00  A\r\n" + WaypointLine("X     ", "N95")));
}

// Each reader takes only its own lines: a combined file read as a track file gives its track
// points, as a waypoint file its waypoints; route names only come from the route reader.
TEST_F(Pcx5Reader, EachReaderTakesItsLines) {
    const std::string file = HeadBlock("DEG") + "R  00  A\r\n" + TrackLine("N47.0000000") + "\r\n" +
                             WaypointLine("W1    ") + TrackLine("N47.1000000");
    struct Case {
        PointFileKind kind;
        std::string kinds;
        std::vector<int> tags;
        std::string routeOfWaypoint;
    };
    // Tags: for the track reader, the empty line between the two T lines starts a second segment.
    // In the combined case, the waypoint and the T line after it each get 1.
    const Case cases[] = {
        {PointFileKind::kTrack, "TT", {1, 1}, ""},
        {PointFileKind::kWaypoint, "W", {1}, ""},
        {PointFileKind::kCombined, "TWT", {1, 1, 1}, ""},
        {PointFileKind::kRoute, "W", {1}, "A"},
    };
    for (const Case& c : cases) {
        // A fresh model for each case keeps its tags from depending on the earlier reads.
        DocumentModel fresh;
        PointFileContext context{fresh, datum, dialogs, progress};
        testing::WriteFileBytes(dir / "mixed.pcx", file);
        ASSERT_TRUE(ReadPointFile(c.kind, PathOf("mixed.pcx"), context));
        std::string kinds;
        std::vector<int> tags;
        for (const TGpsPoint& point : fresh.PointList()) {
            kinds += point.Kind;
            tags.push_back(point.ObjectTag);
            if (point.Kind == 'W') {
                EXPECT_EQ(point.RouteName.view(), c.routeOfWaypoint);
            }
        }
        EXPECT_EQ(kinds, c.kinds) << static_cast<int>(c.kind);
        EXPECT_EQ(tags, c.tags) << static_cast<int>(c.kind);
    }
}

// A message that single lines raise is told once, when the file has been read, with the count
// of the other lines that raised it; the messages that follow the file come after it. A single
// line gives the message as it stands.
TEST_F(Pcx5Reader, LineMessagesAreToldOnceWithTheCountOfLines) {
    // A datum line that the reader reports as foreign with message 200; the reader keeps the
    // points that follow it.
    const std::string other = "M  G European 1950        031 -8.700000e+01 ...\r\n";
    const std::string wrongDatum = "Falsches Kartendatum!\r\nUmwandlung nicht möglich!";
    const std::string outOfRange = "Koordinaten außerhalb des gültigen Bereichs!";
    struct Box {
        int code;
        std::string text;
    };
    struct Case {
        const char* name;
        std::string file;
        std::vector<Box> boxes;
        int points;
    };
    // Trace of the third case: N95, S95 and N91 are out of range (207 plus two further lines);
    // three foreign datum lines (200 plus two further lines); the bare "T" raises 201 alone. Only
    // N47 loads. Here the messages appear in the order their first lines came.
    const Case cases[] = {
        {"one foreign datum line",
         other + HeadBlock("DEG") + TrackLine("N47.0000000"),
         {{200, wrongDatum}},
         1},
        {"two foreign datum lines among the points",
         other + HeadBlock("DEG") + TrackLine("N47.0000000") + other + TrackLine("N47.1000000"),
         {{200, wrongDatum + "\r\n… und 1 weitere Zeile"}},
         2},
        {"positions out of range, foreign datums and a line without a position",
         HeadBlock("DEG") + TrackLine("N95.0000000") + other + TrackLine("N47.0000000") +
             TrackLine("S95.0000000") + other + other + TrackLine("N91.0000000") + "T\r\n",
         {{207, outOfRange + "\r\n… und 2 weitere Zeilen"},
          {200, wrongDatum + "\r\n… und 2 weitere Zeilen"},
          {201, "Datei hat kein gültiges Format!"}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A dialog recorder of its own per case, so one case's messages do not count toward the
        // next case.
        testing::ScriptedDialogs shown;
        for (const Box& box : c.boxes) {
            shown.Expect(box.code);
        }
        DocumentModel fresh;
        PointFileContext context{fresh, datum, shown, progress};
        testing::WriteFileBytes(dir / "lines.trk", c.file);
        EXPECT_TRUE(ReadPointFile(PointFileKind::kTrack, PathOf("lines.trk"), context));
        EXPECT_EQ(fresh.PointCount(), c.points) << "the points load all the same";
        ASSERT_EQ(shown.Shown().size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(shown.Shown()[i].text, c.boxes[i].text);
        }
    }
}

// Data lines with no readable position: before any "U" line, in the UTM form, or without the
// position fields. They are skipped, and one message 201 follows the file.
TEST_F(Pcx5Reader, UnreadablePositionsAreSkippedWithOneMessage) {
    dialogs.Expect(201, kButtonOk, "Datei hat kein gültiges Format!");
    // Trace: the first line comes before any "U" line; the UTM line makes the next position
    // unreadable; "T" and "T  N47.2" lack fields. All four are skipped. The DM line N4712.00000
    // E00906.00000 gives 47 + 12/60 = 47.2 and 9 + 6/60 = 9.1.
    const std::string file = TrackLine("N47.0000000") +
                             "U  UTM UPS\r\nT  32T 0512345 5281234 25-DEC-96 14:03:07 5\r\n" +
                             "U  LAT LON DEG\r\n" + TrackLine("N47.1000000") + "T\r\nT  N47.2\r\n" +
                             "U  LAT LON DM\r\n" + "T  N4712.00000 E00906.00000 25-DEC-96 14:03:07 5\r\n";
    ASSERT_TRUE(ReadBytes(PointFileKind::kCombined, file));
    const std::vector<TGpsPoint> points = Points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].Lat, RoundReal48(47.1));
    EXPECT_EQ(points[0].ObjectTag, 1) << "skipped lines leave the segment flag alone";
    EXPECT_EQ(points[1].Lat, RoundReal48(47.2));
    EXPECT_EQ(points[1].Lon, RoundReal48(9.1));

    dialogs.Expect(201);
    // Without any "U" line, the route file's only waypoint cannot be read: 201 is shown and the
    // read fails.
    EXPECT_FALSE(ReadBytes(PointFileKind::kRoute, "R  00  A\r\n" + WaypointLine("X     ")));
}

TEST_F(Pcx5Reader, SymbolColumnWarnsAfterTheFile) {
    dialogs.Expect(264, kButtonOk, "Symbolinformationen");
    ASSERT_TRUE(ReadFixture(PointFileKind::kWaypoint, "other_writer_unpadded_dm.wpt"));
    EXPECT_EQ(model.PointCount(), 3);
    // Only the waypoint reader looks for the column.
    dialogs.Verify();
    DocumentModel other;
    PointFileContext context{other, datum, dialogs, progress};
    // No message is queued after Verify, so a 264 from the combined reader would fail the test.
    EXPECT_TRUE(ReadPointFile(PointFileKind::kCombined,
                              std::string(KORVANE_TEST_DATA_DIR) + "/pcx5/other_writer_unpadded_dm.wpt",
                              context));
}

// Files from other programs: unpadded degrees, 60 minutes, German and long month names,
// four-digit years, LF line ends and route headers without a route number.
TEST_F(Pcx5Reader, FilesOfOtherWriters) {
    dialogs.Expect(264);
    ASSERT_TRUE(ReadFixture(PointFileKind::kWaypoint, "other_writer_unpadded_dm.wpt"));
    std::vector<TGpsPoint> points = Points();
    // Unpadded DM: N117.418 reads as 1 + 17.418/60 degrees.
    EXPECT_EQ(points[0].Lat, RoundReal48(1 + 17.418 / 60));
    EXPECT_EQ(points[0].Lon, RoundReal48(9 + 51.5 / 60));
    EXPECT_EQ(points[0].Ident.view(), "GC1A2B");
    EXPECT_NEAR(points[1].Lat, 47 + 10.558 / 60, 0.001 / 3600);
    // Writing the value back in DM form gives the padded text N4710.55800.
    EXPECT_EQ(FileLatText(points[1].Lat, FileCoordForm::kDm), "N4710.55800");
    EXPECT_EQ(points[2].Lat, RoundReal48(-1.0));
    EXPECT_EQ(points[2].Proximity, 0);

    ASSERT_TRUE(model.ClearPoints());
    ASSERT_TRUE(ReadFixture(PointFileKind::kTrack, "other_writer_dates_lf.trk"));
    points = Points();
    std::vector<TDateTime> dates;
    for (const TGpsPoint& point : points) {
        dates.push_back(point.DateTime);
    }
    EXPECT_EQ(dates, (std::vector<TDateTime>{At(2001, 6, 5, 14, 3, 7), At(2010, 3, 31, 23, 59, 59),
                                             At(1999, 12, 1, 0, 0, 0), At(2005, 3, 1, 0, 0, 0),
                                             At(2003, 10, 2, 6, 30, 0), At(1997, 1, 3, 12, 0, 0)}));
    EXPECT_EQ(points[0].Alt, 412);
    // The whole LF file is a single segment.
    EXPECT_EQ(Tags(points), (std::vector<int>{1, 0, 0, 0, 0, 0}));

    ASSERT_TRUE(model.ClearPoints());
    ASSERT_TRUE(ReadFixture(PointFileKind::kRoute, "other_writer_route_names.rte"));
    std::vector<std::string> names;
    for (const TGpsPoint& point : Points()) {
        names.push_back(point.RouteName.str());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Bodensee Runde", "Bodensee Runde", "Rhein"}));
}

TEST_F(Pcx5Reader, LfLineEndsReadAsCrLf) {
    std::string lf = testing::FixtureBytes("combined_dms.grm");
    // After the CR is erased, position at holds the LF, so searching again from at finds the next
    // pair without skipping any.
    for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) {
        lf.erase(at, 1);
    }
    ASSERT_TRUE(ReadFixture(PointFileKind::kCombined, "combined_dms.grm"));
    DocumentModel fromLf;
    PointFileContext context{fromLf, datum, dialogs, progress};
    testing::WriteFileBytes(dir / "lf.grm", lf);
    ASSERT_TRUE(ReadPointFile(PointFileKind::kCombined, PathOf("lf.grm"), context));
    ASSERT_EQ(fromLf.PointCount(), model.PointCount());
    auto a = model.PointList().begin();
    for (const TGpsPoint& point : fromLf.PointList()) {
        EXPECT_EQ(point.Lat, a->Lat);
        EXPECT_EQ(point.Lon, a->Lon);
        EXPECT_EQ(point.Ident, a->Ident);
        EXPECT_EQ(point.Comment, a->Comment);
        EXPECT_EQ(point.Proximity, a->Proximity);
        EXPECT_EQ(point.ObjectTag, a->ObjectTag);
        ++a;
    }
}

TEST_F(Pcx5Reader, ProgressIsTheShareOfBytesRead) {
    const std::string file = HeadBlock("DEG") + TrackLine("N47.0000000") + TrackLine("N47.1000000");
    ASSERT_TRUE(ReadBytes(PointFileKind::kTrack, file));
    // One report per line; the 11 reports mean the head block gives nine lines before the two
    // track lines.
    ASSERT_EQ(progress.steps.size(), 11u) << "one report per line";
    EXPECT_EQ(progress.steps[0].current, 2);
    // current counts the bytes consumed through the end of each line: the first line is 2 bytes
    // long and the second is 28.
    EXPECT_EQ(progress.steps[1].current, 2 + 28);
    for (const ProgressStep& step : progress.steps) {
        EXPECT_EQ(step.maximum, static_cast<std::int64_t>(file.size()));
    }
    EXPECT_EQ(progress.steps.back().current, static_cast<std::int64_t>(file.size()));
}

// A file far beyond 32 767 points is read whole; only when the memory runs out (the lists'
// capacity stands in for it) does the reader stop at the first point too many, and what the
// lines before raised is told before.
TEST_F(Pcx5Reader, MoreThan32767Points) {
    // The first track line is out of range, so 207 is shown for both reads below.
    std::string file = HeadBlock("DEG") + TrackLine("N95.0000000");
    const std::string line = TrackLine("N47.0000000");
    for (int i = 0; i < 40000; ++i) {
        file += line;
    }
    dialogs.Expect(207);
    EXPECT_TRUE(ReadBytes(PointFileKind::kTrack, file));
    EXPECT_EQ(model.PointCount(), 40000);

    model.ClearPoints();
    // With capacity 32767, the 32768th point cannot be added: 207 is shown first, then 202, and
    // the read returns false.
    model.SetListCapacity(32767);
    dialogs.Expect(207).Expect(202, kButtonOk, "Unbekanntes Dateiformat!");
    EXPECT_FALSE(ReadBytes(PointFileKind::kTrack, file));
    EXPECT_EQ(model.PointCount(), 32767) << "the points read so far stay for the caller";
}

TEST_F(Pcx5Reader, BinaryAndBrokenInputReadsCleanly) {
    // Lines that are cut, lines of NUL bytes and high bytes: nothing crashes, every point read
    // is a valid position.
    std::string file = HeadBlock("DMS");
    // The length is passed explicitly because the literal contains NUL bytes, which a plain
    // C-string constructor would stop at.
    constexpr char kBinaryLine[] = "T  N\0\0\0\xff E\x80\x80 25-\xC3-9\r\n";
    file += std::string(kBinaryLine, sizeof kBinaryLine - 1);
    file += "W  \r\nW  ABC\r\nW  ABCDEFGHIJKLMNOPQRSTUVWXYZ N\r\nT  N1 E1 - - \r\n";
    file += std::string(1000, 'T') + "\r\n" + std::string(5000, '\0') + "\n";
    // All the unreadable lines together give a single 201.
    dialogs.Expect(201);
    EXPECT_TRUE(ReadBytes(PointFileKind::kCombined, file));
    for (const TGpsPoint& point : model.PointList()) {
        EXPECT_LT(std::abs(point.Lat), 90);
        EXPECT_LT(std::abs(point.Lon), 180);
    }
}

} // namespace
} // namespace korvane
