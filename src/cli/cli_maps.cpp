/*
 * Implements the command-line "map info" and "calibrate" commands on scanned maps. Both open the
 * picture through GDAL first and stop with kExitFailed if it cannot be read. RunMapInfo then looks
 * for an existing calibration from any source. It applies that calibration to a ViewState and
 * converts pixel positions of the corners and the centre to degrees. RunCalibrate fits the given
 * reference points in two ways: an affine fit that is only printed, and a per-axis calibration
 * that is written to the map's calibration file. Output is German label–value lines on `out`.
 */
#include "cli/cli_maps.h"

#include <optional>
#include <string_view>

#include "cli/cli_commands.h"
#include "cli/terminal_dialogs.h"
#include "core/base/number_format.h"
#include "core/calibration/calibration_file.h"
#include "core/calibration/check_points.h"
#include "core/calibration/gdal_map_image.h"
#include "core/calibration/map_calibration.h"
#include "core/geodesy/datum_record.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

void PrintLine(std::FILE* out, std::string_view label, std::string_view value) {
    std::string line(label);
    line += ": ";
    line += value;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
}

std::string_view SourceName(CalibrationSource source) {
    switch (source) {
    case CalibrationSource::CalibrationFile:
        return "Kalibrierdatei";
    case CalibrationSource::ReferencePoints:
        return "Referenzpunkte";
    case CalibrationSource::GeoTiff:
        return "GeoTIFF";
    case CalibrationSource::WorldFile:
        return "Weltdatei";
    case CalibrationSource::AuxXml:
        return ".aux.xml";
    case CalibrationSource::MapFile:
        return ".map-Datei";
    case CalibrationSource::None:
        break;
    }
    // CalibrationSource::None breaks out to this line, as does any value outside the listed cases.
    return "keine";
}

// Longitude and latitude in degrees, to the centimetre.
std::string PositionText(const MapPosition& position) {
    return FormatFixed(position.lon, 8) + " " + FormatFixed(position.lat, 8);
}

std::string MetresText(double metres) {
    return FormatFixed(metres, 2) + " m";
}

std::unique_ptr<MapImage> OpenMap(const std::string& path, std::FILE* out) {
    std::unique_ptr<MapImage> image = OpenGdalMapImage(path);
    // Only failure is reported here; each caller prints its own lines after a successful open and
    // returns kExitFailed when this yields null.
    if (!image) {
        PrintLine(out, "Ergebnis", "keine lesbare Karte (BMP, PNG, JPEG oder TIFF)");
    }
    return image;
}

} // namespace

int RunMapInfo(const std::string& path, std::FILE* out) {
    PrintLine(out, "Datei", path);
    const std::unique_ptr<MapImage> image = OpenMap(path, out);
    if (!image) {
        return kExitFailed;
    }
    const PixelSize size = image->Size();
    PrintLine(out, "Art", "Karte");
    PrintLine(out, "Größe", std::to_string(size.width) + " x " + std::to_string(size.height) + " Pixel");
    TDatumRecord datum = Wgs84DatumRecord();
    const std::optional<MapCalibrationRead> calibration = FindMapCalibration(path, *image, datum);
    PrintLine(out, "Kalibrierung",
              SourceName(calibration ? calibration->state.source : CalibrationSource::None));
    // A map without calibration is still a success, after its size and "keine" have been printed.
    if (!calibration) {
        return kExitOk;
    }
    ViewState view;
    ApplyMapCalibration(*calibration, view);
    // The corners of the picture, half a pixel beyond the centres of its corner pixels.
    const double left = -0.5;
    const double top = -0.5;
    const double right = size.width - 0.5;
    const double bottom = size.height - 0.5;
    PrintLine(out, "Ecke oben links (Länge Breite)", PositionText(PixelToMap(view, left, top)));
    PrintLine(out, "Ecke oben rechts (Länge Breite)", PositionText(PixelToMap(view, right, top)));
    PrintLine(out, "Ecke unten rechts (Länge Breite)", PositionText(PixelToMap(view, right, bottom)));
    PrintLine(out, "Ecke unten links (Länge Breite)", PositionText(PixelToMap(view, left, bottom)));
    PrintLine(out, "Mitte (Länge Breite)",
              PositionText(PixelToMap(view, (left + right) / 2.0, (top + bottom) / 2.0)));
    // A dash is printed instead of metres when no residual can be computed for the calibration's
    // reference points.
    const std::optional<double> residual = LargestResidualOfView(calibration->state.referencePoints, view);
    PrintLine(out, "Größte Abweichung", residual ? MetresText(*residual) : "–");
    return kExitOk;
}

int RunCalibrate(const std::string& path, const std::vector<ControlPoint>& points, std::FILE* out,
                 std::FILE* errors) {
    PrintLine(out, "Datei", path);
    const std::unique_ptr<MapImage> image = OpenMap(path, out);
    if (!image) {
        return kExitFailed;
    }
    const std::optional<AffineFit> fit = FitReferencePoints(points);
    const std::optional<Calibration> nearest = NearestPerAxisCalibration(points);
    // Writing needs the per-axis calibration to be usable, and printing needs the affine fit, so
    // the command fails unless both exist.
    if (!fit || !nearest || !IsUsableCalibration(*nearest)) {
        PrintLine(out, "Ergebnis", "die Punkte geben keine Kalibrierung (gleiche x- oder y-Werte)");
        return kExitFailed;
    }
    TDatumRecord datum = Wgs84DatumRecord();
    // Point files linked in an existing calibration file are carried into the new one; with no
    // valid file the list is empty.
    const std::optional<CalibrationFileRead> before = ReadValidCalibrationFile(path, datum);
    const std::vector<std::string> links = before ? before->linkedFiles : std::vector<std::string>{};
    // The reference points are stored in the file only when there are more than two; with exactly
    // two an empty span is written.
    const std::span<const ControlPoint> kept =
        points.size() > 2 ? std::span(points) : std::span<const ControlPoint>();
    const std::vector<double> residuals = ReferenceResiduals(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        PrintLine(out, "Punkt " + std::to_string(i + 1) + " Abweichung", MetresText(residuals[i]));
    }
    // Each coefficient is printed in scientific notation with twelve decimals, because per-pixel
    // degrees are tiny.
    const auto term = [](double value) { return FormatPattern(value, "0.000000000000e+00"); };
    PrintLine(out, "Länge",
              FormatFixed(fit->lon0, 10) + " + " + term(fit->lonPerX) + " * x + " + term(fit->lonPerY) +
                  " * y");
    PrintLine(out, "Breite",
              FormatFixed(fit->lat0, 10) + " + " + term(fit->latPerX) + " * x + " + term(fit->latPerY) +
                  " * y");
    TerminalDialogs dialogs(out, errors);
    // The message explaining why writing failed reaches the terminal through dialogs; the result
    // line then names the file that could not be written.
    if (!WriteCalibrationFile(path, *nearest, "WGS 84", links, kept, dialogs)) {
        PrintLine(out, "Ergebnis", "Kalibrierdatei nicht geschrieben: " + CalibrationFileName(path));
        return kExitFailed;
    }
    PrintLine(out, "Kalibrierdatei", CalibrationFileName(path));
    return kExitOk;
}

} // namespace korvane
