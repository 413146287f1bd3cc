/*
 * Maps point file kinds to the progress window's operation codes and runs an operation with the
 * GPX or PCX5 reader or writer. Codes pair up: the kind times two reads and one more writes, so
 * halving a code gives its kind back. The window runner wraps the same dispatch in a context bound
 * to the window; SaveByExtension chooses the writer from the path's extension.
 */
#include "core/files/file_operation.h"

#include <utility>

#include "core/base/path_parts.h"
#include "core/files/gpx_reader.h"
#include "core/files/gpx_writer.h"
#include "core/files/pcx5_reader.h"

namespace korvane {

FileOperationCode ReadOperationOf(PointFileKind kind) {
    // Worked example: kind 3 gives code 6, kReadRoute, and WriteOperationOf gives 7, kWriteRoute.
    return static_cast<FileOperationCode>(static_cast<int>(kind) * 2);
}

FileOperationCode WriteOperationOf(PointFileKind kind) {
    return static_cast<FileOperationCode>(static_cast<int>(kind) * 2 + 1);
}

bool IsWriteOperation(FileOperationCode code) {
    return static_cast<int>(code) % 2 == 1;
}

bool RunFileOperation(const FileOperation& operation, PointFileContext& context) {
    // GPX codes are handled before the halving below, which would turn 8 and 9 into kind 4.
    if (operation.code == FileOperationCode::kReadGpx) {
        const GpxRead read = ReadGpxFile(operation.path, context);
        // A caller that passes no target for the content does not learn the kind the file held.
        if (operation.contentRead != nullptr) {
            *operation.contentRead = read.content;
        }
        return read.ok;
    }
    if (operation.code == FileOperationCode::kWriteGpx) {
        return WriteGpxFile(operation.content, operation.path, operation.selection, context, operation.write);
    }
    const auto kind = static_cast<PointFileKind>(static_cast<int>(operation.code) / 2);
    if (IsWriteOperation(operation.code)) {
        return WritePointFile(kind, operation.path, operation.selection, operation.form, context,
                              operation.write);
    }
    return ReadPointFile(kind, operation.path, context);
}

bool RunFileOperationInWindow(const FileOperation& operation, PointFileContext& context) {
    const ProgressWindowSetup setup{
        .objectName = "BtnDateiLaden",
        .caption = std::string(ProgressWindowCaption(operation.code)),
        .labels = {{"Label2", std::string(kProgressFileLabel)},
                   {"Label3", std::string(PathFileName(operation.path))}},
    };
    return context.dialogs.RunProgressWindow(
        setup, ProgressWork::OnInterfaceThread, [&](ProgressWindowControl& window) {
            // The new context keeps the model, datum and dialogs but reports progress to this
            // window, so the reader or writer moves its bar.
            PointFileContext windowContext{context.model, context.datum, context.dialogs, window};
            return RunFileOperation(operation, windowContext);
        });
}

FileCoordForm WritableCoordForm(TCoordSystem system) {
    switch (system) {
    case TCoordSystem::kDm:
        return FileCoordForm::kDm;
    case TCoordSystem::kDms:
        return FileCoordForm::kDms;
    default:
        return FileCoordForm::kDeg;
    }
}

bool SaveByExtension(const std::string& path, PointSelection selection, FileCoordForm form,
                     PointFileKind content, FileOperationRunner& runner, std::vector<std::string> inputs) {
    const FileWriteOptions write{.keepBackup = true, .inputs = std::move(inputs)};
    // GPX is tested first and takes `content` to decide what the written file holds.
    if (IsGpxPath(path)) {
        return runner.Run({path, FileOperationCode::kWriteGpx, selection, form, content, nullptr, write});
    }
    const std::optional<PointFileKind> kind = PointFileKindOfPath(path);
    // An unknown extension returns false before the runner is called, so no file is written or
    // backed up.
    if (!kind) {
        return false;
    }
    return runner.Run({path, WriteOperationOf(*kind), selection, form, content, nullptr, write});
}

} // namespace korvane
