#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

class MessageBoxes;

// The rules of the map datum dialog "Kartendatum" (TBtnMapDate): it shows the datum and
// ellipsoid tables and changes nothing. Korvane keeps every position in WGS 84 and has no
// datum transformation, so OK is never enabled, and what is typed into the fields of the
// "User" datum and ellipsoid, like the "Umwandeln" box, has no effect.
class MapDatumDialogModel {
public:
    static constexpr std::string_view kCaption = "Kartendatum";
    static constexpr std::string_view kDatumLabel = "Kartendatum:";
    static constexpr std::string_view kRegionLabel = "Gültigkeit:";
    static constexpr std::string_view kDxLabel = "dx:";
    static constexpr std::string_view kDyLabel = "dy:";
    static constexpr std::string_view kDzLabel = "dz:";
    static constexpr std::string_view kMetres = "m";
    static constexpr std::string_view kEllipsoidLabel = "Ellipsoid:";
    static constexpr std::string_view kAxisLabel = "a:";
    static constexpr std::string_view kInverseFlatteningLabel = "1/f:";
    static constexpr std::string_view kConvertCaption = "Umwandeln";
    static constexpr int kHelpContext = 401;

    // Opening: always on WGS 84, whatever the current datum is.
    void Activate();

    // The user picked a datum (0..103) or an ellipsoid (list position 0..19).
    void SelectDatum(int position);
    void SelectEllipsoid(int position);

    // The dialog can only be closed with "Abbrechen".
    bool OkEnabled() const { return false; }
    bool Ok(MessageBoxes& /*dialogs*/) { return false; }
    void Cancel() {}

    int SelectedDatum() const { return selectedDatum_; }
    int SelectedEllipsoid() const { return selectedEllipsoid_; }
    // Shifts, region and ellipsoid choice are open to input only for the "User" datum, axis
    // and flattening only for the "User" ellipsoid.
    bool DatumFieldsEnabled() const;
    bool EllipsoidFieldsEnabled() const;

    // dx, dy, dz in whole metres.
    std::string DxText() const;
    std::string DyText() const;
    std::string DzText() const;
    std::string_view RegionText() const;
    // The semi-major axis with three decimals, the inverse flattening with nine ("0" when the
    // flattening is 0).
    std::string AxisText() const;
    std::string InverseFlatteningText() const;

private:
    std::uint8_t selectedDatum_ = 101;
    int selectedEllipsoid_ = 18;
};

} // namespace korvane
