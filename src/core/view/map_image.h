#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/view/canvas.h"

namespace korvane {

// A point of a map whose position is known: (x, y) in map pixels, whole numbers at the centres
// of pixels, (x, y) = (0, 0) the centre of the top left one; the position in degrees of
// WGS 84.
struct ControlPoint {
    double x = 0.0;
    double y = 0.0;
    double lon = 0.0;
    double lat = 0.0;
    friend bool operator==(const ControlPoint&, const ControlPoint&) = default;
};

// Where a map's own georeferencing comes from.
enum class GeoreferenceSource { None, GeoTiff, WorldFile, AuxXml, MapFile };

// A map's own georeferencing, as positions of a grid of its pixels: none when the map has
// none (or its coordinate system cannot be turned into WGS 84).
struct Georeference {
    GeoreferenceSource source = GeoreferenceSource::None;
    std::vector<ControlPoint> points;
};

// A scanned map: its size and its pixels, read a part at a time at the size shown, and the
// georeferencing it carries. It lives until the map is closed; views of it stay valid as long.
class MapImage : public PixelSource {
public:
    virtual PixelSize Size() const = 0;
    virtual const Georeference& Georeferencing() const = 0;

    // The map as a canvas draws it: read in parts.
    BitmapView View() const {
        const PixelSize size = Size();
        return {nullptr, size.width, size.height, 0, this};
    }
};

// How core reaches map files and the system clipboard's bitmap.
class MapImages {
public:
    virtual ~MapImages() = default;

    // The map file at `path`; nothing when it is no map that can be shown: not a picture of
    // its kind, truncated or damaged, or more than 32 767 pixels on a side (its reference
    // points could not be stored).
    virtual std::unique_ptr<MapImage> Open(const std::string& path) = 0;

    virtual bool ClipboardHasBitmap() const = 0;
    // Writes the clipboard's bitmap to `path` as a Windows bitmap; false when there is none,
    // it is too large for a map, or the file could not be written.
    virtual bool SaveClipboardBitmap(const std::string& path) = 0;
};

} // namespace korvane
