/*
 * Checks WriteGpxFile on points built in the shared model. The tests cover the exact bytes of a
 * combined file, which parts each kind of file holds, and a write and read back through
 * ReadGpxFile that gives the same bytes again. They also send files in the fixtures' own format
 * through GPX and compare the result. Points are added with Add, grouped into objects by their
 * tags, and a selection picks which object is written to out.gpx.
 */
#include "core/files/gpx_writer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/date_time.h"
#include "core/files/gpx_reader.h"
#include "core/messages/message_codes.h"
#include "files/point_file_test_support.h"

namespace korvane {
namespace {

// Every written file starts with this header, even when it holds no points.
constexpr const char* kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"Korvane 1.02\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
    "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n";

class GpxWriter : public testing::PointFileTest {
protected:
    // The helper returns void because ASSERT_TRUE needs that; a failed add returns from this
    // helper only.
    void Add(char kind, std::uint16_t tag, double lat, double lon, const char* ident = "",
             const char* comment = "", const char* route = "", std::int16_t alt = kMissingAltitude,
             TDateTime dateTime = 0.0, double proximity = 0.0) {
        TGpsPoint point;
        point.Kind = kind;
        point.ObjectTag = tag;
        point.Lat = lat;
        point.Lon = lon;
        point.Ident = ident;
        point.Comment = comment;
        point.RouteName = route;
        point.Alt = alt;
        point.DateTime = dateTime;
        point.Proximity = proximity;
        ASSERT_TRUE(model.AddPoint(point));
    }

    // The bytes written, or "" when the writer failed.
    std::string Written(PointFileKind content, PointSelection selection = {}) {
        PointFileContext context = Context();
        const std::string path = PathOf("out.gpx");
        // A failed write gives an empty string instead of the file's bytes.
        if (!WriteGpxFile(content, path, selection, context)) {
            return "";
        }
        return testing::ReadFileBytes(path);
    }

