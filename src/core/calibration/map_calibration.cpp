/*
 * Finds a map's calibration when it opens and puts calibrations into the view. FindMapCalibration
 * tries the calibration file beside the map first. It falls back to the image's georeferencing,
 * which counts only when a usable per-axis calibration and an affine fit both exist.
 * ReadMapCalibration adds the dialog for a map with neither. ApplyMapCalibration prefers the
 * affine fit of the stored points and otherwise uses the per-axis values. FitOfView turns the view
 * back into a fit, so residuals are measured against what the view actually holds.
 */
#include "core/calibration/map_calibration.h"

#include "core/base/real48.h"
#include "core/base/rounding.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

// Each georeference source maps to the calibration source of the same name; None, and any value
// the switch does not list, gives CalibrationSource::None.
CalibrationSource SourceOf(GeoreferenceSource source) {
    switch (source) {
    case GeoreferenceSource::GeoTiff:
        return CalibrationSource::GeoTiff;
    case GeoreferenceSource::WorldFile:
        return CalibrationSource::WorldFile;
    case GeoreferenceSource::AuxXml:
        return CalibrationSource::AuxXml;
    case GeoreferenceSource::MapFile:
        return CalibrationSource::MapFile;
    case GeoreferenceSource::None:
        break;
    }
    return CalibrationSource::None;
}

// The view keeps its anchor as a whole pixel in std::int16_t, so a fractional coordinate is
// rounded first and then clamped into that type's range.
std::int16_t NearestPixel(double coordinate) {
    return ClampToInt16(RoundHalfEven(coordinate));
}

// The calibration the map's own georeferencing gives; nothing when the positions of its grid
// leave no fit.
std::optional<MapCalibrationRead> FromGeoreference(const Georeference& georeference) {
    const std::optional<Calibration> perAxis = NearestPerAxisCalibration(georeference.points);
    // All three checks must pass. A grid whose per-axis values are unusable, or whose points allow
    // no affine fit, counts as no calibration, so FindMapCalibration reports nothing.
    if (!perAxis || !IsUsableCalibration(*perAxis) || !FitAffine(georeference.points)) {
        return std::nullopt;
    }
    MapCalibrationRead read;
    // The per-axis values stand in for a file's contents, while the state keeps every grid point
    // so that ApplyMapCalibration can still fit them affinely; no residual is computed here.
    read.file = {CalibrationReadResult::Calibrated, *perAxis, {}};
    read.state = {SourceOf(georeference.source), georeference.points, std::nullopt};
    return read;
}

} // namespace

std::optional<MapCalibrationRead> FindMapCalibration(std::string_view mapPath, const MapImage& image,
                                                     TDatumRecord& currentDatum) {
    // A valid calibration file wins over any georeferencing in the image. Its reference points
    // become the state's points, and the state keeps no residual.
    if (std::optional<CalibrationFileRead> file = ReadValidCalibrationFile(mapPath, currentDatum)) {
        MapCalibrationState state{CalibrationSource::CalibrationFile, file->referencePoints, std::nullopt};
        return MapCalibrationRead{std::move(*file), std::move(state)};
    }
    return FromGeoreference(image.Georeferencing());
}

MapCalibrationRead ReadMapCalibration(std::string_view mapPath, const MapImage& image, MessageBoxes& dialogs,
                                      TDatumRecord& currentDatum) {
    if (std::optional<MapCalibrationRead> found = FindMapCalibration(mapPath, image, currentDatum)) {
        return std::move(*found);
    }
    // With neither source, the dialog's answer becomes the file outcome, with default calibration
    // values and a default state whose source is None.
    return {{AskWhatToDoWithoutCalibration(dialogs), {}, {}}, {}};
}

void ApplyMapCalibration(const MapCalibrationRead& read, ViewState& view) {
    const std::vector<ControlPoint>& points = read.state.referencePoints;
    // The points decide, not the source: a calibration file whose points admit an affine fit also
    // goes in through that fit, anchored at its first point. A two-point file keeps no points and
    // falls back to the per-axis values.
    if (const std::optional<AffineFit> fit = FitAffine(points)) {
        ApplyFitToView(*fit, points.front(), view);
    } else {
        ApplyCalibrationToView(read.file.calibration, view);
    }
}

