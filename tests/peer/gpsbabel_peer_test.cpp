// GPX files checked against an independent implementation, GPSBabel: what korvane-cli writes
// GPSBabel reads with the same values, and what GPSBabel writes Korvane reads with the same
// values, segments and names. Each format holds positions to 1e-6°, altitudes to 1 m and times
// to 1 s, and the values are compared to that.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/cp1252.h"
#include "core/base/date_time.h"
#include "core/base/rounding.h"
#include "core/files/gpx_reader.h"
#include "core/files/pcx5_reader.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "csv_table.h"
#include "program_run.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::CsvTable;
using testing::ReadCsvTable;
using testing::RunProgram;

// Fixture names are appended straight to this path, so it ends in a slash; the PCX5 files here are
// what korvane-cli converts and Korvane's own reader supplies the expected values from.
const std::string kPcx5Data = std::string(KORVANE_TEST_DATA_DIR) + "/pcx5/";
// CSV files that GPSBabel reads with its unicsv input; their headers use GPSBabel's input names
// such as "lat", "alt" and "utc_d".
const std::string kCsvData = std::string(KORVANE_TEST_DATA_DIR) + "/gpsbabel/";

// Drops spaces, and only spaces, from both ends, so that the space-padded Ident and Comment of a
// point compare with a CSV field: "  AB  " gives "AB".
std::string Trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return std::string(text);
}

// "1996/12/25" and "14:03:07" as GPSBabel's CSV writes them, in UTC.
TDateTime CsvDateTime(const std::string& date, const std::string& time) {
    CivilDateTime civil;
    // A date or time that does not scan into three numbers fails the test but still returns a
    // value, so the comparisons after it run.
    EXPECT_EQ(std::sscanf(date.c_str(), "%d/%d/%d", &civil.year, &civil.month, &civil.day), 3) << date;
    EXPECT_EQ(std::sscanf(time.c_str(), "%d:%d:%d", &civil.hour, &civil.minute, &civil.second), 3) << time;
    // A civil time that EncodeDateTime rejects gives 0.0, which then fails the caller's comparison
    // instead of throwing.
    return EncodeDateTime(civil).value_or(0.0);
}

// One second as the unit DateTime differences are compared in, which matches GPSBabel's
// whole-second times.
constexpr double kSecond = 1.0 / 86400.0;

class GpsBabelPeer : public ::testing::Test {
protected:
    // Each test here runs gpsbabel, so the requirement is checked before every one.
    void SetUp() override { testing::RequirePeerProgram("gpsbabel"); }

    // GPSBabel's CSV of one kind of data ("-w", "-r" or "-t") in a GPX file.
    CsvTable GpsBabelCsv(const std::string& gpx, const std::string& kind) {
        // The file is named after the kind, e.g. "gpsbabel-w.csv", so the three kinds read from
        // one GPX do not overwrite each other; a second call with the same kind reuses the file,
        // which is harmless because each table is parsed before the next run.
        const std::string csv = (dir / ("gpsbabel" + kind + ".csv")).string();
        // utc=0 writes dates and times in UTC, the zone CsvDateTime assumes; a failed run only
        // marks the test, and a missing file then reads as an empty table.
        EXPECT_EQ(RunProgram({"gpsbabel", kind, "-i", "gpx", "-f", gpx, "-o", "unicsv,utc=0", "-F", csv}), 0);
        return ReadCsvTable(csv);
    }

    // GPSBabel's GPX of a CSV file, with its filters.
    std::string GpsBabelGpx(const std::string& csvName, const std::vector<std::string>& filters,
                            const std::string& output = "gpx,gpxver=1.1") {
        // The output is named after the input, e.g. "track.csv.gpx".
        const std::string gpx = (dir / (csvName + ".gpx")).string();
        std::vector<std::string> command = {"gpsbabel", "-i", "unicsv", "-f", kCsvData + csvName};
        // The filters go between the input and the output options so that they act on the data
        // read from the CSV.
        command.insert(command.end(), filters.begin(), filters.end());
        command.insert(command.end(), {"-o", output, "-F", gpx});
        EXPECT_EQ(RunProgram(command), 0);
        return gpx;
    }

