// Track figures checked against independent implementations: the lengths against PROJ's
// geodesics through pyproj (within 0.01 %), the point counts, durations and lowest and highest
// elevations against gpxpy (exactly), on the same GPX files. Korvane's figures are taken as its
// users get them, from "korvane-cli stats --json", whose keys the peer script checks too.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "csv_table.h"
#include "program_run.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::CsvTable;
using testing::ReadCsvTable;
using testing::RunProgram;

const std::string kGpxData = std::string(KORVANE_TEST_DATA_DIR) + "/gpx/";

class TrackFiguresPeer : public ::testing::Test {
protected:
    void SetUp() override {
        testing::RequirePeerPythonModules({"pyproj", "gpxpy"}, "python3-pyproj python3-gpxpy");
    }

    // The peers' figures of a GPX file beside Korvane's, one row for the file's track and one
    // for each segment.
    CsvTable Figures(const std::string& gpx) {
        const std::string track = (dir / "track.json").string();
        const std::string segments = (dir / "segments.json").string();
        const std::string table = (dir / "figures.csv").string();
        EXPECT_EQ(RunProgram({KORVANE_CLI, "stats", "--json", gpx}, track), 0);
        EXPECT_EQ(RunProgram({KORVANE_CLI, "stats", gpx, "--json", "--segments"}, segments), 0);
        EXPECT_EQ(RunProgram({testing::kSystemPython, KORVANE_PEER_DIR "/track_figures_peer.py", gpx, table,
                              track, segments}),
                  0);
        return ReadCsvTable(table);
    }

    static void ExpectSameFigures(const CsvTable& table) {
        ASSERT_GE(table.Rows(), 2U);
        EXPECT_EQ(std::stod(table.At(0, "korvane_segments")), static_cast<double>(table.Rows() - 1));
        for (std::size_t row = 0; row < table.Rows(); ++row) {
            SCOPED_TRACE(table.At(row, "name") + " / " + table.At(row, "korvane_name"));
            EXPECT_EQ(std::stod(table.At(row, "korvane_points")), std::stod(table.At(row, "points")));
            const double length = std::stod(table.At(row, "length_m"));
            EXPECT_NEAR(std::stod(table.At(row, "korvane_length_m")), length, std::max(length * 1e-4, 1e-3));
            for (const char* exact : {"min_elevation_m", "max_elevation_m"}) {
                EXPECT_EQ(table.At(row, std::string("korvane_") + exact), table.At(row, exact)) << exact;
            }
            const std::string duration = table.At(row, "duration_s");
            if (duration.empty()) {
                EXPECT_EQ(table.At(row, "korvane_duration_s"), "");
            } else {
                // Korvane prints milliseconds, the time of the files' resolution.
                EXPECT_NEAR(std::stod(table.At(row, "korvane_duration_s")), std::stod(duration), 5e-4);
            }
        }
    }

    testing::TempDir dir;
};

// Two tracks: a hike in segments with a point without elevation and a time with milliseconds,
// and legs of thousands of kilometres across the 180th meridian, to the far south and near the
// pole, then a one-point segment.
TEST_F(TrackFiguresPeer, AHikeAndAFlightAroundTheWorld) {
    const CsvTable table = Figures(kGpxData + "two_tracks_far_and_near.gpx");
    EXPECT_EQ(table.Rows(), 5U);
    ExpectSameFigures(table);
    EXPECT_GT(std::stod(table.At(3, "length_m")), 2e7);
}

TEST_F(TrackFiguresPeer, TheGpxFixtureWithEverything) {
    ExpectSameFigures(Figures(kGpxData + "everything_1_1.gpx"));
}

// The demo track, written as GPX by korvane-cli.
TEST_F(TrackFiguresPeer, TheDemoTrack) {
    const std::string gpx = (dir / "demo.gpx").string();
    ASSERT_EQ(RunProgram({KORVANE_CLI, "convert", KORVANE_SOURCE_DIR "/examples/demo.grm", gpx}), 0);
    const CsvTable table = Figures(gpx);
    EXPECT_EQ(table.Rows(), 3U);
    ExpectSameFigures(table);
}

} // namespace
} // namespace korvane
