/*
 * Turns the view's pixel-to-map transform into scale numbers and line widths into pixels,
 * measuring ground distances with GeoDistance on the datum's ellipsoid.
 */
#include "core/view/map_scale.h"

#include "core/base/rounding.h"
#include "core/base/units_per_inch.h"
#include "core/geodesy/datum_record.h"
#include "core/geodesy/geo_distance.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

double DistanceMetres(const MapPosition& first, const MapPosition& second, const TDatumRecord& datum) {
    return GeoDistance(first.lat, first.lon, second.lat, second.lon, datum.Da, datum.Df).distance;
}

} // namespace

double ComputeMapScale(const ViewState& view, const ScreenMeasures& screen, const TDatumRecord& datum) {
    const double metres = DistanceMetres(PixelToMap(view, 10, 10), PixelToMap(view, 10, 110), datum);
    // The screen height in millimetres times 10 is the physical size of 100 pixels scaled up; for
    // example 1000 pixels, 100 m and 300 mm give 1000 × 100 / 3000 × 100 ≈ 3333.
    return screen.screenHeightPixels * metres / (screen.ScreenHeightMM / 10.0 * 100.0) * 100.0;
}

double ScaleFromDistance(const MapPosition& first, const MapPosition& second, double lengthMM,
                         const TDatumRecord& datum) {
    // A zero length returns 0 rather than dividing by it.
    if (lengthMM == 0.0) {
        return 0.0;
    }
    return DistanceMetres(first, second, datum) * 1000.0 / lengthMM;
}

int MmToPixels(double pixelsPerMMX, int tenthsOfPoint) {
    return static_cast<int>(
        RoundHalfEven(pixelsPerMMX * tenthsOfPoint / 10.0 * kMillimetresPerInch / kPointsPerInch));
}

} // namespace korvane