    // Reads into the fixture's model on WGS 84; tests that read more than one file clear the model
    // first.
    GpxRead ReadGpx(const std::string& path) {
        NullProgress progress;
        PointFileContext context{model, datum, dialogs, progress};
        return ReadGpxFile(path, context);
    }

    // Keeps the model's order; waypoints and route points share kWaypointKind, so which one a
    // point is follows from the file it came from.
    std::vector<TGpsPoint> Points(char kind) const {
        std::vector<TGpsPoint> points;
        for (const TGpsPoint& point : model.PointList()) {
            if (point.Kind == kind) {
                points.push_back(point);
            }
        }
        return points;
    }

    // One row of GPSBabel's CSV against a point of Korvane's. GPSBabel keeps a proximity only
    // for waypoints, not for route points.
    static void ExpectSameValues(const TGpsPoint& point, const CsvTable& table, std::size_t row,
                                 bool routePoint = false) {
        // Rows are counted from 1 in the trace.
        SCOPED_TRACE("row " + std::to_string(row + 1));
        // Six decimals in GPSBabel's CSV bound the difference at 1e-6 degrees.
        EXPECT_NEAR(std::stod(table.At(row, "Latitude")), point.Lat, 1e-6);
        EXPECT_NEAR(std::stod(table.At(row, "Longitude")), point.Lon, 1e-6);
        // A missing altitude must come out as an empty field, not as a number.
        if (point.Alt == kMissingAltitude) {
            EXPECT_EQ(table.At(row, "Altitude"), "");
        } else {
            EXPECT_NEAR(std::stod(table.At(row, "Altitude")), point.Alt, 1.0);
        }
        EXPECT_NEAR(CsvDateTime(table.At(row, "Date"), table.At(row, "Time")), point.DateTime, kSecond);
        // Only waypoint-kind points carry a name and description; Korvane holds them in
        // Windows-1252, the CSV in UTF-8.
        if (point.Kind == kWaypointKind) {
            EXPECT_EQ(table.At(row, "Name"), Cp1252ToUtf8(Trimmed(point.Ident.view())));
            EXPECT_EQ(table.At(row, "Description"), Cp1252ToUtf8(Trimmed(point.Comment.view())));
            const std::string proximity = table.At(row, "Proximity");
            if (!routePoint) {
                // An empty proximity field stands for 0, the value of a point without proximity.
                EXPECT_NEAR(proximity.empty() ? 0.0 : std::stod(proximity), point.Proximity, 1.0);
            }
        }
    }

    // The model, datum and dialogs are shared by ReadGpx and the reading in
    // ReadsWhatKorvaneWrites, and live as long as the test.
    testing::TempDir dir;
    DocumentModel model;
    TDatumRecord datum = Wgs84DatumRecord();
    testing::ScriptedDialogs dialogs;
};

