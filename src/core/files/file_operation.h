#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/pcx5_writer.h"
#include "core/files/point_file_context.h"
#include "core/files/point_file_kind.h"
#include "core/geodesy/coord_system.h"
#include "core/geodesy/file_coordinates.h"

namespace korvane {

// The operation codes of the load and save progress window: even codes read, odd codes write.
// For PCX5 files code / 2 is the file kind (0 read track file, 1 write track file, 2 read
// waypoint file, ... 7 write route file); 8 and 9 read and write GPX files.
enum class FileOperationCode : int {
    kReadTrack = 0,
    kWriteTrack = 1,
    kReadWaypoint = 2,
    kWriteWaypoint = 3,
    kReadCombined = 4,
    kWriteCombined = 5,
    kReadRoute = 6,
    kWriteRoute = 7,
    kReadGpx = 8,
    kWriteGpx = 9,
};

FileOperationCode ReadOperationOf(PointFileKind kind);
FileOperationCode WriteOperationOf(PointFileKind kind);
bool IsWriteOperation(FileOperationCode code);

// One load or save as the progress window runs it. Reads ignore the selection and the form.
struct FileOperation {
    std::string path;
    FileOperationCode code = FileOperationCode::kReadTrack;
    PointSelection selection;
    FileCoordForm form = FileCoordForm::kDeg;
    // GPX files only: what a write puts in the file (the kind of the object written), and where
    // a read tells the kind its content gives (when it is not nil).
    PointFileKind content = PointFileKind::kCombined;
    PointFileKind* contentRead = nullptr;
    // Writes only: how the file is replaced (its backup, the files it must not be).
    FileWriteOptions write{};
};

// Runs the reader or writer of the operation's code. The result is the reader's or writer's:
// true when the file was read or written completely.
bool RunFileOperation(const FileOperation& operation, PointFileContext& context);

// How a caller runs file operations: the application inside its progress window, which calls
// RunFileOperation with a context whose Progress moves the window's bar; the command-line tool
// and tests directly.
class FileOperationRunner {
public:
    virtual ~FileOperationRunner() = default;
    virtual bool Run(const FileOperation& operation) = 0;
};

class DirectFileOperationRunner final : public FileOperationRunner {
public:
    explicit DirectFileOperationRunner(PointFileContext& context) : context_(context) {}
    bool Run(const FileOperation& operation) override { return RunFileOperation(operation, context_); }

private:
    PointFileContext& context_;
};

// The texts of the load and save progress window: its caption while reading and while
// writing, and the label before the file's name.
inline constexpr std::string_view kLoadingCaption = "Datei Laden";
inline constexpr std::string_view kSavingCaption = "Datei Speichern";
inline constexpr std::string_view kProgressFileLabel = "Datei:";

inline std::string_view ProgressWindowCaption(FileOperationCode code) {
    return IsWriteOperation(code) ? kSavingCaption : kLoadingCaption;
}

// Runs the operation inside the load and save progress window (TBtnDateiLaden): the caption
// of the operation, "Datei:" and the file's name without its path, and a bar that follows the
// reader or writer. The work runs on the interface's thread, as it fills the document.
bool RunFileOperationInWindow(const FileOperation& operation, PointFileContext& context);

// The application's way: every operation inside the load and save progress window.
class ProgressWindowRunner final : public FileOperationRunner {
public:
    explicit ProgressWindowRunner(PointFileContext& context) : context_(context) {}
    bool Run(const FileOperation& operation) override {
        return RunFileOperationInWindow(operation, context_);
    }

private:
    PointFileContext& context_;
};

// The form positions are written in for a coordinate system: its own for Deg, DM and DMS,
// Deg for the grid systems, which a point file cannot hold.
FileCoordForm WritableCoordForm(TCoordSystem system);

// Saves the points of objects A and B (all points when A is kEveryObjectId) under `path` with
// the writer that the extension names (compared in upper case: .TRK, .WPT, .GRM, .RTE, and .GPX,
// which holds what a file of kind `content` holds). An existing file is kept as its backup
// (TOUR.TRK as TOUR.TR) once the new content is safely written, and stays as it is when the
// save fails; a file that is one of `inputs` is not replaced. Another extension writes nothing,
// keeps the file as it is and gives false.
bool SaveByExtension(const std::string& path, PointSelection selection, FileCoordForm form,
                     PointFileKind content, FileOperationRunner& runner,
                     std::vector<std::string> inputs = {});

} // namespace korvane
