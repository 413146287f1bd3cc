#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/calibration/reference_points.h"
#include "core/geodesy/coordinate_format.h"

namespace korvane {

class CalibrationDialogs;
class MessageBoxes;

// The edit fields of the reference point dialog, one zone, latitude and longitude per point.
enum class ScalingField { Zone1, Latitude1, Longitude1, Zone2, Latitude2, Longitude2 };
inline constexpr int kScalingFieldCount = 6;

// What the dialog is opened for. Step 1 asks for reference point 1, step 4 for reference
// point 2; steps 2 and 3 ask for the longitude or the latitude of point 2 alone.
struct ScalingRequest {
    ReferencePositions positions; // the map box: west, north, east, south
    CoordinateFormat format;
    int step = 1;
    ReferenceClicks clicks;
};

// The rules of the reference point dialog "Karte skalieren" (TBtnEingabe): what it shows when
// it opens, what OK accepts, and the positions it hands back. One model serves the whole
// scaling, as the dialog keeps the texts of point 1 between the two clicks.
class ScalingDialogModel {
public:
    static constexpr std::string_view kCaption = "Karte skalieren";
    static constexpr int kHelpContext = 405;
    static constexpr int kLabelCount = 12; // Label1 … Label12

    // All fields disabled and showing "0", the labels as created.
    ScalingDialogModel();

    // Opening: labels by coordinate system, texts and enabled fields by step, focus, and every
    // changed flag cleared.
    void Activate(const ScalingRequest& request);

    // The user's typing: the field's text changes and the field counts as changed.
    void SetText(ScalingField field, std::string text);

    // OK or Enter. True when the positions are accepted and the dialog closes. Otherwise the
    // dialog stays open, with the focus on the field to correct when there is one, after
    // message 227 (order of the points contradicts their positions) or 207 (out of range).
    // Each position is kept as soon as its field has been read, even when OK is refused later.
    bool Ok(MessageBoxes& dialogs);
    void Cancel();

    const std::string& Text(ScalingField field) const { return fields_[Index(field)].text; }
    bool Enabled(ScalingField field) const { return fields_[Index(field)].enabled; }
    ScalingField Focus() const { return focus_; }
    // The text of Label1 … Label12; the heading labels are 5 and 6.
    const std::string& LabelText(int labelNumber) const { return labels_.at(labelNumber - 1); }

    bool Result() const { return result_; }
    const ReferencePositions& Positions() const { return positions_; }

private:
    struct Field {
        std::string text = "0";
        bool enabled = false;
        bool changed = false;
    };

    static std::size_t Index(ScalingField field) { return static_cast<std::size_t>(field); }
    Field& At(ScalingField field) { return fields_[Index(field)]; }
    void SetLabels();
    void ShowPointOne();
    struct PointFields {
        ScalingField zone;
        ScalingField latitude;
        ScalingField longitude;
    };
    static constexpr PointFields kPointOne{ScalingField::Zone1, ScalingField::Latitude1,
                                           ScalingField::Longitude1};
    static constexpr PointFields kPointTwo{ScalingField::Zone2, ScalingField::Latitude2,
                                           ScalingField::Longitude2};

    void ShowZero(ScalingField field);
    void EnablePoint(const PointFields& point);
    void EnableForStep();
    bool AllEdited();
    bool ReadPositions();
    bool OrderAgrees() const;
    void DisableAll();
    void ConvertFromGon();

    std::array<Field, kScalingFieldCount> fields_;
    std::array<std::string, kLabelCount> labels_;
    ScalingField focus_ = ScalingField::Latitude1;
    ScalingRequest request_;
    ReferencePositions positions_;
    bool result_ = false;
};

// Opens the reference point dialog for `step` and returns whether it was closed with OK. The
// positions are handed to the dialog and handed back when it closes, after OK and after Cancel
// alike, so a refused OK followed by Cancel leaves what had been read up to the refusal.
bool RunScalingDialog(CalibrationDialogs& dialogs, ScalingDialogModel& model, ReferencePositions& positions,
                      const CoordinateFormat& format, int step, const ReferenceClicks& clicks);

} // namespace korvane
