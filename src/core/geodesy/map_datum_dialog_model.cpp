/*
 * Drives the read-only datum dialog: choosing a datum position also fixes the selected ellipsoid,
 * and the text getters read both rows straight from the constant tables.
 */
#include "core/geodesy/map_datum_dialog_model.h"

#include "core/base/number_format.h"
#include "core/geodesy/geodetic_tables.h"

namespace korvane {

namespace {

const TDatum& DatumAt(int position) {
    return Datums()[static_cast<std::size_t>(position)];
}

const TEllipsoid& EllipsoidAt(int position) {
    return Ellipsoids()[static_cast<std::size_t>(position)];
}

} // namespace

void MapDatumDialogModel::Activate() {
    SelectDatum(kWgs84DatumPosition);
}

void MapDatumDialogModel::SelectDatum(int position) {
    // A position out of range leaves both selections as they were.
    if (position < 0 || position >= kDatumCount) {
        return;
    }
    selectedDatum_ = static_cast<std::uint8_t>(position);
    // The datum's 1-based ellipsoid number becomes a 0-based list position: WGS 84 at 101 selects
    // 18.
    SelectEllipsoid(DatumAt(position).Ellipsoid - 1);
}

void MapDatumDialogModel::SelectEllipsoid(int position) {
    if (position >= 0 && position < kEllipsoidCount) {
        selectedEllipsoid_ = position;
    }
}

bool MapDatumDialogModel::DatumFieldsEnabled() const {
    return selectedDatum_ == kUserDatumPosition;
}

bool MapDatumDialogModel::EllipsoidFieldsEnabled() const {
    return selectedEllipsoid_ == kUserEllipsoidNumber - 1;
}

std::string MapDatumDialogModel::DxText() const {
    return std::to_string(DatumAt(selectedDatum_).Dx);
}

std::string MapDatumDialogModel::DyText() const {
    return std::to_string(DatumAt(selectedDatum_).Dy);
}

std::string MapDatumDialogModel::DzText() const {
    return std::to_string(DatumAt(selectedDatum_).Dz);
}

std::string_view MapDatumDialogModel::RegionText() const {
    return DatumAt(selectedDatum_).Region;
}

std::string MapDatumDialogModel::AxisText() const {
    return FormatFixed(EllipsoidAt(selectedEllipsoid_).A, 3);
}

std::string MapDatumDialogModel::InverseFlatteningText() const {
    const double flattening = EllipsoidAt(selectedEllipsoid_).F;
    // The "User" ellipsoid has flattening 0, which would divide by zero; WGS 84 gives about
    // 298.257.
    return flattening == 0.0 ? std::string("0") : FormatFixed(1.0 / flattening, 9);
}

} // namespace korvane
