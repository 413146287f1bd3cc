/*
 * Fills a datum record with WGS 84 and zero shifts and corrections, and derives the ellipsoid as
 * WGS 84 less the record's corrections.
 */
#include "core/geodesy/datum_record.h"

#include "core/geodesy/wgs84.h"

namespace korvane {

void SetWgs84Datum(std::string_view /*datumName*/, TDatumRecord& datum) {
    datum.Name = "WGS 84";
    datum.Index = 103;
    datum.Dx = 0;
    datum.Dy = 0;
    datum.Dz = 0;
    datum.Da = 0;
    datum.Df = 0;
}

TDatumRecord Wgs84DatumRecord() {
    TDatumRecord datum;
    SetWgs84Datum("WGS 84", datum);
    return datum;
}

// With the zero corrections that SetWgs84Datum sets, this returns the WGS 84 axis and flattening
// unchanged.
EllipsoidConstants CurrentEllipsoid(const TDatumRecord& datum) {
    return {static_cast<double>(kWgs84SemiMajorAxis - datum.Da),
            static_cast<double>(kWgs84Flattening - datum.Df)};
}

} // namespace korvane