// PCX5 files turned into GPX by korvane-cli, read by GPSBabel: every waypoint, route point and
// track point with Korvane's values.
TEST_F(GpsBabelPeer, ReadsWhatKorvaneWrites) {
    // Tracks, waypoints, a combined file and two kinds of route file, written with degrees,
    // degrees-minutes or degrees-minutes-seconds.
    const char* const fixtures[] = {"two_segments_deg.trk", "waypoints_dm.wpt", "combined_dms.grm",
                                    "two_routes_dms.rte", "other_writer_route_names.rte"};
    for (const char* fixture : fixtures) {
        SCOPED_TRACE(fixture);
        // The same GPX path is overwritten for every fixture.
        const std::string gpx = (dir / "korvane.gpx").string();
        ASSERT_EQ(RunProgram({KORVANE_CLI, "convert", kPcx5Data + fixture, gpx}), 0);
        // Without clearing, points of the previous fixture would be counted against this one's
        // tables.
        model.ClearPoints();
        NullProgress progress;
        PointFileContext context{model, datum, dialogs, progress};
        // Korvane's reading of the PCX5 fixture is the expectation that GPSBabel's reading of the
        // converted GPX is held to.
        ASSERT_TRUE(ReadPointFile(*PointFileKindOfPath(fixture), kPcx5Data + fixture, context));

        // A route file's points are of waypoint kind but must reach GPSBabel as route points, so
        // its -w table stays empty and its -r table holds them.
        const bool route = *PointFileKindOfPath(fixture) == PointFileKind::kRoute;
        const std::vector<TGpsPoint> waypoints = Points(kWaypointKind);
        const std::vector<TGpsPoint> trackPoints = Points(kTrackPointKind);
        const CsvTable wpt = GpsBabelCsv(gpx, "-w");
        const CsvTable rte = GpsBabelCsv(gpx, "-r");
        const CsvTable trk = GpsBabelCsv(gpx, "-t");
        ASSERT_EQ(wpt.Rows(), route ? 0 : waypoints.size());
        ASSERT_EQ(rte.Rows(), route ? waypoints.size() : 0);
        ASSERT_EQ(trk.Rows(), trackPoints.size());
        // Rows and points are matched by position, so the order of the points must survive the
        // conversion.
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            ExpectSameValues(waypoints[i], route ? rte : wpt, i, route);
        }
        for (std::size_t i = 0; i < trackPoints.size(); ++i) {
            ExpectSameValues(trackPoints[i], trk, i);
        }
    }
}

// Waypoints from a CSV file turned into GPX 1.1 and 1.0 by GPSBabel: the same positions,
// altitudes in whole metres, times, names (in Windows-1252), descriptions and proximities.
TEST_F(GpsBabelPeer, KorvaneReadsGpsBabelsWaypoints) {
    const CsvTable known = ReadCsvTable(kCsvData + "waypoints.csv");
    // The first output is GPX 1.1 with Garmin extensions, the second GPSBabel's default GPX; only
    // the first carries the proximity.
    for (const std::string output : {"gpx,gpxver=1.1,garminextensions", "gpx"}) {
        SCOPED_TRACE(output);
        model.ClearPoints();
        const GpxRead read = ReadGpx(GpsBabelGpx("waypoints.csv", {}, output));
        // Both flags are required: a read that stopped early would also give fewer points.
        ASSERT_TRUE(read.ok && read.complete);
        EXPECT_EQ(read.content, PointFileKind::kWaypoint);
        const std::vector<TGpsPoint> points = Points(kWaypointKind);
        ASSERT_EQ(points.size(), known.Rows());
        for (std::size_t i = 0; i < known.Rows(); ++i) {
            SCOPED_TRACE(known.At(i, "name"));
            EXPECT_NEAR(points[i].Lat, std::stod(known.At(i, "lat")), 1e-6);
            EXPECT_NEAR(points[i].Lon, std::stod(known.At(i, "lon")), 1e-6);
            const std::string alt = known.At(i, "alt");
            // Korvane keeps whole metres, rounded half to even: 412.5 becomes 412 and 413.5
            // becomes 414.
            EXPECT_EQ(points[i].Alt, alt.empty() ? kMissingAltitude : RoundHalfEven(std::stod(alt)));
            EXPECT_NEAR(points[i].DateTime, CsvDateTime(known.At(i, "utc_d"), known.At(i, "utc_t")), kSecond);
            EXPECT_EQ(points[i].Ident.view(), Utf8ToCp1252(known.At(i, "name")));
            EXPECT_EQ(points[i].Comment.view(), Utf8ToCp1252(known.At(i, "desc")));
            const std::string proximity = known.At(i, "prox");
            if (output != "gpx") { // only Garmin's extensions carry it
                EXPECT_EQ(points[i].Proximity, proximity.empty() ? 0.0 : std::stod(proximity));
            }
        }
    }
}

