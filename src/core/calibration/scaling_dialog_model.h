#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/calibration/reference_points.h"
#include "core/geodesy/coordinate_format.h"
#include "core/view/map_image.h"

namespace korvane {

class CalibrationDialogs;
class MessageBoxes;

// The edit fields of the reference point dialog, one zone, latitude and longitude per point.
enum class ScalingField { Zone1, Latitude1, Longitude1, Zone2, Latitude2, Longitude2 };
inline constexpr int kScalingFieldCount = 6;

// Steps beyond the second reference point: a further point clicked, and a point of the table
// clicked again at its true place.
inline constexpr int kFurtherPointStep = 5;
inline constexpr int kPointClickedAgainStep = 6;

// The buttons for reference points beyond the second: "Weiterer Punkt" takes the point and
// waits for the next click, "Entfernen" removes the point chosen in the table, "Neu klicken"
// closes the window so that the next click puts the chosen point where it really is.
enum class ScalingControl { MorePoints, RemovePoint, ClickAgain };

// How the window was closed.
enum class ScalingOutcome { Cancelled, Accepted, MorePoints, ClickAgain };

// A loaded waypoint whose position may be taken for the point being entered.
struct WaypointChoice {
    std::string ident;
    double lon = 0.0;
    double lat = 0.0;
};

// One line of the table of reference points, as it shows: number, pixel, position and residual.
struct ReferenceRow {
    std::string number;
    std::string x;
    std::string y;
    std::string latitude;
    std::string longitude;
    std::string residual;
    bool worst = false; // the largest residual of three or more points
};

// What the dialog is opened for. Step 1 asks for reference point 1, step 4 for reference
// point 2; steps 2 and 3 ask for the longitude or the latitude of point 2 alone. Step 5 asks
// for a further point, step 6 for the position of a point clicked again; both use the fields of
// point 2 and show point 1's as it is.
struct ScalingRequest {
    ReferencePositions positions; // the map box: west, north, east, south
    CoordinateFormat format;
    int step = 1;
    ReferenceClicks clicks;
    // The reference points taken so far (map pixels at zoom 1), listed with their residuals;
    // in step 6 the point clicked again among them at its new pixel.
    std::vector<ControlPoint> points = {};
    // Steps 4 and 5: the pixel clicked for the point being entered (map pixels at zoom 1).
    // Step 6: the point clicked again, with its position.
    ControlPoint pending = {};
    std::size_t pendingIndex = 0; // step 6: which of the points it is
    PixelSize mapSize = {};       // for the warning about points too close together
    std::vector<WaypointChoice> waypoints = {};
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

    // The buttons for further points; true when the window closes. "Weiterer Punkt" reads and
    // checks the fields as OK does.
    bool Click(ScalingControl control, MessageBoxes& dialogs);
    bool Enabled(ScalingControl control) const;
    // The line of the table chosen, -1 for none.
    void SelectRow(int row);
    int SelectedRow() const { return selectedRow_; }
    // The position of a loaded waypoint goes into the fields of the point being entered.
    void TakeWaypoint(std::size_t index);

    const std::vector<ReferenceRow>& Rows() const { return rows_; }
    const std::vector<WaypointChoice>& Waypoints() const { return request_.waypoints; }
    // A warning about the points taken with the one being entered; empty when there is none.
    const std::string& Warning() const { return warning_; }
    ScalingOutcome Outcome() const { return outcome_; }
    // The reference points as the window leaves them (some may have been removed).
    const std::vector<ControlPoint>& Points() const { return request_.points; }
    // The point entered, at its pixel: with the outcomes Accepted and MorePoints from step 4 on.
    ControlPoint EnteredPoint() const;
    // Step 6: where the point clicked again stands among Points().
    std::size_t PendingIndex() const { return request_.pendingIndex; }

    const std::string& Text(ScalingField field) const { return fields_[Index(field)].text; }
    bool Enabled(ScalingField field) const { return fields_[Index(field)].enabled; }
    ScalingField Focus() const { return focus_; }
    // The text of Label1 … Label12; the heading labels are 5 and 6.
    const std::string& LabelText(int labelNumber) const { return labels_.at(labelNumber - 1); }

    // OK or "Weiterer Punkt" took the positions.
    bool Result() const { return result_; }
    int Step() const { return request_.step; }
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
    bool Accept(MessageBoxes& dialogs, ScalingOutcome outcome);
    bool BeyondSecondPoint() const { return request_.step >= kFurtherPointStep; }
    void ShowFurtherPoint();
    void ShowRows();

    std::array<Field, kScalingFieldCount> fields_;
    std::array<std::string, kLabelCount> labels_;
    ScalingField focus_ = ScalingField::Latitude1;
    ScalingRequest request_;
    ReferencePositions positions_;
    bool result_ = false;
    ScalingOutcome outcome_ = ScalingOutcome::Cancelled;
    std::vector<ReferenceRow> rows_;
    int selectedRow_ = -1;
    std::string warning_;
};

// Opens the reference point dialog for `step` and returns whether it took the positions (OK, or
// "Weiterer Punkt"). The positions are handed to the dialog and handed back when it closes,
// after OK and after Cancel alike, so a refused OK followed by Cancel leaves what had been read
// up to the refusal. `points` brings the reference points and the rest of a request beyond
// what the two clicks need.
bool RunScalingDialog(CalibrationDialogs& dialogs, ScalingDialogModel& model, ReferencePositions& positions,
                      const CoordinateFormat& format, int step, const ReferenceClicks& clicks,
                      ScalingRequest points = {});

} // namespace korvane
