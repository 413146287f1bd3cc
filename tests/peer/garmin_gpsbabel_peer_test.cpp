// The simulated Garmin receiver of our tests checked against an independent host, GPSBabel: its
// garmin format downloads the receiver's tracks, waypoints and routes over the pty pair, and
// uploads them back, and the values match the receiver's records. Only then do the transfer tests
// against the simulator show how Korvane fares with a receiver.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/date_time.h"
#include "core/gps/garmin_records.h"
#include "csv_table.h"
#include "garmin_receiver_simulator.h"
#include "program_run.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::CsvTable;
using testing::GarminReceiverSimulator;
using testing::ReadCsvTable;
using testing::RunProgram;

constexpr double kDegreesPerSemicircle = 180.0 / 2147483648.0;
// GPSBabel's CSV writes six decimals.
constexpr double kCsvDegrees = 0.5e-6 + 1e-9;

double Degrees(std::int32_t semicircles) {
    return semicircles * kDegreesPerSemicircle;
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// "1996/12/25" and "14:03:07" as GPSBabel's CSV writes them in UTC, as receiver seconds.
std::uint32_t CsvSeconds(const std::string& date, const std::string& time) {
    CivilDateTime civil;
    EXPECT_EQ(std::sscanf(date.c_str(), "%d/%d/%d", &civil.year, &civil.month, &civil.day), 3) << date;
    EXPECT_EQ(std::sscanf(time.c_str(), "%d:%d:%d", &civil.hour, &civil.minute, &civil.second), 3) << time;
    return ReceiverSecondsFromDateTime(EncodeDateTime(civil).value_or(0.0));
}

int Occurrences(const std::string& path, const std::string& what) {
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

class GpsBabelGarminPeer : public ::testing::Test {
protected:
    void SetUp() override {
        testing::RequirePeerProgram("gpsbabel");
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_FALSE(receiver_.DevicePath().empty()) << "no pseudo-terminal";
    }

    // GPSBabel's download of one kind ("-t", "-w", "-r") into a file of the format.
    std::string Download(const std::string& kind, const std::string& format, const std::string& name) {
        const std::string path = (dir_ / name).string();
        EXPECT_EQ(RunProgram({"gpsbabel", kind, "-i", "garmin", "-f", receiver_.DevicePath(), "-o", format,
                              "-F", path}),
                  0);
        return path;
    }

    // The receiver as real ones answer: with the list of its protocols after its product data,
    // which GPSBabel reads to choose the record layouts.
    static testing::ReceiverBehaviour Receiver() {
        testing::ReceiverBehaviour receiver = testing::StandardReceiver();
        receiver.protocolArray = true;
        return receiver;
    }

    testing::ReceiverBehaviour records_ = Receiver();
    GarminReceiverSimulator receiver_{records_};
    testing::TempDir dir_;
};

TEST_F(GpsBabelGarminPeer, DownloadsTheTrackWaypointsAndRoutesTheReceiverHolds) {
    const CsvTable track = ReadCsvTable(Download("-t", "unicsv,utc=0", "track.csv"));
    ASSERT_EQ(track.Rows(), records_.track.size());
    for (std::size_t i = 0; i < track.Rows(); ++i) {
        const TrackPointRecord sent = DecodeTrackPoint(records_.track[i]);
        EXPECT_NEAR(std::stod(track.At(i, "Latitude")), Degrees(sent.lat), kCsvDegrees) << i;
        EXPECT_NEAR(std::stod(track.At(i, "Longitude")), Degrees(sent.lon), kCsvDegrees) << i;
        EXPECT_EQ(CsvSeconds(track.At(i, "Date"), track.At(i, "Time")), sent.time) << i;
    }
    // The two segments of the track.
    EXPECT_EQ(Occurrences(Download("-t", "gpx", "track.gpx"), "<trkseg>"), 2);

    const CsvTable waypoints = ReadCsvTable(Download("-w", "unicsv,utc=0", "waypoints.csv"));
    ASSERT_EQ(waypoints.Rows(), records_.waypoints.size());
    for (std::size_t i = 0; i < waypoints.Rows(); ++i) {
        const WaypointRecord sent = DecodeWaypoint(records_.waypoints[i]);
        EXPECT_NEAR(std::stod(waypoints.At(i, "Latitude")), Degrees(sent.lat), kCsvDegrees) << i;
        EXPECT_NEAR(std::stod(waypoints.At(i, "Longitude")), Degrees(sent.lon), kCsvDegrees) << i;
        EXPECT_EQ(waypoints.At(i, "Name"), Trimmed(sent.Ident()));
        EXPECT_EQ(waypoints.At(i, "Description"), Trimmed(sent.Comment()));
    }

    const CsvTable routePoints = ReadCsvTable(Download("-r", "unicsv,utc=0", "routes.csv"));
    std::vector<WaypointRecord> sentRoutePoints;
    for (const GarminPacket& packet : records_.routes) {
        if (packet.id == kPidRouteWaypoint) {
            sentRoutePoints.push_back(DecodeWaypoint(packet));
        }
    }
    ASSERT_EQ(routePoints.Rows(), sentRoutePoints.size());
    for (std::size_t i = 0; i < routePoints.Rows(); ++i) {
        EXPECT_NEAR(std::stod(routePoints.At(i, "Latitude")), Degrees(sentRoutePoints[i].lat), kCsvDegrees);
        EXPECT_NEAR(std::stod(routePoints.At(i, "Longitude")), Degrees(sentRoutePoints[i].lon), kCsvDegrees);
        EXPECT_EQ(Trimmed(routePoints.At(i, "Name")), Trimmed(sentRoutePoints[i].Ident()));
    }
    // The two routes, each with its points.
    EXPECT_EQ(Occurrences(Download("-r", "gpx", "routes.gpx"), "<rte>"), 2);
}

TEST_F(GpsBabelGarminPeer, UploadsWhatItDownloadedWithTheSameValues) {
    for (const char* kind : {"-t", "-w", "-r"}) {
        const std::string gpx = Download(kind, "gpx", std::string("download") + kind + ".gpx");
        ASSERT_EQ(RunProgram({"gpsbabel", kind, "-i", "gpx", "-f", gpx, "-o", "garmin", "-F",
                              receiver_.DevicePath()}),
                  0)
            << kind;
    }
    // Every upload ended with the receiver's acknowledgement of its end.
    EXPECT_EQ(receiver_.CompletedUploads(), 3);

    std::vector<TrackPointRecord> track;
    std::vector<WaypointRecord> waypoints;
    std::vector<WaypointRecord> routePoints;
    int routes = 0;
    for (const GarminPacket& packet : receiver_.Uploaded()) {
        switch (packet.id) {
        case kPidTrackPoint:
            // GPSBabel sends the head of each of its tracks as a point at 0°, 0° of its own.
            if (const TrackPointRecord point = DecodeTrackPoint(packet); point.lat != 0 || point.lon != 0) {
                track.push_back(point);
            }
            break;
        case kPidWaypoint:
            waypoints.push_back(DecodeWaypoint(packet));
            break;
        case kPidRouteWaypoint:
            // Nameless route points are GPSBabel's own additions; the named ones are ours.
            if (const WaypointRecord point = DecodeWaypoint(packet); !Trimmed(point.Ident()).empty()) {
                routePoints.push_back(point);
            }
            break;
        case kPidRouteHeader:
            ++routes;
            break;
        default:
            ADD_FAILURE() << "unexpected record " << int(packet.id);
        }
    }
    // A semicircle is 8.4e-8°; the GPX files hold nine decimals.
    constexpr std::int32_t kSemicircles = 2;
    ASSERT_EQ(track.size(), records_.track.size());
    for (std::size_t i = 0; i < track.size(); ++i) {
        const TrackPointRecord sent = DecodeTrackPoint(records_.track[i]);
        EXPECT_NEAR(track[i].lat, sent.lat, kSemicircles) << i;
        EXPECT_NEAR(track[i].lon, sent.lon, kSemicircles) << i;
        EXPECT_EQ(track[i].time, sent.time) << i;
        EXPECT_EQ(track[i].newTrack, sent.newTrack) << i;
    }
    ASSERT_EQ(waypoints.size(), records_.waypoints.size());
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const WaypointRecord sent = DecodeWaypoint(records_.waypoints[i]);
        EXPECT_NEAR(waypoints[i].lat, sent.lat, kSemicircles) << i;
        EXPECT_NEAR(waypoints[i].lon, sent.lon, kSemicircles) << i;
        EXPECT_EQ(waypoints[i].Ident(), sent.Ident());
    }
    EXPECT_EQ(routes, 2);
    std::size_t next = 0;
    for (const GarminPacket& packet : records_.routes) {
        if (packet.id != kPidRouteWaypoint) {
            continue;
        }
        ASSERT_LT(next, routePoints.size());
        const WaypointRecord sent = DecodeWaypoint(packet);
        EXPECT_EQ(routePoints[next].Ident(), sent.Ident());
        EXPECT_NEAR(routePoints[next].lat, sent.lat, kSemicircles);
        EXPECT_NEAR(routePoints[next].lon, sent.lon, kSemicircles);
        ++next;
    }
    EXPECT_EQ(next, routePoints.size());
}

} // namespace
} // namespace korvane
