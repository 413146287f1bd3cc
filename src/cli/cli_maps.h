#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/view/map_image.h"

namespace korvane {

// "info MAP": the map's size in pixels, where its calibration comes from, the positions of its
// four corners and its centre (longitude, then latitude, in degrees) and the largest residual
// of its calibration, in German on `out`. kExitFailed when the map cannot be read.
int RunMapInfo(const std::string& path, std::FILE* out);

// "calibrate MAP --point X,Y,LON,LAT ...": calibrates the map by two or more reference points
// (map pixels, the centre of the top left pixel at 0,0; degrees of WGS 84) and writes its
// calibration file, keeping the point files linked in it; prints each point's residual in
// metres and the transform. A calibration file that cannot be written is told on `errors`.
int RunCalibrate(const std::string& path, const std::vector<ControlPoint>& points, std::FILE* out,
                 std::FILE* errors);

} // namespace korvane
