#include "core/files/point_file_kind.h"

#include <array>

#include "core/base/german_case.h"

namespace korvane {

namespace {

struct KindExtension {
    std::string_view extension;
    PointFileKind kind;
};

constexpr std::array<KindExtension, 4> kExtensions = {{
    {".TRK", PointFileKind::kTrack},
    {".WPT", PointFileKind::kWaypoint},
    {".GRM", PointFileKind::kCombined},
    {".RTE", PointFileKind::kRoute},
}};

} // namespace

std::optional<PointFileKind> PointFileKindOfPath(std::string_view path) {
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.') {
        return std::nullopt;
    }
    const std::string extension = UpperCaseGerman(path.substr(dot));
    for (const KindExtension& entry : kExtensions) {
        if (extension == entry.extension) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

} // namespace korvane
