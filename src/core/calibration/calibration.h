#pragma once

#include <cstdint>

namespace korvane {

// The linear calibration of a scanned map: how many degrees one bitmap pixel spans on each
// axis, anchored at reference point 1. This is what the calibration file keeps beside a
// bitmap.
struct Calibration {
    double BaseDegX = 0.0;        // degrees of longitude per bitmap pixel, > 0 when east is right
    double BaseDegY = 0.0;        // degrees of latitude per bitmap pixel, < 0 when north is up
    std::int16_t BaseOffsetX = 0; // reference point 1 in bitmap pixels
    std::int16_t BaseOffsetY = 0;
    double MapBoxWest = 0.0;  // longitude of reference point 1 (a 6-byte real)
    double MapBoxNorth = 0.0; // latitude of reference point 1 (a 6-byte real)

    friend bool operator==(const Calibration&, const Calibration&) = default;
};

// The view values a calibration sets, for the main window to copy into its view: the
// calibration itself and the view at zoom factor 1 derived from it. The east and south edges
// of the map box are not part of it and stay as they are.
struct CalibratedView {
    Calibration calibration;
    double DegX = 0.0;
    double DegY = 0.0;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
};

CalibratedView ApplyCalibration(const Calibration& calibration);

} // namespace korvane
