/*
 * Tests ReadGpxFile, which reads GPX bytes into the shared point model of the PointFileTest
 * fixture and reports whether the read is ok and what kind of content it holds. Each test either
 * writes its bytes to in.gpx in the test directory or names a file in the test data folder. It
 * then checks the points in the model, their object tags, the data extent and the progress steps.
 * At most one warning dialog follows a read, and it sums up every cut, every point that found no
 * room and the line where bad input stopped the reader.
 */
#include "core/files/gpx_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/date_time.h"
#include "core/base/real48.h"
#include "core/geodesy/position_limits.h"
#include "files/point_file_test_support.h"

namespace korvane {
namespace {

constexpr const char* kGpxHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";

class GpxReader : public testing::PointFileTest {
protected:
    // Every read goes through the file name in.gpx, which is why each expected message names that
    // file.
    GpxRead ReadGpx(const std::string& bytes) {
        testing::WriteFileBytes(dir / "in.gpx", bytes);
        PointFileContext context = Context();
        return ReadGpxFile(PathOf("in.gpx"), context);
    }

    // Fixtures come from the gpx folder under the data directory the build defines, not from the
    // temporary directory.
    GpxRead ReadGpxFixture(const std::string& name) {
        PointFileContext context = Context();
        return ReadGpxFile(std::string(KORVANE_TEST_DATA_DIR) + "/gpx/" + name, context);
    }

    // The reader's one message after a file, a warning.
    void ExpectWarning(const std::string& text) { dialogs.Expect(kErrorTextCode, kButtonOk, text); }
    // The emptiness assertion comes before back(), because back() on an empty list would be
    // undefined.
    void VerifyWarning() {
        dialogs.Verify();
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_EQ(dialogs.Shown().back().icon, MessageIcon::Warning);
    }
};

// The optional is dereferenced without a check, so callers must pass a date and time that
// EncodeDateTime accepts.
TDateTime At(int year, int month, int day, int hour, int minute, int second) {
    return *EncodeDateTime({year, month, day, hour, minute, second});
}

TEST_F(GpxReader, TakesWaypointsRoutesAndTracksAndPassesOverTheRest) {
    // With the next object id at 30, the points read here carry tags 30 and 31, as the expected
    // tags below show.
    model.NextObjectId = 30;
    const GpxRead read = ReadGpxFixture("everything_1_1.gpx");
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.content, PointFileKind::kCombined);
    const std::vector<TGpsPoint> points = Points();
    ASSERT_EQ(points.size(), 10u) << "points in extensions are no points of the file";

    const TGpsPoint& konstanz = points[0];
    EXPECT_EQ(konstanz.Kind, 'W');
    EXPECT_EQ(konstanz.Ident.view(), "Konstanz");
    EXPECT_EQ(konstanz.Comment.view(), "Hafen & Imperia") << "cmt before desc";
    EXPECT_EQ(konstanz.Lat, RoundReal48(47.6543));
    EXPECT_EQ(konstanz.Lon, RoundReal48(9.1701));
    EXPECT_EQ(konstanz.Alt, 412) << "412.5 rounds to the even neighbour";
    EXPECT_EQ(konstanz.DateTime, At(1996, 12, 25, 14, 3, 7));
    // Waypoints and route points get tag 31; in a track, 31 marks the point that opens a segment
    // and 30 a point that follows in it.
    EXPECT_EQ(konstanz.ObjectTag, 31);
    EXPECT_EQ(konstanz.RouteName.view(), "");

    const TGpsPoint& santiago = points[1];
    EXPECT_EQ(santiago.Ident.view(), "Santiago") << "the blanks around a text are no part of it";
    EXPECT_EQ(santiago.Comment.view(), "Plaza de Armas") << "desc when there is no cmt";
    EXPECT_EQ(santiago.Alt, kMissingAltitude);
    EXPECT_EQ(santiago.Proximity, 150.5) << "from Garmin's extension";
    EXPECT_EQ(konstanz.Proximity, 0.0);
    EXPECT_EQ(santiago.DateTime, 0.0);

    // The literal is split because a hex escape takes every following hex digit, and "b" and "e"
    // are hex digits.
    EXPECT_EQ(points[2].RouteName.view(), "\xDC"
                                          "ber den See");
    EXPECT_EQ(points[2].Ident.view(), "R1");
    // The route name is stored on each point of the route, so both route points carry it.
    EXPECT_EQ(points[3].RouteName, points[2].RouteName);
    EXPECT_EQ(points[3].Alt, -3);
    EXPECT_EQ(points[4].Kind, 'W');
    EXPECT_EQ(points[4].RouteName.view(), "") << "a route without a name";
    EXPECT_EQ(points[4].ObjectTag, 31);

