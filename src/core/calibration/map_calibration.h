#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/calibration/calibration_file.h"
#include "core/calibration/reference_fit.h"
#include "core/view/map_image.h"
#include "core/view/view_state.h"

namespace korvane {

class MessageBoxes;
struct TDatumRecord;

// Where the calibration of the map shown comes from.
enum class CalibrationSource { None, CalibrationFile, ReferencePoints, GeoTiff, WorldFile, AuxXml, MapFile };

// How the map shown is calibrated, beyond what the view holds: the points its calibration was
// fitted to (map pixels at zoom 1 and their positions; none for a calibration of two points,
// which the view holds exactly) and, when there are more of them than the fit needs, the
// largest distance in metres between a point and where the calibration puts it.
struct MapCalibrationState {
    CalibrationSource source = CalibrationSource::None;
    std::vector<ControlPoint> referencePoints;
    std::optional<double> largestResidual;
};

// A map's calibration as it opens: the outcome of its calibration file (or the values per axis
// nearest to its georeferencing), and where it came from with the points it rests on.
struct MapCalibrationRead {
    CalibrationFileRead file;
    MapCalibrationState state;
};

// How an opened map is calibrated: by its calibration file beside it when that is valid, else
// by the map's own georeferencing (a GeoTIFF, a world file, an .aux.xml, a .map file): the grid
// of positions it gives. Nothing when it has neither.
std::optional<MapCalibrationRead> FindMapCalibration(std::string_view mapPath, const MapImage& image,
                                                     TDatumRecord& currentDatum);

// FindMapCalibration; a map with no calibration asks with message 205 whether to scale it now,
// go on without a calibration or not open it (as ReadCalibrationFile does).
MapCalibrationRead ReadMapCalibration(std::string_view mapPath, const MapImage& image, MessageBoxes& dialogs,
                                      TDatumRecord& currentDatum);

// Takes a calibration that opened into the view at zoom factor 1: three or more reference
// points by their affine fit, else the file's values per axis (ApplyCalibration).
void ApplyMapCalibration(const MapCalibrationRead& read, ViewState& view);

// Takes a calibration read from a file into the view at zoom factor 1 (ApplyCalibration).
void ApplyCalibrationToView(const Calibration& calibration, ViewState& view);

// Takes an affine fit into the view at its zoom, anchored at the pixel nearest to `anchor`
// (map pixels at zoom 1): map box west and north become the fit's position there.
void ApplyFitToView(const AffineFit& fit, const ControlPoint& anchor, ViewState& view);

// The calibration a view of a map holds, between map pixels at zoom 1 and positions.
AffineFit FitOfView(const ViewState& view);

// The values per axis nearest to the points' calibration, anchored at the first point's pixel,
// for the lines of the calibration file that every reader takes; nothing without a fit.
std::optional<Calibration> NearestPerAxisCalibration(std::span<const ControlPoint> points);

// The largest residual of the points under the calibration the view holds; nothing when there
// are no more points than the calibration needs (two per axis, three for an affine one).
std::optional<double> LargestResidualOfView(std::span<const ControlPoint> points, const ViewState& view);

} // namespace korvane