// A track that GPSBabel splits where it jumps and keeps as two segments of one track, and a
// route: the segments start where GPSBabel's do.
TEST_F(GpsBabelPeer, KorvaneReadsGpsBabelsTracksAndRoutes) {
    const CsvTable track = ReadCsvTable(kCsvData + "track.csv");
    // The CSV's waypoints become a track, which is split into tracks where points lie more than 5
    // km apart, and the tracks are joined again as segments of one track.
    GpxRead read = ReadGpx(GpsBabelGpx(
        "track.csv", {"-x", "transform,trk=wpt,del", "-x", "track,sdistance=5k", "-x", "track,trk2seg"}));
    ASSERT_TRUE(read.ok && read.complete);
    EXPECT_EQ(read.content, PointFileKind::kTrack);
    const std::vector<TGpsPoint> points = Points(kTrackPointKind);
    ASSERT_EQ(points.size(), track.Rows());
    for (std::size_t i = 0; i < track.Rows(); ++i) {
        SCOPED_TRACE(i);
        // The fixture's jump lies between its third and fourth rows, so only rows 0 and 3 begin a
        // segment.
        EXPECT_EQ(BeginsSegment(points[i].ObjectTag), i == 0 || i == 3);
        EXPECT_NEAR(points[i].Lat, std::stod(track.At(i, "lat")), 1e-6);
        EXPECT_NEAR(points[i].Lon, std::stod(track.At(i, "lon")), 1e-6);
        const std::string alt = track.At(i, "alt");
        EXPECT_EQ(points[i].Alt, alt.empty() ? kMissingAltitude : RoundHalfEven(std::stod(alt)));
        EXPECT_NEAR(points[i].DateTime, CsvDateTime(track.At(i, "utc_d"), track.At(i, "utc_t")), kSecond);
        // Track points carry no name.
        EXPECT_TRUE(points[i].Ident.empty());
    }

    model.ClearPoints();
    const CsvTable route = ReadCsvTable(kCsvData + "route.csv");
    read = ReadGpx(GpsBabelGpx("route.csv", {"-x", "transform,rte=wpt,del"}));
    ASSERT_TRUE(read.ok && read.complete);
    EXPECT_EQ(read.content, PointFileKind::kRoute);
    // Route points are read as waypoint-kind points.
    const std::vector<TGpsPoint> routePoints = Points(kWaypointKind);
    ASSERT_EQ(routePoints.size(), route.Rows());
    for (std::size_t i = 0; i < route.Rows(); ++i) {
        EXPECT_EQ(routePoints[i].Ident.view(), route.At(i, "name"));
        EXPECT_NEAR(routePoints[i].Lat, std::stod(route.At(i, "lat")), 1e-6);
        // Every route point, not only the first, is expected to carry the segment-start mark.
        EXPECT_TRUE(BeginsSegment(routePoints[i].ObjectTag));
    }
}

// A track far beyond 32 767 points: 100 000 points in 20 segments, as a GPX file of seven
// decimals with altitudes and times.
constexpr int kLargeTrackPoints = 100000;
// 100 000 / 20 gives 5 000 points a segment.
constexpr int kLargeTrackSegments = 20;

std::string LargeTrackGpx(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fputs("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
               "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><trkseg>\n",
               file);
    for (int i = 0; i < kLargeTrackPoints; ++i) {
        // A segment closes before points 5 000, 10 000 and so on up to 95 000: nineteen breaks,
        // twenty segments.
        if (i > 0 && i % (kLargeTrackPoints / kLargeTrackSegments) == 0) {
            std::fputs("</trkseg><trkseg>\n", file);
        }
        // Seven decimals, altitudes from 400 to 1 299 m, and one second a point: point 90 061 is
        // on day 2 at 01:01:01.
        std::fprintf(file,
                     "<trkpt lat=\"%.7f\" lon=\"%.7f\"><ele>%d</ele>"
                     "<time>2024-06-%02dT%02d:%02d:%02dZ</time></trkpt>\n",
                     47.05 + (i * 7919 % 90001) * 1e-5, 7.2 - (i * 104729 % 160001) * 1e-5, 400 + i % 900,
                     1 + i / 86400, i / 3600 % 24, i / 60 % 60, i % 60);
    }
    std::fputs("</trkseg></trk></gpx>\n", file);
    std::fclose(file);
    return path.string();
}

