/*
 * Checks the PCX5 writer both against exact bytes and through round trips with the reader. The
 * fixture's model is filled through Add, and WrittenBytes writes one kind in one coordinate form,
 * optionally for a selection of objects, and returns the bytes. The golden fixtures pin the
 * layout, because reading one and writing it back must reproduce it. Other tests fix segment
 * breaks, column widths, the datum line, object selection, the output when nothing matches,
 * progress steps and the failure cases.
 */
#include "core/files/pcx5_writer.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/date_time.h"
#include "files/point_file_test_support.h"
#include "support/file_situations.h"

namespace korvane {
namespace {

using testing::FixtureBytes;
using testing::HeadBlock;
using testing::kTrackHeader;
using testing::kWaypointHeader;

class Pcx5Writer : public testing::PointFileTest {
protected:
    // Every field besides kind, tag, latitude and longitude is fixed, so the written lines differ
    // only there. The default longitude 9.5 appears as E009.5000000.
    TGpsPoint Point(char kind, std::uint16_t tag, double lat, double lon = 9.5) {
        TGpsPoint point;
        point.Kind = kind;
        point.ObjectTag = tag;
        point.Lat = lat;
        point.Lon = lon;
        point.DateTime = *EncodeDateTime({1996, 12, 25, 14, 3, 7});
        point.Alt = 412;
        return point;
    }
    // A failed ASSERT returns only from this helper, but the test is still marked failed.
    void Add(const TGpsPoint& point) { ASSERT_TRUE(model.AddPoint(point)); }
};

// form is the coordinate form the fixture is written in, so writing in it must reproduce the file
// byte for byte.
struct GoldenFile {
    const char* name;
    PointFileKind kind;
    FileCoordForm form;
};

constexpr GoldenFile kGoldenFiles[] = {
    {"two_segments_deg.trk", PointFileKind::kTrack, FileCoordForm::kDeg},
    {"waypoints_dm.wpt", PointFileKind::kWaypoint, FileCoordForm::kDm},
    {"two_routes_dms.rte", PointFileKind::kRoute, FileCoordForm::kDms},
    {"combined_dms.grm", PointFileKind::kCombined, FileCoordForm::kDms},
};

// Reading a file of our own layout and writing it again gives the same bytes: the two track
// segments, the 8-character identifier, the full description, the two routes numbered 00 and
// 01 after a point without route.
TEST_F(Pcx5Writer, GoldenFilesReadAndWriteBackByteForByte) {
    for (const GoldenFile& golden : kGoldenFiles) {
        DocumentModel fresh;
        PointFileContext context{fresh, datum, dialogs, progress};
        ASSERT_TRUE(
            ReadPointFile(golden.kind, std::string(KORVANE_TEST_DATA_DIR) + "/pcx5/" + golden.name, context));
        const std::string path = PathOf("again.pcx");
        // An empty-initialized selection, which here writes back every point read.
        ASSERT_TRUE(WritePointFile(golden.kind, path, {}, golden.form, context));
        EXPECT_EQ(testing::ReadFileBytes(path), FixtureBytes(golden.name)) << golden.name;
    }
}

// Write, read back, write again: identical bytes for every kind in every form.
TEST_F(Pcx5Writer, RoundTripsInEveryForm) {
    // The first write may differ from the fixture when the form changes, so the second write is
    // compared with the first, not with the fixture.
    for (const GoldenFile& golden : kGoldenFiles) {
        for (const FileCoordForm form : {FileCoordForm::kDeg, FileCoordForm::kDm, FileCoordForm::kDms}) {
            DocumentModel first;
            PointFileContext context{first, datum, dialogs, progress};
            ASSERT_TRUE(ReadPointFile(golden.kind,
                                      std::string(KORVANE_TEST_DATA_DIR) + "/pcx5/" + golden.name, context));
            ASSERT_TRUE(WritePointFile(golden.kind, PathOf("first.pcx"), {}, form, context));
            DocumentModel second;
            PointFileContext secondContext{second, datum, dialogs, progress};
            ASSERT_TRUE(ReadPointFile(golden.kind, PathOf("first.pcx"), secondContext));
            ASSERT_TRUE(WritePointFile(golden.kind, PathOf("second.pcx"), {}, form, secondContext));
            EXPECT_EQ(testing::ReadFileBytes(dir / "second.pcx"), testing::ReadFileBytes(dir / "first.pcx"))
                << golden.name << " form " << static_cast<int>(form);
            EXPECT_EQ(second.PointCount(), first.PointCount());
        }
    }
}

// Round trips over a wide spread of positions and dates, in all three forms.
TEST_F(Pcx5Writer, RoundTripsOfManyPositions) {
    for (int i = 0; i < 2000; ++i) {
        // Latitudes run from -89.99999 to about 89.91 and longitudes from -179.99999 to about
        // 179.82. Every seventh point has tag 1.
        TGpsPoint point = Point(i % 3 == 0 ? 'W' : 'T', i % 7 == 0 ? 1 : 0, -89.99999 + i * 0.0899999,
                                -179.99999 + i * 0.1799999 + i * 1e-7);
        point.DateTime =
            *EncodeDateTime({1990 + i % 100, 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i * 7) % 60});
        // i * 37 % 65536 ranges over 0 to 65535, so altitudes cover -32768 to 32767.
        point.Alt = static_cast<std::int16_t>(i * 37 % 65536 - 32768);
        point.Ident = std::string("P").append(std::to_string(i));
        point.Proximity = i * 1.5;
        Add(point);
    }
    for (const FileCoordForm form : {FileCoordForm::kDeg, FileCoordForm::kDm, FileCoordForm::kDms}) {
        const std::string first = WrittenBytes(PointFileKind::kCombined, form);
        DocumentModel again;
        PointFileContext context{again, datum, dialogs, progress};
        testing::WriteFileBytes(dir / "first.grm", first);
        ASSERT_TRUE(ReadPointFile(PointFileKind::kCombined, PathOf("first.grm"), context));
        ASSERT_TRUE(WritePointFile(PointFileKind::kCombined, PathOf("second.grm"), {}, form, context));
        EXPECT_EQ(testing::ReadFileBytes(dir / "second.grm"), first) << static_cast<int>(form);
    }
}

TEST_F(Pcx5Writer, TrackWithTwoSegments) {
    // Tag 11 starts a segment and 10 continues it. The waypoint is left out of the track, so the
    // last point starts a second segment, with its own empty line and header.
    Add(Point('T', 11, 47.5));
    Add(Point('T', 10, 47.25));
    Add(Point('W', 11, 1)); // not a track point
    Add(Point('T', 11, -47.125));
    const std::string line1 = "T  N47.5000000 E009.5000000 25-DEC-96 14:03:07   412\r\n";
    const std::string line2 = "T  N47.2500000 E009.5000000 25-DEC-96 14:03:07   412\r\n";
    const std::string line3 = "T  S47.1250000 E009.5000000 25-DEC-96 14:03:07   412\r\n";
    EXPECT_EQ(WrittenBytes(PointFileKind::kTrack, FileCoordForm::kDeg),
              HeadBlock("DEG") + "\r\n" + kTrackHeader + line1 + line2 + "\r\n" + kTrackHeader + line3);
    // The combined file heads its track section once, before the first segment.
    const std::string waypoint = "W         N01.0000000 E009.5000000 25-DEC-96 14:03:07   412 " +
                                 std::string(40, ' ') + " 0.00000e+00\r\n";
    EXPECT_EQ(WrittenBytes(PointFileKind::kCombined, FileCoordForm::kDeg),
              HeadBlock("DEG") + "\r\n" + kTrackHeader + line1 + line2 + "\r\n" + kTrackHeader + line3 +
                  "\r\n" + kWaypointHeader + waypoint);
}

TEST_F(Pcx5Writer, LongIdentifierAndComment) {
    TGpsPoint point = Point('W', 1, 47.5);
    point.Ident = "ABCDEFGH";
    point.Comment = std::string(45, 'c') + "XXXXX"; // 50 characters; the record keeps 40
    point.Proximity = 150;
    Add(point);
    const std::string bytes = WrittenBytes(PointFileKind::kWaypoint, FileCoordForm::kDeg);
    const std::string line = "W  ABCDEFGH N47.5000000 E009.5000000 25-DEC-96 14:03:07   412 " +
                             std::string(40, 'c') + " 1.50000e+02\r\n";
    EXPECT_EQ(bytes, HeadBlock("DEG") + "\r\n" + kWaypointHeader + line);
    EXPECT_EQ(line.find("N47.5"), std::string(kWaypointHeader).find("LATITUDE") + 2)
        << "the fields stand two characters right of their columns";
}

TEST_F(Pcx5Writer, DatumLine) {
    // The line lists Da, Df, Dx, Dy, Dz in %e style with six decimals. The index is padded to
    // three columns, so 31 is written as " 31".
    datum.Name = "European 1950";
    datum.Index = 31;
    datum.Dx = -87;
    datum.Dy = -98;
    datum.Dz = -121;
    datum.Da = -251;
    datum.Df = -0.14192702e-4;
    const std::string bytes = WrittenBytes(PointFileKind::kTrack, FileCoordForm::kDeg);
    EXPECT_NE(bytes.find("\r\nM  G European 1950         31 -2.510000e+02 -1.419270e-05 -8.700000e+01 "
                         "-9.800000e+01 -1.210000e+02 \r\n"),
              std::string::npos)
        << bytes;
    datum.Dx = -84;
    datum.Dy = 0;
    // A zero shift is written with an explicit plus sign.
    EXPECT_NE(WrittenBytes(PointFileKind::kTrack, FileCoordForm::kDeg).find(" -8.400000e+01 +0.000000e+00 "),
              std::string::npos);
}

TEST_F(Pcx5Writer, SelectionByObject) {
    for (const std::uint16_t tag : {11, 21, 31, 20}) {
        Add(Point('W', tag, tag / 10.0));
    }
    struct Case {
        PointSelection selection;
        std::string lats;
    };
    // Selecting object 20 writes tags 21 and 20, and {10, 30} writes 11 and 31. When objectA is
    // kEveryObjectId, every point is written whatever objectB holds. Object 40 has no points.
    const Case cases[] = {
        {{kEveryObjectId, kEveryObjectId}, "N01N02N03N02"},
        {{20, kEveryObjectId}, "N02N02"},
        {{10, 30}, "N01N03"},
        {{40, kEveryObjectId}, ""},
        {{kEveryObjectId, 10}, "N01N02N03N02"},
    };
    for (const Case& c : cases) {
        const std::string bytes = WrittenBytes(PointFileKind::kWaypoint, FileCoordForm::kDeg, c.selection);
        std::string lats;
        for (std::size_t at = bytes.find("\r\nW  "); at != std::string::npos;
             at = bytes.find("\r\nW  ", at + 1)) {
            // at + 12 skips the CR LF, "W  ", the six blank identifier columns and a blank. The
            // three characters taken are the hemisphere and whole degrees, so a latitude of 1.1
            // gives N01.
            lats += bytes.substr(at + 12, 3);
        }
        EXPECT_EQ(lats, c.lats) << c.selection.objectA << " " << c.selection.objectB;
    }
}

// An object without points of the written kind: the head block, and the headers the kind
// always writes.
TEST_F(Pcx5Writer, NothingToWrite) {
    Add(Point('T', 1, 47));
    // With only a track point in the model, the waypoint file still gets its header, while the
    // route file is just the head block.
    EXPECT_EQ(WrittenBytes(PointFileKind::kWaypoint, FileCoordForm::kDm),
              HeadBlock("DM") + "\r\n" + kWaypointHeader);
    EXPECT_EQ(WrittenBytes(PointFileKind::kRoute, FileCoordForm::kDms), HeadBlock("DMS"));
    ASSERT_TRUE(model.ClearPoints());
    EXPECT_EQ(WrittenBytes(PointFileKind::kTrack, FileCoordForm::kDeg), HeadBlock("DEG"));
    // With no points at all, the track file is just the head block, and the combined file still
    // writes both section headers.
    EXPECT_EQ(WrittenBytes(PointFileKind::kCombined, FileCoordForm::kDeg),
              HeadBlock("DEG") + "\r\n" + kTrackHeader + "\r\n" + kWaypointHeader);
}

TEST_F(Pcx5Writer, ProgressPerListEntry) {
    Add(Point('T', 1, 47));
    Add(Point('W', 1, 47));
    Add(Point('T', 0, 47));
    WrittenBytes(PointFileKind::kTrack, FileCoordForm::kDeg);
    std::vector<std::pair<std::int64_t, std::int64_t>> steps;
    for (const ProgressStep& step : progress.steps) {
        steps.emplace_back(step.current, step.maximum);
    }
    using Steps = std::vector<std::pair<std::int64_t, std::int64_t>>;
    // One report before each list entry, with the list size 3 as the maximum, even though only two
    // of the entries are track points.
    EXPECT_EQ(steps, (Steps{{0, 3}, {1, 3}, {2, 3}}));
    progress.steps.clear();
    WrittenBytes(PointFileKind::kCombined, FileCoordForm::kDeg);
    steps.clear();
    for (const ProgressStep& step : progress.steps) {
        steps.emplace_back(step.current, step.maximum);
    }
    // The combined writer goes over the list twice, so the reports run 0 to 5 out of 6.
    EXPECT_EQ(steps, (Steps{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}}));
}

