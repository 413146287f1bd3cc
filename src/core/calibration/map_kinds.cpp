/*
 * Maps a file's extension to the GDAL driver that reads it, using a fixed table that is searched
 * in order and stops at the first match.
 */
#include "core/calibration/map_kinds.h"

#include <array>

#include "core/base/path_parts.h"

namespace korvane {

namespace {

constexpr std::array<MapKind, 6> kMapKinds = {{
    {".BMP", "BMP"},
    {".PNG", "PNG"},
    {".JPG", "JPEG"},
    {".JPEG", "JPEG"},
    {".TIF", "GTiff"},
    {".TIFF", "GTiff"},
}};

} // namespace

std::optional<MapKind> MapKindOfPath(std::string_view path) {
    for (const MapKind& kind : kMapKinds) {
        if (HasExtension(path, kind.extension)) {
            return kind;
        }
    }
    return std::nullopt;
}

bool IsBitmapPath(std::string_view path) {
    // Only the table's first entry is tested, so the BMP entry must stay first.
    return HasExtension(path, kMapKinds.front().extension);
}

} // namespace korvane
