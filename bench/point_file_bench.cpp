// Reading and writing whole point files: a track of 32 767 points in Deg, 5 000 waypoints, and a
// DMS combined file as PCX5 files, the track and the combined file as GPX files, and a day of
// logging once a second: a million track points in 20 segments with 5 000 labelled waypoints,
// as GPX and as PCX5 in Deg. The figures are per file; "bytes_per_second" is the file's size.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "core/base/progress.h"
#include "core/base/real48.h"
#include "core/files/gpx_reader.h"
#include "core/files/gpx_writer.h"
#include "core/files/pcx5_reader.h"
#include "core/files/pcx5_writer.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "core/shell/dialogs.h"

namespace korvane {
namespace {

// Answers every message box with OK, so a read or write that raises one carries on without a user.
class SilentDialogs final : public Dialogs {
public:
    int ShowMessageBox(const MessageBoxRequest&) override { return kButtonOk; }
};

struct BenchFile {
    PointFileKind kind;
    FileCoordForm form; // of a PCX5 file
    int trackPoints;
    int waypoints;
    // Selects the GPX reader and writer in place of the PCX5 ones. A GPX file ignores form.
    bool gpx = false;
    // The million-point files use 50 000, which gives 1 000 000 / 50 000 = 20 segments.
    int segment = 500; // track points a segment
};

// The fields are kind, form, track points and waypoints. The combined files hold 27 767 + 5 000 =
// 32 767 points, the same total as the track file.
constexpr BenchFile kTrack{PointFileKind::kTrack, FileCoordForm::kDeg, 32767, 0};
constexpr BenchFile kWaypoints{PointFileKind::kWaypoint, FileCoordForm::kDm, 0, 5000};
constexpr BenchFile kCombined{PointFileKind::kCombined, FileCoordForm::kDms, 27767, 5000};
constexpr BenchFile kGpxTrack{PointFileKind::kTrack, FileCoordForm::kDeg, 32767, 0, true};
constexpr BenchFile kGpxCombined{PointFileKind::kCombined, FileCoordForm::kDms, 27767, 5000, true};
constexpr BenchFile kMillionGpx{PointFileKind::kCombined, FileCoordForm::kDeg, 1000000, 5000, true, 50000};
constexpr BenchFile kMillionPcx5{PointFileKind::kCombined, FileCoordForm::kDeg, 1000000, 5000, false, 50000};

// The points of a file: a track with a new segment every `segment` points, and named waypoints.
void FillModel(DocumentModel& model, const BenchFile& file) {
    // Track points take the first indices and waypoints the rest of one range. For kCombined, 0–27
    // 766 are track points and 27 767–32 766 are waypoints, with coordinates continuing across
    // both.
    for (int i = 0; i < file.trackPoints + file.waypoints; ++i) {
        TGpsPoint point;
        const bool track = i < file.trackPoints;
        point.Kind = track ? kTrackPointKind : kWaypointKind;
        // Tag 1 goes to track points whose index is a multiple of segment (0, 500, 1 000, … by
        // default) and to every waypoint. All other track points get 0.
        point.ObjectTag = track && i % file.segment != 0 ? 0 : 1;
        point.Lat = RoundReal48(47.6543 + i * 0.000045);
        point.Lon = RoundReal48(9.1701 - i * 0.000031);
        point.DateTime = 35494.5 + i * 10.0 / 86400;
        // Altitude cycles through 400–699 every 300 points; for example, i = 301 gives 401.
        point.Alt = static_cast<std::int16_t>(400 + i % 300);
        if (!track) {
            // Idents wrap at 10 000, yet each file's 5 000 are distinct. In the million-point
            // files indices 1 000 000–1 004 999 give WP0–WP4999. In kCombined they give
            // WP7767–WP9999, then WP0–WP2766.
            point.Ident = "WP" + std::to_string(i % 10000);
            point.Comment = "Wegpunkt am Seeufer";
            point.Proximity = 150;
        }
        model.AddPoint(point);
    }
}

class BenchDirectory {
public:
    // mkdtemp replaces the XXXXXX in the buffer itself, which is why the call gets the string's
    // writable data().
    BenchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string(".");
    }
    ~BenchDirectory() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Holds everything a PointFileContext refers to, so these objects outlive every context built from
// them.
struct Ports {
    TDatumRecord datum = Wgs84DatumRecord();
    SilentDialogs dialogs;
    NullProgress progress;
};

bool Write(const BenchFile& file, const std::string& path, PointFileContext& context) {
    return file.gpx ? WriteGpxFile(file.kind, path, {}, context)
                    : WritePointFile(file.kind, path, {}, file.form, context);
}

bool Read(const BenchFile& file, const std::string& path, PointFileContext& context) {
    return file.gpx ? ReadGpxFile(path, context).ok : ReadPointFile(file.kind, path, context);
}

// The model is filled once. Each iteration writes the same path again, overwriting the previous
// file.
void WriteFile(benchmark::State& state, const BenchFile& file) {
    BenchDirectory directory;
    Ports ports;
    DocumentModel model;
    FillModel(model, file);
    PointFileContext context{model, ports.datum, ports.dialogs, ports.progress};
    const std::string path = directory.File("out.pcx");
    for (auto _ : state) {
        if (!Write(file, path, context)) {
            state.SkipWithError("write failed");
        }
    }
    // The total is iterations times the final file size, so bytes per second measures how much
    // file each second produces. For example, three writes of a 2 MB file count 6 MB.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// The input file is written in its own scope, so that model is destroyed before the loop. Each
// iteration then reads into a fresh model, so points never accumulate.
void ReadFile(benchmark::State& state, const BenchFile& file) {
    BenchDirectory directory;
    Ports ports;
    const std::string path = directory.File("in.pcx");
    {
        DocumentModel model;
        FillModel(model, file);
        PointFileContext context{model, ports.datum, ports.dialogs, ports.progress};
        Write(file, path, context);
    }
    for (auto _ : state) {
        DocumentModel model;
        PointFileContext context{model, ports.datum, ports.dialogs, ports.progress};
        // A read also counts as failed unless the model holds exactly all points written, which is
        // 1 005 000 for the million-point files.
        if (!Read(file, path, context) || model.PointCount() != file.trackPoints + file.waypoints) {
            state.SkipWithError("read failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// BENCHMARK_CAPTURE passes the BenchFile as an extra argument and appends the given label to the
// benchmark's name.
BENCHMARK_CAPTURE(ReadFile, track_32767_deg, kTrack)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFile, track_32767_deg, kTrack)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFile, waypoints_5000_dm, kWaypoints)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFile, waypoints_5000_dm, kWaypoints)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFile, combined_32767_dms, kCombined)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFile, combined_32767_dms, kCombined)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFile, gpx_track_32767, kGpxTrack)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFile, gpx_track_32767, kGpxTrack)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFile, gpx_combined_32767, kGpxCombined)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFile, gpx_combined_32767, kGpxCombined)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFile, gpx_million, kMillionGpx)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFile, gpx_million, kMillionGpx)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFile, pcx5_million_deg, kMillionPcx5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFile, pcx5_million_deg, kMillionPcx5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