    // One object of every kind of point: two waypoints, two routes, a track of two segments,
    // and a track point of another object.
    void AddEverything() {
        // Tags 20 and 21 belong to one object. For track points, 21 opens a segment and 20
        // continues it, so the three track points of object 20 form segments of two and one. The
        // last point, tagged 31, is another object, and a selection for 20 leaves it out.
        const TDateTime christmas = *EncodeDateTime({1996, 12, 25, 14, 3, 7});
        Add('T', 21, 47.5, 9.5, "", "", "", 400, christmas);
        // On writing, the ident loses its padding and the comment loses its trailing blanks. The
        // comment's markup characters are escaped and its Windows-1252 bytes are written as UTF-8.
        Add('W', 21, 47.6543, 9.1701, "01    ", "Fish & <Chips> \"\xC4\" \x80    ", "", 412, christmas,
            50.25);
        // The altitude -9999 gets no ele element in the expected output.
        Add('T', 20, -33.8688, -70.6483, "", "", "", -9999, *EncodeDateTime({2024, 5, 1, 6, 0, 0, 250}));
        Add('W', 21, 47.66, 9.18, "R1", "",
            "\xDC"
            "ber");
        // Coordinates of 1e-9 check that all nine decimals are written.
        Add('T', 21, 0.000000001, -0.000000001);
        Add('W', 21, 47.67, 9.19, "R2", "",
            "\xDC"
            "ber");
        Add('W', 21, 47.68, 9.2, "R3", "", "zweite");
        // The tab is written as a character reference and the 0x01 control byte as "?".
        Add('W', 21, 1, 2, "CTRL", "a\tb\x01");
        Add('T', 31, 1, 1);
    }
};

TEST_F(GpxWriter, CombinedFileInTheOrderOfTheSchema) {
    AddEverything();
    // Waypoints with a route name become route points, with a new rte each time the name changes,
    // and waypoints without one stay wpt. The output order is wpt, then rte, then trk.
    EXPECT_EQ(Written(PointFileKind::kCombined, {20, kEveryObjectId}),
              std::string(kHead) + "  <wpt lat=\"47.654300000\" lon=\"9.170100000\">\n"
                                   "    <ele>412</ele>\n"
                                   "    <time>1996-12-25T14:03:07Z</time>\n"
                                   "    <name>01</name>\n"
                                   "    <cmt>Fish &amp; &lt;Chips&gt; \"Ä\" €</cmt>\n"
                                   "    <extensions>\n"
                                   "      <gpxx:WaypointExtension "
                                   "xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\">\n"
                                   "        <gpxx:Proximity>50.25</gpxx:Proximity>\n"
                                   "      </gpxx:WaypointExtension>\n"
                                   "    </extensions>\n"
                                   "  </wpt>\n"
                                   "  <wpt lat=\"1.000000000\" lon=\"2.000000000\">\n"
                                   "    <name>CTRL</name>\n"
                                   "    <cmt>a&#9;b?</cmt>\n"
                                   "  </wpt>\n"
                                   "  <rte>\n"
                                   "    <name>Über</name>\n"
                                   "    <rtept lat=\"47.660000000\" lon=\"9.180000000\">\n"
                                   "      <name>R1</name>\n"
                                   "    </rtept>\n"
                                   "    <rtept lat=\"47.670000000\" lon=\"9.190000000\">\n"
                                   "      <name>R2</name>\n"
                                   "    </rtept>\n"
                                   "  </rte>\n"
                                   "  <rte>\n"
                                   "    <name>zweite</name>\n"
                                   "    <rtept lat=\"47.680000000\" lon=\"9.200000000\">\n"
                                   "      <name>R3</name>\n"
                                   "    </rtept>\n"
                                   "  </rte>\n"
                                   "  <trk>\n"
                                   "    <trkseg>\n"
                                   "      <trkpt lat=\"47.500000000\" lon=\"9.500000000\">\n"
                                   "        <ele>400</ele>\n"
                                   "        <time>1996-12-25T14:03:07Z</time>\n"
                                   "      </trkpt>\n"
                                   "      <trkpt lat=\"-33.868800000\" lon=\"-70.648300000\">\n"
                                   "        <time>2024-05-01T06:00:00.250Z</time>\n"
                                   "      </trkpt>\n"
                                   "    </trkseg>\n"
                                   "    <trkseg>\n"
                                   "      <trkpt lat=\"0.000000001\" lon=\"-0.000000001\">\n"
                                   "      </trkpt>\n"
                                   "    </trkseg>\n"
                                   "  </trk>\n"
                                   "</gpx>\n");
    // Three passes over nine entries.
    ASSERT_EQ(progress.steps.size(), 27u);
    EXPECT_EQ(progress.steps.back().current, 26);
    EXPECT_EQ(progress.steps.back().maximum, 27);
}

TEST_F(GpxWriter, EachKindWritesItsOwnContent) {
    AddEverything();
    struct Case {
        PointFileKind content;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // A waypoint file holds routes too but no track. A route file turns every waypoint into a
    // route point, so the first point, which has no route name, opens an rte without a name.
    const Case cases[] = {
        {PointFileKind::kTrack, {"<trk>", "<trkseg>"}, {"<wpt", "<rte>"}},
        {PointFileKind::kWaypoint, {"<wpt", "<rte>\n    <name>Über</name>"}, {"<trk>"}},
        {PointFileKind::kRoute,
         {"<rte>\n    <rtept lat=\"47.654300000\"", "<rte>\n    <name>Über</name>"},
         {"<wpt", "<trk>"}},
    };
    for (const Case& c : cases) {
        const std::string written = Written(c.content);
        for (const std::string& part : c.present) {
            EXPECT_NE(written.find(part), std::string::npos) << part;
        }
        for (const std::string& part : c.absent) {
            EXPECT_EQ(written.find(part), std::string::npos) << part;
        }
    }
    // A route file's waypoints without a route name make one route without a name, and the
    // routes follow the changes of the name.
    const std::string routes = Written(PointFileKind::kRoute);
    std::size_t count = 0;
    // Searching again from at + 1 counts each rte start tag once.
    for (std::size_t at = routes.find("<rte>"); at != std::string::npos; at = routes.find("<rte>", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 4u) << "no name, Über, zweite, no name";
}

// What Korvane writes it reads back as it was, and writes again byte for byte.
TEST_F(GpxWriter, RoundTrip) {
    AddEverything();
    // Only object 20 is written and kept for comparison; the point tagged 31 is left out of both.
    const std::string first = Written(PointFileKind::kCombined, {20, kEveryObjectId});
    std::vector<TGpsPoint> before;
    for (const TGpsPoint& point : model.PointList()) {
        if (ObjectIdOfTag(point.ObjectTag) == 20) {
            before.push_back(point);
        }
    }
    model.ClearPoints();
    testing::WriteFileBytes(dir / "again.gpx", first);
    PointFileContext context = Context();
    // The points read back take object id 20 again, so writing with the default selection repeats
    // the first file.
    model.NextObjectId = 20;
    const GpxRead read = ReadGpxFile(PathOf("again.gpx"), context);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.content, PointFileKind::kCombined);
    EXPECT_EQ(Written(PointFileKind::kCombined), first);

    // The same points in the order of the file: waypoints, routes, track.
    const std::vector<TGpsPoint> after = Points();
    ASSERT_EQ(after.size(), before.size());
    // before is in the model's order; the file lists waypoints 1 and 7, then route points 3, 5 and
    // 6, then track points 0, 2 and 4.
    const std::vector<int> order = {1, 7, 3, 5, 6, 0, 2, 4};
    for (std::size_t i = 0; i < after.size(); ++i) {
        const TGpsPoint& was = before[static_cast<std::size_t>(order[i])];
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].Kind, was.Kind);
        EXPECT_EQ(after[i].Lat, was.Lat);
        EXPECT_EQ(after[i].Lon, was.Lon);
        EXPECT_EQ(after[i].Alt, was.Alt);
        EXPECT_EQ(after[i].DateTime, was.DateTime);
        EXPECT_EQ(after[i].RouteName.view(), was.RouteName);
        // Points read back as waypoints end in 1, and track points keep the digit that marks a
        // segment start or a following point.
        EXPECT_EQ(after[i].ObjectTag % 10, was.Kind == 'W' ? 1 : was.ObjectTag % 10);
    }
    EXPECT_EQ(after[0].Ident.view(), "01") << "the padding of the PCX5 column is gone";
    // The comment comes back in Windows-1252 without its trailing blanks.
    EXPECT_EQ(after[0].Comment.view(), "Fish & <Chips> \"\xC4\" \x80");
}

// A PCX5 file written through GPX gives the bytes it gives when written again directly: GPX
// holds every value of the points (texts without their column padding, which PCX5 restores).
TEST_F(GpxWriter, Pcx5ThroughGpxGivesTheSamePcx5Bytes) {
    struct Case {
        const char* fixture;
        FileCoordForm form;
        bool symbols;
    };
    const Case cases[] = {
        {"two_segments_deg.trk", FileCoordForm::kDeg, false},
        {"other_writer_dates_lf.trk", FileCoordForm::kDeg, false},
        {"waypoints_dm.wpt", FileCoordForm::kDm, false},
        {"other_writer_unpadded_dm.wpt", FileCoordForm::kDm, true},
        {"combined_dms.grm", FileCoordForm::kDms, false},
        {"two_routes_dms.rte", FileCoordForm::kDms, false},
        {"other_writer_route_names.rte", FileCoordForm::kDm, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The file kind comes from the extension of the fixture's name.
        const PointFileKind kind = *PointFileKindOfPath(c.fixture);
        model.ClearPoints();
        // One fixture has symbols that are lost on reading, which raises kMsgSymbolsLost;
        // dialogs.Verify below checks this for each case.
        if (c.symbols) {
            dialogs.Expect(kMsgSymbolsLost);
        }
        ASSERT_TRUE(ReadFixture(kind, c.fixture));
        // The bytes written directly in the fixture's coordinate form are the reference; the GPX
        // file is then read into an empty model and written the same way.
        const std::string direct = WrittenBytes(kind, c.form);
        const std::string gpx = Written(kind);

        model.ClearPoints();
        testing::WriteFileBytes(dir / "through.gpx", gpx);
        PointFileContext context = Context();
        ASSERT_TRUE(ReadGpxFile(PathOf("through.gpx"), context).ok);
        EXPECT_EQ(WrittenBytes(kind, c.form), direct);
        dialogs.Verify();
    }
}

TEST_F(GpxWriter, NoPointsGiveAnEmptyGpxAndAFileThatCannotBeMadeMessage213) {
    // With no points the file is just the header and the end tag.
    EXPECT_EQ(Written(PointFileKind::kCombined), std::string(kHead) + "</gpx>\n");
    // A path inside a directory that does not exist makes the write fail with message 213 and the
    // system's error text.
    dialogs.Expect(213).ExpectErrorText(PathOf("no/such/dir.gpx") +
                                        ":\r\nDatei oder Verzeichnis nicht gefunden");
    PointFileContext context = Context();
    EXPECT_FALSE(WriteGpxFile(PointFileKind::kTrack, PathOf("no/such/dir.gpx"), {}, context));
}

} // namespace
} // namespace korvane
