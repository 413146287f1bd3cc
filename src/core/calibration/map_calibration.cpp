#include "core/calibration/map_calibration.h"

#include "core/base/real48.h"
#include "core/calibration/reference_fit.h"

namespace korvane {

namespace {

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

// The calibration the map's own georeferencing gives, anchored at its top left pixel; nothing
// when the positions of its grid leave no fit.
std::optional<MapCalibrationRead> FromGeoreference(const Georeference& georeference) {
    const std::optional<AffineFit> fit = FitPerAxis(georeference.points);
    if (!fit) {
        return std::nullopt;
    }
    Calibration calibration{fit->lonPerX, fit->latPerY, 0, 0, RoundReal48(fit->lon0), RoundReal48(fit->lat0)};
    if (!IsUsableCalibration(calibration)) {
        return std::nullopt;
    }
    AffineFit applied = *fit;
    applied.lon0 = calibration.MapBoxWest;
    applied.lat0 = calibration.MapBoxNorth;
    MapCalibrationRead read;
    read.file = {CalibrationReadResult::Calibrated, calibration, {}};
    read.state = {SourceOf(georeference.source), georeference.points,
                  LargestResidualMetres(georeference.points, applied)};
    return read;
}

} // namespace

MapCalibrationRead ReadMapCalibration(std::string_view mapPath, const MapImage& image, MessageBoxes& dialogs,
                                      TDatumRecord& currentDatum) {
    if (std::optional<CalibrationFileRead> file = ReadValidCalibrationFile(mapPath, currentDatum)) {
        return {std::move(*file), {CalibrationSource::CalibrationFile, {}, std::nullopt}};
    }
    if (const std::optional<MapCalibrationRead> georeferenced = FromGeoreference(image.Georeferencing())) {
        return *georeferenced;
    }
    return {{AskWhatToDoWithoutCalibration(dialogs), {}, {}}, {}};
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
