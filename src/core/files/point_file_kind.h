#pragma once

#include <optional>
#include <string_view>

namespace korvane {

// The four kinds of point file, numbered as the object kinds are.
enum class PointFileKind { kTrack = 0, kWaypoint = 1, kCombined = 2, kRoute = 3 };

// The kind that a path's extension names, compared in upper case (".trk" is a track file);
// nothing for any other extension or none.
std::optional<PointFileKind> PointFileKindOfPath(std::string_view path);

} // namespace korvane
