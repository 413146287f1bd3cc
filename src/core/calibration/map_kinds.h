#pragma once

#include <optional>
#include <string_view>

namespace korvane {

// The kinds of scanned maps that open as a map: by the file's extension, in any letter case,
// and the GDAL driver that reads each.
struct MapKind {
    std::string_view extension; // upper case, with the dot
    const char* driver;
};

// The kind of map `path` names by its extension; nothing for any other file.
std::optional<MapKind> MapKindOfPath(std::string_view path);

inline bool IsMapPath(std::string_view path) {
    return MapKindOfPath(path).has_value();
}

// A Windows bitmap, the map kind that the clipboard's maps are saved as.
bool IsBitmapPath(std::string_view path);

} // namespace korvane