    // Every trkseg starts a segment, across tracks; an empty one leaves no trace.
    std::vector<int> tags;
    for (std::size_t i = 5; i < points.size(); ++i) {
        EXPECT_EQ(points[i].Kind, 'T');
        EXPECT_EQ(points[i].Ident.view(), "") << "a track point keeps no name";
        tags.push_back(points[i].ObjectTag);
    }
    // These are three segments of two, one and two points, and each one opens with 31.
    EXPECT_EQ(tags, (std::vector<int>{31, 30, 31, 31, 30}));
    EXPECT_EQ(points[5].DateTime, At(2024, 5, 1, 6, 0, 0));
    EXPECT_EQ(points[6].Alt, 401);
    EXPECT_EQ(points[9].Lat, kLatitudeLimit) << "the pole is moved in as in PCX5 files";
    EXPECT_EQ(points[9].Lon, -kLongitudeLimit);

    // The extent spans every point read, including the one moved in from the pole.
    EXPECT_EQ(model.DataExtent.MinLat, RoundReal48(-33.8688));
    EXPECT_EQ(model.DataExtent.MaxLat, kLatitudeLimit);
    EXPECT_EQ(model.DataExtent.MinLon, -kLongitudeLimit);
    EXPECT_EQ(model.DataExtent.MaxLon, RoundReal48(9.4));
    // After a full read the progress ends at its maximum; the test on oversized markup checks the
    // opposite.
    EXPECT_FALSE(progress.steps.empty());
    EXPECT_EQ(progress.steps.back().current, progress.steps.back().maximum);
}

TEST_F(GpxReader, ContentGivesTheKindOfObject) {
    const std::string wpt = "<wpt lat=\"1\" lon=\"1\"/>\n";
    const std::string rte = "<rte><rtept lat=\"1\" lon=\"1\"/></rte>\n";
    const std::string trk = "<trk><trkseg><trkpt lat=\"1\" lon=\"1\"/></trkseg></trk>\n";
    struct Case {
        std::string body;
        PointFileKind kind;
    };
    // Tracks alone give kTrack, waypoints alone or with routes give kWaypoint, and routes alone
    // give kRoute. Tracks with anything else, no objects at all, or a segment without points give
    // kCombined.
    const Case cases[] = {
        {trk, PointFileKind::kTrack},          {wpt + wpt, PointFileKind::kWaypoint},
        {rte + rte, PointFileKind::kRoute},    {wpt + rte, PointFileKind::kWaypoint},
        {wpt + trk, PointFileKind::kCombined}, {rte + trk, PointFileKind::kCombined},
        {"", PointFileKind::kCombined},        {"<trk><trkseg/></trk>", PointFileKind::kCombined},
    };
    for (const Case& c : cases) {
        // Clearing between cases makes each read start from an empty model.
        model.ClearPoints();
        const GpxRead read = ReadGpx(kGpxHead + c.body + "</gpx>\n");
        // A file without points still reads as ok here, unlike a stop before any point.
        EXPECT_TRUE(read.ok) << c.body;
        EXPECT_EQ(read.content, c.kind) << c.body;
    }
}

TEST_F(GpxReader, OlderVersionAndWindowsEncoding) {
    // A GPX 1.0 file goes through the same reader and is still reported as kRoute.
    GpxRead read = ReadGpxFixture("route_1_0.gpx");
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.content, PointFileKind::kRoute);
    ASSERT_EQ(Points().size(), 2u);
    EXPECT_EQ(Points()[1].Ident.view(), "002");
    EXPECT_EQ(Points()[1].RouteName.view(), "A");

    // A file declaring Windows-1252 keeps its bytes as they are, because the point texts are held
    // in that encoding.
    read = ReadGpxFixture("windows_1252.gpx");
    EXPECT_TRUE(read.ok);
    ASSERT_EQ(Points().size(), 3u);
    EXPECT_EQ(Points()[2].Ident.view(), "M\xFCnster \x80");
}

