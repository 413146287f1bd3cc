#pragma once

#include <memory>
#include <string>

#include "core/view/map_image.h"

namespace korvane {

// Opens the map file at `path` with GDAL, by the driver its extension names (MapKindOfPath):
// nothing for any other file, a file that driver cannot read, a Windows bitmap that ends
// before its last row, or a picture more than 32 767 pixels on a side. GDAL reads the pixels
// block by block when they are asked for, from the overviews of a file that has them (and a
// JPEG's reduced-size decoding) when the map is shown reduced; the pixels it keeps are
// limited to a cache of a few tens of megabytes for all maps together.
std::unique_ptr<MapImage> OpenGdalMapImage(const std::string& path);

} // namespace korvane