std::size_t Occurrences(const std::string& path, const std::string& text) {
    std::ifstream file(path);
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t count = 0;
    // Searching again from at + 1 also counts overlapping occurrences; the tags counted here
    // cannot overlap.
    for (std::size_t at = content.find(text); at != std::string::npos; at = content.find(text, at + 1)) {
        ++count;
    }
    return count;
}

// GPSBabel reads back every point and every segment of the GPX that korvane-cli writes from a
// track far larger than a 16-bit count.
TEST_F(GpsBabelPeer, ReadsEveryPointAndSegmentOfALargeTrack) {
    const std::string input = LargeTrackGpx(dir / "gross.gpx");
    const std::string written = (dir / "korvane.gpx").string();
    ASSERT_EQ(RunProgram({KORVANE_CLI, "convert", input, written}), 0);

    // The point count is taken from GPSBabel's CSV rows, well above 32 767.
    EXPECT_EQ(GpsBabelCsv(written, "-t").Rows(), static_cast<std::size_t>(kLargeTrackPoints));
    const std::string rewritten = (dir / "gpsbabel.gpx").string();
    ASSERT_EQ(RunProgram({"gpsbabel", "-t", "-i", "gpx", "-f", written, "-o", "gpx", "-F", rewritten}), 0);
    // GPSBabel's own GPX of korvane-cli's file must keep all twenty segments.
    EXPECT_EQ(Occurrences(rewritten, "<trkseg>"), static_cast<std::size_t>(kLargeTrackSegments));
}

// GPX to PCX5 and back keeps every point of a large track, each position to 1e-6 degrees.
TEST_F(GpsBabelPeer, ALargeTrackKeepsEveryPositionThroughPcx5) {
    const std::string input = LargeTrackGpx(dir / "gross.gpx");
    const std::string pcx5 = (dir / "GROSS.TRK").string();
    const std::string back = (dir / "zurueck.gpx").string();
    ASSERT_EQ(RunProgram({KORVANE_CLI, "convert", input, pcx5}), 0);
    ASSERT_EQ(RunProgram({KORVANE_CLI, "convert", pcx5, back}), 0);

    // Both sides go through GPSBabel's six-decimal CSV, so they are rounded alike before they are
    // compared.
    const CsvTable before = GpsBabelCsv(input, "-t");
    const CsvTable after = GpsBabelCsv(back, "-t");
    ASSERT_EQ(before.Rows(), static_cast<std::size_t>(kLargeTrackPoints));
    ASSERT_EQ(after.Rows(), before.Rows());
    int moved = 0;
    for (std::size_t row = 0; row < before.Rows(); ++row) {
        for (const char* column : {"Latitude", "Longitude"}) {
            // Every moved coordinate is counted, but only the first five are reported, so a
            // systematic shift does not flood the output.
            if (std::abs(std::stod(before.At(row, column)) - std::stod(after.At(row, column))) > 1e-6 &&
                ++moved <= 5) {
                ADD_FAILURE() << "row " << row + 1 << ": " << column << " " << before.At(row, column)
                              << " became " << after.At(row, column);
            }
        }
    }
    EXPECT_EQ(moved, 0);
    // The segment breaks must also survive the trip through PCX5.
    EXPECT_EQ(Occurrences(back, "<trkseg>"), static_cast<std::size_t>(kLargeTrackSegments));
}

} // namespace
} // namespace korvane
