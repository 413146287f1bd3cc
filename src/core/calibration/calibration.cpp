/*
 * Turns a calibration into the zoom-1 view by copying its base scales and offsets.
 */
#include "core/calibration/calibration.h"

namespace korvane {

CalibratedView ApplyCalibration(const Calibration& calibration) {
    return {calibration, calibration.BaseDegX, calibration.BaseDegY, calibration.BaseOffsetX,
            calibration.BaseOffsetY};
}

} // namespace korvane
