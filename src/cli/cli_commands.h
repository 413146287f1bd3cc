#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/files/point_file_kind.h"
#include "core/geodesy/file_coordinates.h"
#include "core/model/document_model.h"
#include "core/shell/dialogs.h"

namespace korvane {

// Exit statuses of korvane-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // a file could not be read, or not to its end, or not written
inline constexpr int kExitUsage = 2;

// What reading a file gave: nothing when it was not read; else the kind of file it is (for a
// GPX file the kind its content makes) and whether it was read to its end.
struct FileRead {
    PointFileKind kind = PointFileKind::kCombined;
    bool complete = true;
};

// Reads one file into `model` by its extension, as the object about to be created; nothing (with
// message 201) for an extension that names no point file.
std::optional<FileRead> ReadByExtension(const std::string& path, DocumentModel& model, Dialogs& dialogs);

// "info FILE...": per file its kind (for a GPX file what it holds), the counts of track points,
// segments, waypoints and routes and the extent, in German on `out`; every message the reader
// raised on `errors` (TerminalDialogs).
int RunInfo(const std::vector<std::string>& paths, std::FILE* out, std::FILE* errors);

// "convert IN OUT": reads IN by its extension and writes its points to OUT by OUT's extension
// in the given coordinate form, keeping an existing OUT as its backup. A GPX file is written
// with what IN holds. When IN could be read only up to an error, what came before it is
// written and the status is kExitFailed. An OUT that is IN itself (under whatever name) is
// refused. Messages go to `out` and `errors` as TerminalDialogs sorts them.
int RunConvert(const std::string& inPath, const std::string& outPath, FileCoordForm form, std::FILE* out,
               std::FILE* errors);

} // namespace korvane
