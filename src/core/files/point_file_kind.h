#pragma once

#include <optional>
#include <string_view>

namespace korvane {

// The four kinds of point file, numbered as the object kinds are.
enum class PointFileKind { kTrack = 0, kWaypoint = 1, kCombined = 2, kRoute = 3 };

// The kind that a path's extension names, compared in upper case (".trk" is a track file);
// nothing for any other extension or none.
std::optional<PointFileKind> PointFileKindOfPath(std::string_view path);

// GPX files hold any kind of point file; their content, not their name, tells which.
inline constexpr std::string_view kGpxExtension = ".GPX";

// Whether the path names a GPX file (".gpx" in any letter case).
bool IsGpxPath(std::string_view path);

// Whether the path names a point file of either format.
bool IsPointFilePath(std::string_view path);

// The file kind numbers of the save commands: the four point file kinds, then these three.
inline constexpr int kOtherExtensionKind = 4;
inline constexpr int kNoExtensionKind = 5;
inline constexpr int kGpxFileKind = 6;

// The kind number of a path: 0-3 for the point file kinds, 4 for any other extension, 5 when
// the file name has none, 6 for a GPX file.
int KindFromExtension(std::string_view path);

// The extension a file of that kind is written with: ".TRK", ".WPT", ".GRM" or ".RTE".
std::string_view ExtensionOfKind(PointFileKind kind);

} // namespace korvane
