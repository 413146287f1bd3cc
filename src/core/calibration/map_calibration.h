#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/calibration/calibration_file.h"
#include "core/view/map_image.h"
#include "core/view/view_state.h"

namespace korvane {

class MessageBoxes;
struct TDatumRecord;

// Where the calibration of the map shown comes from.
enum class CalibrationSource { None, CalibrationFile, ReferencePoints, GeoTiff, WorldFile, AuxXml, MapFile };

// How the map shown is calibrated, beyond what the view holds: the points its calibration was
// fitted to (map pixels at zoom 1 and their positions) and, when there are more of them than
// the fit needs, the largest distance in metres between a point and where the fit puts it.
struct MapCalibrationState {
    CalibrationSource source = CalibrationSource::None;
    std::vector<ControlPoint> referencePoints;
    std::optional<double> largestResidual;
};

// A map's calibration as it opens: the outcome of its calibration file, and where it came from.
struct MapCalibrationRead {
    CalibrationFileRead file;
    MapCalibrationState state;
};

// How an opened map is calibrated: by its calibration file beside it when that is valid, else
// by the map's own georeferencing (a GeoTIFF, a world file, an .aux.xml, a .map file), fitted
// to the grid of positions it gives. A map with neither asks with message 205 whether to scale
// it now, go on without a calibration or not open it (as ReadCalibrationFile does).
MapCalibrationRead ReadMapCalibration(std::string_view mapPath, const MapImage& image, MessageBoxes& dialogs,
                                      TDatumRecord& currentDatum);

// Takes a calibration read from a file into the view at zoom factor 1 (ApplyCalibration).
void ApplyCalibrationToView(const Calibration& calibration, ViewState& view);

} // namespace korvane
