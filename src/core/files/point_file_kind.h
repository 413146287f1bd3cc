#pragma once

#include <optional>
#include <string_view>

namespace korvane {

// The four kinds of point file, numbered as the object kinds are.
enum class PointFileKind { kTrack = 0, kWaypoint = 1, kCombined = 2, kRoute = 3 };

// The kind that a path's extension names, compared in upper case (".trk" is a track file);
// nothing for any other extension or none.
std::optional<PointFileKind> PointFileKindOfPath(std::string_view path);

// The file kind numbers of the save commands: the four point file kinds, then these two.
inline constexpr int kOtherExtensionKind = 4;
inline constexpr int kNoExtensionKind = 5;

// The kind number of a path: 0-3 for the point file kinds, 4 for any other extension, 5 when
// the file name has none.
int KindFromExtension(std::string_view path);

// The extension a file of that kind is written with: ".TRK", ".WPT", ".GRM" or ".RTE".
std::string_view ExtensionOfKind(PointFileKind kind);

} // namespace korvane
