#pragma once

#include <string>

#include "core/view/map_image.h"

class GDALDataset;

namespace korvane {

// How many pixels on each axis of a map the georeferencing is sampled at: the corners, the
// centre and the points evenly between them.
inline constexpr int kGeoreferenceGridSize = 9;

// The georeferencing a map file carries, as the WGS 84 positions of a grid of its pixels:
// from a GeoTIFF's own tags, a world file (.pgw, .jgw, .tfw, .wld; in the coordinate system
// of the .prj beside it, or WGS 84 without one), an .aux.xml, or, when the map has none of
// these, the .map file of the same name beside it (as other map programs write them). GDAL and
// PROJ convert the map's coordinate system and datum. None when the map has no
// georeferencing, or its positions cannot be converted.
Georeference ReadGdalGeoreference(GDALDataset& dataset, const std::string& path);

} // namespace korvane