void ApplyCalibrationToView(const Calibration& calibration, ViewState& view) {
    // ApplyCalibration yields both the zoom-1 values, which go into the Base fields and the map
    // box corner, and the values at the current zoom.
    const CalibratedView calibrated = ApplyCalibration(calibration);
    view.BaseDegX = calibrated.calibration.BaseDegX;
    view.BaseDegY = calibrated.calibration.BaseDegY;
    // A per-axis calibration has no cross terms, so both are zeroed in base and zoomed form,
    // dropping any left by an earlier affine fit.
    view.BaseLonPerY = view.LonPerY = 0.0;
    view.BaseLatPerX = view.LatPerX = 0.0;
    view.BaseOffsetX = calibrated.calibration.BaseOffsetX;
    view.BaseOffsetY = calibrated.calibration.BaseOffsetY;
    view.MapBox.west = calibrated.calibration.MapBoxWest;
    view.MapBox.north = calibrated.calibration.MapBoxNorth;
    view.DegX = calibrated.DegX;
    view.DegY = calibrated.DegY;
    view.OffsetX = calibrated.OffsetX;
    view.OffsetY = calibrated.OffsetY;
}

void ApplyFitToView(const AffineFit& fit, const ControlPoint& anchor, ViewState& view) {
    // The anchor is rounded to a whole pixel first and the corner is taken from the fit at that
    // rounded pixel, so anchor and corner agree; an anchor at x 10.6 uses the fit's position at
    // pixel 11.
    view.BaseOffsetX = NearestPixel(anchor.x);
    view.BaseOffsetY = NearestPixel(anchor.y);
    const MapPosition at = fit.At(view.BaseOffsetX, view.BaseOffsetY);
    view.MapBox.west = at.lon;
    view.MapBox.north = at.lat;
    view.BaseDegX = fit.lonPerX;
    view.BaseDegY = fit.latPerY;
    view.BaseLonPerY = fit.lonPerY;
    view.BaseLatPerX = fit.latPerX;
    DeriveZoomedValues(view);
}

AffineFit FitOfView(const ViewState& view) {
    // This inverts ApplyFitToView: the map box corner is the fit's position at the base offset, so
    // the origin is the corner minus slopes times offsets. With west 10.0, BaseDegX 0.001,
    // BaseLonPerY 0 and BaseOffsetX 200, lon0 is 10.0 - 0.2 = 9.8.
    AffineFit fit{0.0, view.BaseDegX, view.BaseLonPerY, 0.0, view.BaseLatPerX, view.BaseDegY};
    fit.lon0 = view.MapBox.west - fit.lonPerX * view.BaseOffsetX - fit.lonPerY * view.BaseOffsetY;
    fit.lat0 = view.MapBox.north - fit.latPerX * view.BaseOffsetX - fit.latPerY * view.BaseOffsetY;
    return fit;
}

std::optional<Calibration> NearestPerAxisCalibration(std::span<const ControlPoint> points) {
    const std::optional<AffineFit> fit = FitPerAxis(points);
    if (!fit) {
        return std::nullopt;
    }
    // As in ApplyFitToView, the first point is rounded to a whole pixel and the corner is the fit
    // evaluated at that pixel. The corner is then passed through RoundReal48.
    const std::int16_t x = NearestPixel(points.front().x);
    const std::int16_t y = NearestPixel(points.front().y);
    const MapPosition at = fit->At(x, y);
    return Calibration{fit->lonPerX, fit->latPerY, x, y, RoundReal48(at.lon), RoundReal48(at.lat)};
}

std::optional<double> LargestResidualOfView(std::span<const ControlPoint> points, const ViewState& view) {
    // Two points fix a per-axis calibration and three an affine one, so only a surplus yields a
    // residual. For example, three points under a per-axis view give a value, while three under an
    // affine view give nothing.
    const std::size_t needed = IsPerAxis(view) ? 2 : 3;
    if (points.size() <= needed) {
        return std::nullopt;
    }
    return LargestResidualMetres(points, FitOfView(view));
}

} // namespace korvane