TEST_F(Pcx5Writer, FileThatCannotBeCreated) {
    Add(Point('T', 1, 47));
    // A file that cannot be created raises 213, followed by the error text with the system's
    // reason.
    dialogs.Expect(213).ExpectErrorText(PathOf("no/such/dir/T.TRK") +
                                        ":\r\nDatei oder Verzeichnis nicht gefunden");
    PointFileContext context = Context();
    EXPECT_FALSE(
        WritePointFile(PointFileKind::kTrack, PathOf("no/such/dir/T.TRK"), {}, FileCoordForm::kDeg, context));
}

// A write error part way through (here: the file may not grow beyond 100 kB) is reported with
// the system's reason; neither a truncated file nor the temporary file stays behind, and an
// older file under the name is still kept as its backup by the save (not by the writer).
TEST_F(Pcx5Writer, WriteErrorLeavesNoTruncatedFile) {
    // Each line is 54 bytes, so 5000 lines make about 270 kB, well past the limit.
    for (int i = 0; i < 5000; ++i) {
        Add(Point('T', i % 100 == 0 ? 1 : 0, 47 + i * 1e-5));
    }
    dialogs.ExpectErrorText("Fehler beim Schreiben der Datei " + PathOf("T.TRK") + ":\r\nDatei zu groß");
    {
        // The limit is lifted when the block ends, before the directory is checked.
        const testing::FileSizeLimit limit(100 * 1000);
        PointFileContext context = Context();
        EXPECT_FALSE(
            WritePointFile(PointFileKind::kTrack, PathOf("T.TRK"), {}, FileCoordForm::kDeg, context));
    }
    // An empty directory means neither the partial file nor a temporary file was left behind.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].icon, MessageIcon::Error);
}

} // namespace
} // namespace korvane
