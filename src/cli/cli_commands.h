#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/geodesy/file_coordinates.h"

namespace korvane {

// Exit statuses of korvane-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // a file could not be read, or not to its end, or not written
inline constexpr int kExitUsage = 2;

// "info FILE...": per file its kind (for a GPX file what it holds), the counts of track points,
// segments, waypoints and routes, the extent, and every message the reader raised, in German
// on `out`.
int RunInfo(const std::vector<std::string>& paths, std::FILE* out);

// "convert IN OUT": reads IN by its extension and writes its points to OUT by OUT's extension
// in the given coordinate form, keeping an existing OUT as its backup. A GPX file is written
// with what IN holds. When IN could be read only up to an error, what came before it is
// written and the status is kExitFailed.
int RunConvert(const std::string& inPath, const std::string& outPath, FileCoordForm form, std::FILE* out);

} // namespace korvane
