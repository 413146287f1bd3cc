#pragma once

#include <string>
#include <vector>

#include "core/base/progress.h"
#include "core/files/pcx5_reader.h"
#include "core/files/pcx5_writer.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korvane::testing {

// Every progress step reported, in order.
class RecordingProgress : public Progress {
public:
    void Report(ProgressStep step) override { steps.push_back(step); }
    std::vector<ProgressStep> steps;
};

// The head block of a file as Korvane writes it with the WGS 84 datum, up to and including
// the line "U  LAT LON <form>".
inline std::string HeadBlock(const std::string& form) {
    return "\r\n"
           "H  SOFTWARE NAME & VERSION\r\n"
           "I  PCX5 2.05\r\n"
           "\r\n"
           "H  R DATUM                IDX DA            DF            DX            DY            DZ \r\n"
           "M  G WGS 84               103 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00 "
           "+0.000000e+00 \r\n"
           "\r\n"
           "H  COORDINATE SYSTEM\r\n"
           "U  LAT LON " +
           form + "\r\n";
}

inline constexpr const char* kTrackHeader = "H  LATITUDE    LONGITUDE    DATE      TIME     ALT   ;track\r\n";
inline constexpr const char* kWaypointHeader =
    "H  IDNT   LATITUDE    LONGITUDE    DATE      TIME     ALT   DESCRIPTION                              "
    "PROXIMITY ;waypts\r\n";

// A document, the ports and a temporary directory for reading and writing point files.
class PointFileTest : public ::testing::Test {
protected:
    PointFileContext Context() { return {model, datum, dialogs, progress}; }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    bool ReadBytes(PointFileKind kind, const std::string& bytes, const std::string& name = "in.pcx") {
        WriteFileBytes(dir / name, bytes);
        PointFileContext context = Context();
        return ReadPointFile(kind, PathOf(name), context);
    }

    bool ReadFixture(PointFileKind kind, const std::string& name) {
        PointFileContext context = Context();
        return ReadPointFile(kind, std::string(KORVANE_TEST_DATA_DIR) + "/pcx5/" + name, context);
    }

    // Writes the whole document; the bytes written, or "" when the writer failed.
    std::string WrittenBytes(PointFileKind kind, FileCoordForm form, PointSelection selection = {}) {
        PointFileContext context = Context();
        const std::string path = PathOf("out.pcx");
        if (!WritePointFile(kind, path, selection, form, context)) {
            return "";
        }
        return ReadFileBytes(path);
    }

    std::vector<TGpsPoint> Points() const { return {model.PointList().begin(), model.PointList().end()}; }

    TempDir dir;
    DocumentModel model;
    TDatumRecord datum = Wgs84DatumRecord();
    ScriptedDialogs dialogs;
    RecordingProgress progress;
};

inline std::string FixtureBytes(const std::string& name) {
    return ReadFileBytes(std::string(KORVANE_TEST_DATA_DIR) + "/pcx5/" + name);
}

} // namespace korvane::testing
