#pragma once

#include <string_view>

#include "core/calibration/calibration_file.h"
#include "core/view/map_image.h"
#include "core/view/view_state.h"

namespace korvane {

class MessageBoxes;
struct TDatumRecord;

// How an opened map is calibrated: by its calibration file beside it when that is valid.
// Otherwise message 205 lets the user choose between scaling the map now, going on without a
// calibration and not opening it (as ReadCalibrationFile does).
CalibrationFileRead ReadMapCalibration(std::string_view mapPath, const MapImage& image, MessageBoxes& dialogs,
                                       TDatumRecord& currentDatum);

// Takes a calibration read from a file into the view at zoom factor 1 (ApplyCalibration).
void ApplyCalibrationToView(const Calibration& calibration, ViewState& view);

} // namespace korvane
