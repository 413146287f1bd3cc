#include "core/calibration/map_calibration.h"

namespace korvane {

CalibrationFileRead ReadMapCalibration(std::string_view mapPath, const MapImage& /*image*/,
                                       MessageBoxes& dialogs, TDatumRecord& currentDatum) {
    return ReadCalibrationFile(mapPath, dialogs, currentDatum);
}

void ApplyCalibrationToView(const Calibration& calibration, ViewState& view) {
    const CalibratedView calibrated = ApplyCalibration(calibration);
    view.BaseDegX = calibrated.calibration.BaseDegX;
    view.BaseDegY = calibrated.calibration.BaseDegY;
    view.BaseOffsetX = calibrated.calibration.BaseOffsetX;
    view.BaseOffsetY = calibrated.calibration.BaseOffsetY;
    view.MapBox.west = calibrated.calibration.MapBoxWest;
    view.MapBox.north = calibrated.calibration.MapBoxNorth;
    view.DegX = calibrated.DegX;
    view.DegY = calibrated.DegY;
    view.OffsetX = calibrated.OffsetX;
    view.OffsetY = calibrated.OffsetY;
}

} // namespace korvane