// Texts turn from UTF-8 into Windows-1252 and are cut to their fields; one message counts
// every cut, a route's name once for the route.
TEST_F(GpxReader, CutsWhatDoesNotFitAndSaysSoOnce) {
    const std::string longName = "Zw\xC3\xB6lfZeichen"; // 12 characters, 13 bytes of UTF-8
    const std::string body = "<wpt lat=\"1\" lon=\"1\"><name>" + longName + "</name><cmt>" +
                             std::string(50, 'd') +
                             "</cmt></wpt>\n"
                             "<wpt lat=\"1\" lon=\"1\"><name>Ten chars!</name><desc>" +
                             std::string(40, 'd') + std::string(3000, ' ') +
                             "</desc><ele>40000</ele></wpt>\n"
                             "<wpt lat=\"1\" lon=\"1\"><name>\xE6\x97\xA5\xE6\x9C\xAC "
                             "\xE2\x82\xAC</name><ele>-40000.4</ele></wpt>\n"
                             "<rte><name>" +
                             std::string(25, 'r') +
                             "</name><rtept lat=\"1\" lon=\"1\"/><rtept lat=\"1\" lon=\"1\"/></rte>\n"
                             "<wpt lat=\"1\" lon=\"1\"><name>" +
                             std::string(5000, 'n') + "</name></wpt>\n";
    // The three cut names are the twelve-character name, the 25-character route name counted once
    // for both its points, and the 5000-character name; "Ten chars!" fits exactly. The single cut
    // description is the 50-character cmt, because the 3000 blanks after the 40-character desc are
    // dropped before the count. Both altitudes beyond the 16-bit range are clamped.
    ExpectWarning("Nicht alles aus der GPX-Datei in.gpx passte in die Punkte von Korvane:\r\n"
                  "- 3 Namen wurden gekürzt (Waypoints auf 10, Routen auf 20 Zeichen).\r\n"
                  "- 1 Beschreibung wurde auf 40 Zeichen gekürzt.\r\n"
                  "- 2 Höhen wurden auf den Bereich von -32768 bis 32767 m begrenzt.\r\n"
                  "- 2 Zeichen ohne Windows-1252-Form wurden durch \"?\" ersetzt.");
    const GpxRead read = ReadGpx(kGpxHead + body + "</gpx>\n");
    EXPECT_TRUE(read.ok);
    const std::vector<TGpsPoint> points = Points();
    ASSERT_EQ(points.size(), 6u);
    // The two UTF-8 bytes become one Windows-1252 byte before counting, so twelve characters are
    // cut to ten.
    EXPECT_EQ(points[0].Ident.view(), "Zw\xF6lfZeich");
    EXPECT_EQ(points[0].Comment.view(), std::string(40, 'd'));
    EXPECT_EQ(points[1].Ident.view(), "Ten chars!");
    EXPECT_EQ(points[1].Comment.view(), std::string(40, 'd')) << "trailing blanks are not cut text";
    EXPECT_EQ(points[1].Alt, 32767);
    // Each of the two characters without a Windows-1252 form becomes one "?", while the third
    // keeps its one-byte form.
    EXPECT_EQ(points[2].Ident.view(), "?? \x80");
    // -40000.4 is clamped to the lowest value the 16-bit altitude can hold.
    EXPECT_EQ(points[2].Alt, -32768);
    EXPECT_EQ(points[3].RouteName.view(), std::string(20, 'r'));
    EXPECT_EQ(points[5].Ident.view(), std::string(10, 'n'));
    VerifyWarning();
}

// Only the memory limits the points; the lists' capacity stands in for it running out.
TEST_F(GpxReader, PointsBeyondTheMemoryAreCountedNotTaken) {
    // The capacity is set to 1000 and filled to 998, so two of the five track points fit and the
    // other three are counted.
    constexpr int kRoom = 1000;
    model.SetListCapacity(kRoom);
    TGpsPoint filler;
    while (model.PointCount() < kRoom - 2) {
        ASSERT_TRUE(model.AddPoint(filler));
    }
    std::string body = "<trk><trkseg>";
    for (int i = 0; i < 5; ++i) {
        body += "<trkpt lat=\"1\" lon=\"2\"/>";
    }
    ExpectWarning("Nicht alles aus der GPX-Datei in.gpx passte in die Punkte von Korvane:\r\n"
                  "- 3 Punkte wurden nicht geladen, da der Speicher nicht ausreichte.");
    const GpxRead read = ReadGpx(kGpxHead + body + "</trkseg></trk></gpx>");
    // Losing points for lack of room still leaves the read ok, with kTrack as the content.
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.content, PointFileKind::kTrack);
    EXPECT_EQ(model.PointCount(), kRoom);
    VerifyWarning();
}

// Input that is no valid GPX stops the reader at its line; the points before it stay, and the
// one message says where, why, and what was kept.
TEST_F(GpxReader, StopsAtTheLineOfBadInput) {
    const std::string twoPoints = "<wpt lat=\"1\" lon=\"2\"/>\n<wpt lat=\"3\" lon=\"4\"/>\n"; // lines 3 and 4
    struct Case {
        const char* what;
        std::string bytes;
        std::string message; // its start after "Die GPX-Datei in.gpx ist ab Zeile "
        int kept;
    };
    const std::vector<Case> cases = {
        {"a tag that does not close what is open",
         kGpxHead + twoPoints + "<wpt lat=\"5\" lon=\"6\"></trk>\n</gpx>",
         "5 nicht lesbar: ein Endtag passt nicht zum offenen Element.\r\nDie 2 Punkte davor wurden geladen.",
         2},
        {"a file cut off",
         kGpxHead + twoPoints + "<trk><trkseg><trkpt lat=\"5\" lon=\"6\"></trkpt>\n<trkpt la",
         "6 nicht lesbar: die Datei endet vorzeitig, sie ist wohl abgeschnitten.\r\n"
         "Die 3 Punkte davor wurden geladen.",
         3},
        {"a file that ends after a whole point", std::string(kGpxHead) + "<wpt lat=\"1\" lon=\"2\"/>\n",
         "4 nicht lesbar: die Datei endet vorzeitig, sie ist wohl abgeschnitten.\r\n"
         "Der eine Punkt davor wurde geladen.",
         1},
        {"coordinates out of range", kGpxHead + twoPoints + "<wpt lat=\"95.5\" lon=\"6\"/>\n</gpx>",
         "5 nicht lesbar: Koordinaten außerhalb des gültigen Bereichs (lat=\"95.5\", lon=\"6\").\r\n"
         "Die 2 Punkte davor wurden geladen.",
         2},
        {"a longitude beyond 180", kGpxHead + std::string("<wpt lat=\"5\" lon=\"-180.5\"/>\n</gpx>"),
         "3 nicht lesbar: Koordinaten außerhalb des gültigen Bereichs (lat=\"5\", lon=\"-180.5\").\r\n"
         "Es wurde kein Punkt geladen.",
         0},
        {"no longitude", kGpxHead + twoPoints + "<trk><trkseg>\n<trkpt lat=\"5\"/></trkseg></trk></gpx>",
         "6 nicht lesbar: <trkpt> ohne lon.\r\nDie 2 Punkte davor wurden geladen.", 2},
        {"a latitude that is no number",
         kGpxHead + std::string("<rte><rtept lat=\"N47\" lon=\"9\"/></rte></gpx>"),
         "3 nicht lesbar: \"N47\" ist keine Zahl in lat von <rtept>.\r\nEs wurde kein Punkt geladen.", 0},
        {"a longitude that is no number", kGpxHead + std::string("<wpt lat=\"1\" lon=\"nan\"/></gpx>"),
         "3 nicht lesbar: \"nan\" ist keine Zahl in lon von <wpt>.\r\nEs wurde kein Punkt geladen.", 0},
        {"an altitude that is no number",
         kGpxHead + twoPoints + "<wpt lat=\"5\" lon=\"6\">\n<ele>hoch</ele></wpt></gpx>",
         "6 nicht lesbar: \"hoch\" ist keine Höhe in <ele>.\r\nDie 2 Punkte davor wurden geladen.", 2},
        {"a time that is none",
         kGpxHead + std::string("<wpt lat=\"5\" lon=\"6\"><time>gestern</time></wpt></gpx>"),
         "3 nicht lesbar: \"gestern\" ist keine Zeitangabe in <time>.\r\nEs wurde kein Punkt geladen.", 0},
        {"another namespace",
         "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/2\">\n" +
             twoPoints + "</gpx>",
         "2 nicht lesbar: das äußerste Element ist <gpx> im Namensraum http://www.topografix.com/GPX/1/2, "
         "nicht "
         "<gpx> im Namensraum http://www.topografix.com/GPX/1/1.\r\nEs wurde kein Punkt geladen.",
         0},
        {"no namespace", "<gpx version=\"1.1\">\n" + twoPoints + "</gpx>",
         "1 nicht lesbar: das äußerste Element ist <gpx> ohne Namensraum, nicht <gpx> im Namensraum "
         "http://www.topografix.com/GPX/1/1.\r\nEs wurde kein Punkt geladen.",
         0},
        {"another kind of XML", "<?xml version=\"1.0\"?>\n\n<kml xmlns=\"http://www.opengis.net/kml/2.2\"/>",
         "3 nicht lesbar: das äußerste Element ist <kml>, nicht <gpx> im Namensraum "
         "http://www.topografix.com/GPX/1/1.\r\nEs wurde kein Punkt geladen.",
         0},
        {"no XML at all", "T  N47.6543000 E009.1701000 25-DEC-96 14:03:07   412\r\n",
         "1 nicht lesbar: das XML ist fehlerhaft.\r\nEs wurde kein Punkt geladen.", 0},
        {"an empty file", "", "1 nicht lesbar: die Datei ist leer.\r\nEs wurde kein Punkt geladen.", 0},
        {"content after the end", kGpxHead + twoPoints + "</gpx>\n<gpx/>",
         "6 nicht lesbar: nach dem Ende des GPX-Elements folgt noch Inhalt.\r\nDie 2 Punkte davor wurden "
         "geladen.",
         2},
        {"entities declared in a document type",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b "
         "\"&a;&a;&a;&a;&a;\">\n]>\n"
         "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><wpt lat=\"1\" "
         "lon=\"1\"><name>&b;</name></wpt></gpx>",
         "2 nicht lesbar: eine Dokumenttyp-Deklaration, die GPX-Dateien nicht haben.\r\n"
         "Es wurde kein Punkt geladen.",
         0},
        {"an encoding Korvane does not know",
         "<?xml version=\"1.0\" encoding=\"EBCDIC-XY\"?>\n<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"/>",
         "1 nicht lesbar: eine Zeichenkodierung, die Korvane nicht kennt (erwartet UTF-8).\r\n"
         "Es wurde kein Punkt geladen.",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.ClearPoints();
        // Each case holds only the text after the common start, so the full expected message is
        // built here.
        ExpectWarning("Die GPX-Datei in.gpx ist ab Zeile " + c.message);
        const GpxRead read = ReadGpx(c.bytes);
        VerifyWarning();
        // ok turns false exactly when the stop leaves no point behind; the points read before the
        // bad line stay in the model.
        EXPECT_EQ(read.ok, c.kept > 0);
        EXPECT_EQ(model.PointCount(), c.kept);
    }
}

TEST_F(GpxReader, OneMessageForAStopAndTheCutsBeforeIt) {
    ExpectWarning("Die GPX-Datei in.gpx ist ab Zeile 5 nicht lesbar: Koordinaten außerhalb des "
                  "gültigen Bereichs (lat=\"-91\", lon=\"0\").\r\n"
                  "Die 2 Punkte davor wurden geladen.\r\n"
                  "Nicht alles aus der GPX-Datei in.gpx passte in die Punkte von Korvane:\r\n"
                  "- 1 Name wurde gekürzt (Waypoints auf 10, Routen auf 20 Zeichen).");
    const GpxRead read =
        ReadGpx(kGpxHead + std::string("<wpt lat=\"1\" lon=\"2\"><name>") + std::string(11, 'x') +
                "</name></wpt>\n<wpt lat=\"1\" lon=\"2\"><ele>1</ele></wpt>\n<wpt lat=\"-91\" lon=\"0\"/>");
    // Two points were kept, so the read still counts as ok.
    EXPECT_TRUE(read.ok);
    VerifyWarning();
}

TEST_F(GpxReader, MarkupOfManyMegabytesIsRefusedWithoutReadingItToTheEnd) {
    const std::string bytes = kGpxHead + std::string("<wpt lat=\"1\" lon=\"2\"/>\n<wpt lat=\"") +
                              std::string(12 * 1024 * 1024, '1') + "\" lon=\"2\"/></gpx>";
    dialogs.Expect(
        kErrorTextCode, kButtonOk,
        "ab Zeile 4 nicht lesbar: ein Stück Markup von mehreren Megabyte, wie es in keiner GPX-Datei "
        "vorkommt.\r\nDer eine Punkt davor wurde geladen.");
    EXPECT_TRUE(ReadGpx(bytes).ok);
    EXPECT_EQ(model.PointCount(), 1);
    // The progress stops short of its maximum, which shows the reader gave up before the end of
    // the bytes.
    EXPECT_LT(progress.steps.back().current, progress.steps.back().maximum);
}

TEST_F(GpxReader, MissingFilesAndDirectories) {
    PointFileContext context = Context();
    // The missing file and the path naming a directory each raise message 213 once and fail the
    // read.
    dialogs.Expect(213).Expect(213);
    EXPECT_FALSE(ReadGpxFile(PathOf("missing.gpx"), context).ok);
    EXPECT_FALSE(ReadGpxFile(dir.Path().string(), context).ok);
}

} // namespace
} // namespace korvane
