/*
 * Holds the state of the reference-point dialog. This covers the position and zone fields of two
 * points, their labels, the table of control points placed so far with their residuals, and the
 * scaling step that decides which fields are enabled. Activate sets all of it from a
 * ScalingRequest, and SetText records user edits. OK and the MorePoints button both go through
 * Accept, which checks, in order, that the needed fields were edited, reads them as angles,
 * compares the clicked order with the positions and checks their range before setting the result.
 * RemovePoint and ClickAgain act on the selected table row.
 */
#include "core/calibration/scaling_dialog_model.h"

#include "core/base/number_format.h"
#include "core/base/real48.h"
#include "core/calibration/calibration_dialogs.h"
#include "core/calibration/check_points.h"
#include "core/geodesy/angle_text_parser.h"
#include "core/geodesy/position_limits.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

namespace {

constexpr double kGonLongitudeOffset = 2.3377777;

bool IsGeographic(TCoordSystem system) {
    return system == TCoordSystem::kDeg || system == TCoordSystem::kDm || system == TCoordSystem::kDms;
}

bool IsGrid(TCoordSystem system) {
    return system == TCoordSystem::kUtm || system == TCoordSystem::kGaussKrueger;
}

// Users type the decimal comma of their language as often as the point; both are taken.
std::optional<double> ParseTypedAngle(std::string_view text, bool isLatitude) {
    if (const auto value = ParseAngleText(text, isLatitude, ',')) {
        return value;
    }
    // When the comma reading fails, the point reading decides, and it may also give nothing.
    return ParseAngleText(text, isLatitude, '.');
}

} // namespace

// Indices 0 to 3 are Label1 to Label4, 4 and 5 the point captions, 6 to 9 the Greek letters and 10
// and 11 the zone captions. Only index 5 changes from one activation to the next, apart from
// SetLabels.
ScalingDialogModel::ScalingDialogModel()
    : labels_{"Breite ", "Länge", "Länge", "Breite ", "Punkt 1:", "Punkt 2:",
              "λ :",     "φ :",   "λ :",   "φ :",     "Zone:",    "Zone:"} {}

void ScalingDialogModel::Activate(const ScalingRequest& request) {
    // The request is copied, so RemovePoint changes only the dialog's own list of points.
    request_ = request;
    positions_ = request.positions;
    result_ = false;
    outcome_ = ScalingOutcome::Cancelled;
    selectedRow_ = -1;
    if (BeyondSecondPoint() && !request_.points.empty()) {
        // Point 1's fields show the first reference point, which the further points do not move.
        positions_.lon1 = request_.points.front().lon;
        positions_.lat1 = request_.points.front().lat;
    }
    // Fields are disabled and filled before the change flags are cleared, so text the dialog
    // writes itself is not taken for a user edit.
    DisableAll();
    SetLabels();
    ShowPointOne();
    EnableForStep();
    for (Field& field : fields_) {
        field.changed = false;
    }
    if (BeyondSecondPoint()) {
        // This runs after the flags are cleared, and its SetText marks Latitude2 and Longitude2
        // changed.
        ShowFurtherPoint();
    } else {
        labels_[5] = "Punkt 2:";
    }
    ShowRows();
}

// The point being entered takes the fields of point 2 under its own number; a point clicked
// again shows the position it has.
void ScalingDialogModel::ShowFurtherPoint() {
    const bool again = request_.step == kPointClickedAgainStep;
    // For example, a point clicked again at pendingIndex 2 is captioned "Punkt 3:", and a new
    // point after four points is captioned "Punkt 5:".
    const std::size_t number = again ? request_.pendingIndex + 1 : request_.points.size() + 1;
    labels_[5] = "Punkt " + std::to_string(number) + ":";
    if (again) {
        SetText(ScalingField::Latitude2, request_.format.ValueText(request_.pending.lat, true));
        SetText(ScalingField::Longitude2, request_.format.ValueText(request_.pending.lon, false));
    }
}

void ScalingDialogModel::ShowRows() {
    rows_.clear();
    const std::vector<ControlPoint>& points = request_.points;
    const std::vector<double> residuals = ReferenceResiduals(points);
    // Only points beyond those the fit needs (two per axis, three for a turn) can miss it.
    const bool redundant = points.size() > (points.size() >= 3 && FitAffine(points) ? 3u : 2u);
    // A `worst` equal to the size means no row is marked. Rows are only marked when there are
    // redundant points, and the strict > keeps the earlier row on ties. Three points that allow an
    // affine fit give no mark, since 3 is not above 3.
    std::size_t worst = points.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (redundant && (worst == points.size() || residuals[i] > residuals[worst])) {
            worst = i;
        }
        const ControlPoint& point = points[i];
        // The residuals are indexed like the points.
        rows_.push_back({std::to_string(i + 1), FormatFixed(point.x, 0), FormatFixed(point.y, 0),
                         request_.format.ValueText(point.lat, true),
                         request_.format.ValueText(point.lon, false), FormatFixed(residuals[i], 1) + " m",
                         false});
    }
    if (worst < rows_.size()) {
        rows_[worst].worst = true;
    }
    // At these steps the point being entered is checked with the others, so the warnings cover it
    // before it is accepted.
    std::vector<ControlPoint> checked = points;
    if (request_.step == 4 || request_.step == kFurtherPointStep) {
        checked.push_back(request_.pending);
    }
    const ReferenceWarnings warnings = CheckReferencePoints(checked, request_.mapSize);
    warning_.clear();
    if (warnings.nearlyOnOneLine) {
        warning_ = "Die Punkte liegen fast auf einer Linie.";
    }
    // When both warnings apply, they are joined with a single space.
    if (warnings.tooClose) {
        warning_ += std::string(warning_.empty() ? "" : " ") +
                    "Zwei Punkte liegen näher beieinander als ein Zehntel der Kartendiagonale.";
    }
}

void ScalingDialogModel::SetText(ScalingField field, std::string text) {
    At(field).text = std::move(text);
    // Any SetText counts as an edit, even if the text is unchanged.
    At(field).changed = true;
}

void ScalingDialogModel::SetLabels() {
    struct LabelSet {
        std::string_view latitude, longitude, phi, lambda;
    };
    LabelSet set;
    switch (request_.format.coordSystem()) {
    case TCoordSystem::kDeg:
    case TCoordSystem::kDm:
    case TCoordSystem::kDms:
        set = {"Lat", "Lon", "φ", "λ"};
        break;
    case TCoordSystem::kUtm:
        set = {"North", "East", "", ""};
        break;
    case TCoordSystem::kGaussKrueger:
        set = {"Hoch", "Rechts", "", ""};
        break;
    default:
        return; // the other systems keep the labels as they are
    }
    // Label1 and Label4 name the latitudes, Label2 and Label3 the longitudes, Label8 and Label10
    // carry their Greek letters, Label7 and Label9 those of the longitudes.
    labels_[0] = labels_[3] = set.latitude;
    labels_[1] = labels_[2] = set.longitude;
    labels_[7] = labels_[9] = set.phi;
    labels_[6] = labels_[8] = set.lambda;
}

void ScalingDialogModel::ShowPointOne() {
    // Other systems leave the fields' text as it stands, or as the zeros EnableForStep writes at
    // step 1.
    if (IsGeographic(request_.format.coordSystem())) {
        At(ScalingField::Latitude1).text = request_.format.ValueText(positions_.lat1, true);
        At(ScalingField::Longitude1).text = request_.format.ValueText(positions_.lon1, false);
    }
}

void ScalingDialogModel::ShowZero(ScalingField field) {
    At(field).text.assign(1, '0');
}

void ScalingDialogModel::EnablePoint(const PointFields& point) {
    // The grid systems are typed as zone and grid values, of which only the zone has a field.
    if (IsGrid(request_.format.coordSystem())) {
        // Focus moves to the zone field, overriding the focus the caller set just before.
        At(point.zone).enabled = true;
        focus_ = point.zone;
    } else {
        At(point.latitude).enabled = true;
        At(point.longitude).enabled = true;
    }
}

void ScalingDialogModel::EnableForStep() {
    switch (request_.step) {
    case 1:
        for (const ScalingField field : {ScalingField::Latitude1, ScalingField::Longitude1,
                                         ScalingField::Latitude2, ScalingField::Longitude2}) {
            ShowZero(field);
        }
        focus_ = ScalingField::Latitude1;
        EnablePoint(kPointOne);
        break;
    // At step 2 the second point takes point 1's latitude text, and only its longitude is typed.
    // Step 3 is the same with the axes swapped.
    case 2:
        At(ScalingField::Longitude2).enabled = true;
        At(ScalingField::Latitude2).text = Text(ScalingField::Latitude1);
        focus_ = ScalingField::Longitude2;
        break;
    case 3:
        At(ScalingField::Latitude2).enabled = true;
        At(ScalingField::Longitude2).text = Text(ScalingField::Longitude1);
        focus_ = ScalingField::Latitude2;
        break;
    default:
        ShowZero(ScalingField::Latitude2);
        ShowZero(ScalingField::Longitude2);
        focus_ = ScalingField::Longitude2;
        EnablePoint(kPointTwo);
        break;
    }
}

bool ScalingDialogModel::AllEdited() {
    // Steps 2 and 3 need no edit check, because their single enabled field may keep the text it
    // shows.
    if (request_.step != 1 && request_.step < 4) {
        return true;
    }
    const PointFields& point = request_.step == 1 ? kPointOne : kPointTwo;
    const bool latitudeChanged = At(point.latitude).changed;
    if (latitudeChanged && At(point.longitude).changed) {
        return true;
    }
    // In a grid system, a typed zone without a latitude sends the focus to the latitude. Every
    // other failure sends it to the longitude, even when it is the latitude that is missing.
    const bool zoneWithoutLatitude =
        IsGrid(request_.format.coordSystem()) && At(point.zone).changed && !latitudeChanged;
    focus_ = zoneWithoutLatitude ? point.latitude : point.longitude;
    return false;
}

bool ScalingDialogModel::ReadPositions() {
    struct Reading {
        ScalingField field;
        bool isLatitude;
        double& value;
    };
    // Fields are read in this order, and the first one that does not read takes the focus. Values
    // read before it are already stored in positions_.
    const Reading readings[] = {{ScalingField::Longitude1, false, positions_.lon1},
                                {ScalingField::Latitude1, true, positions_.lat1},
                                {ScalingField::Longitude2, false, positions_.lon2},
                                {ScalingField::Latitude2, true, positions_.lat2}};
    for (const Reading& reading : readings) {
        const auto value = ParseTypedAngle(Text(reading.field), reading.isLatitude);
        if (!value) {
            focus_ = reading.field;
            return false;
        }
        // RoundReal48 keeps the value at the precision of the 6-byte reals the positions are kept
        // in.
        reading.value = RoundReal48(*value);
    }
    return true;
}

bool ScalingDialogModel::OrderAgrees() const {
    const ReferenceClicks& c = request_.clicks;
    const ReferencePositions& p = positions_;
    const int step = request_.step;
    // Window y grows downwards, latitude upwards.
    const bool horizontal = (c.x1 <= c.x2 && p.lon1 < p.lon2) || (c.x1 >= c.x2 && p.lon1 > p.lon2);
    const bool vertical = (c.y1 <= c.y2 && p.lat1 > p.lat2) || (c.y1 >= c.y2 && p.lat1 < p.lat2);
    // Step 2 checks only the horizontal order, step 3 only the vertical and step 4 both. Any other
    // step passes both checks.
    if ((step == 2 || step == 4) && !horizontal) {
        return false;
    }
    return !((step == 3 || step == 4) && !vertical);
}

void ScalingDialogModel::DisableAll() {
    for (Field& field : fields_) {
        field.enabled = false;
    }
}

void ScalingDialogModel::ConvertFromGon() {
    // This runs after the range check in Accept, so CheckPosition saw the values before
    // conversion.
    positions_.lon1 = RoundReal48(positions_.lon1 * 9 / 10 + kGonLongitudeOffset);
    positions_.lat1 = RoundReal48(positions_.lat1 * 0.9);
    positions_.lon2 = RoundReal48(positions_.lon2 * 9 / 10 + kGonLongitudeOffset);
    positions_.lat2 = RoundReal48(positions_.lat2 * 0.9);
}

bool ScalingDialogModel::Ok(MessageBoxes& dialogs) {
    return Accept(dialogs, ScalingOutcome::Accepted);
}

bool ScalingDialogModel::Accept(MessageBoxes& dialogs, ScalingOutcome outcome) {
    if (!AllEdited() || !ReadPositions()) {
        return false;
    }
    // Each refusal returns before result_ and outcome_ are set, so the dialog stays open with its
    // previous result.
    if (!OrderAgrees()) {
        ShowMessageCode(dialogs, kMsgReferenceOrderWrong);
        return false;
    }
    if (!CheckPosition(positions_.lon1, positions_.lat1) ||
        !CheckPosition(positions_.lon2, positions_.lat2)) {
        ShowMessageCode(dialogs, kMsgOutOfRange);
        return false;
    }
    result_ = true;
    outcome_ = outcome;
    DisableAll();
    if (request_.format.coordSystem() == TCoordSystem::kGon) {
        ConvertFromGon();
    }
    return true;
}

void ScalingDialogModel::Cancel() {
    result_ = false;
    outcome_ = ScalingOutcome::Cancelled;
    DisableAll();
}

bool ScalingDialogModel::Enabled(ScalingControl control) const {
    // A row counts as chosen only while it indexes one of the current points.
    const bool chosen = selectedRow_ >= 0 && static_cast<std::size_t>(selectedRow_) < request_.points.size();
    switch (control) {
    case ScalingControl::MorePoints:
        return request_.step >= 4;
    case ScalingControl::RemovePoint:
        // Two points are the least a calibration has; the point being clicked again stays.
        return BeyondSecondPoint() && chosen && request_.points.size() > 2 &&
               !(request_.step == kPointClickedAgainStep &&
                 static_cast<std::size_t>(selectedRow_) == request_.pendingIndex);
    case ScalingControl::ClickAgain:
        return BeyondSecondPoint() && chosen;
    }
    return false;
}

bool ScalingDialogModel::Click(ScalingControl control, MessageBoxes& dialogs) {
    if (!Enabled(control)) {
        return false;
    }
    switch (control) {
    case ScalingControl::MorePoints:
        return Accept(dialogs, ScalingOutcome::MorePoints);
    case ScalingControl::RemovePoint:
        // Enabled has bounded selectedRow_. Returning false keeps the dialog open while the table
        // is rebuilt.
        request_.points.erase(request_.points.begin() + selectedRow_);
        if (request_.step == kPointClickedAgainStep &&
            request_.pendingIndex > static_cast<std::size_t>(selectedRow_)) {
            --request_.pendingIndex;
        }
        selectedRow_ = -1;
        ShowRows();
        return false;
    case ScalingControl::ClickAgain:
        // The dialog closes without a result, and the outcome tells the caller to let the user
        // click the point again.
        result_ = false;
        outcome_ = ScalingOutcome::ClickAgain;
        DisableAll();
        return true;
    }
    return false;
}

void ScalingDialogModel::SelectRow(int row) {
    // Any row outside the table clears the selection.
    selectedRow_ = row >= 0 && static_cast<std::size_t>(row) < rows_.size() ? row : -1;
}

void ScalingDialogModel::TakeWaypoint(std::size_t index) {
    // An index beyond the waypoint list is ignored.
    if (index >= request_.waypoints.size()) {
        return;
    }
    const WaypointChoice& waypoint = request_.waypoints[index];
    // Step 1 fills point 1 and every other step fills point 2. SetText marks both fields as
    // edited.
    const PointFields& point = request_.step == 1 ? kPointOne : kPointTwo;
    SetText(point.latitude, request_.format.ValueText(waypoint.lat, true));
    SetText(point.longitude, request_.format.ValueText(waypoint.lon, false));
}

ControlPoint ScalingDialogModel::EnteredPoint() const {
    // The pixel comes from the pending click and the position from the second point's fields.
    return {request_.pending.x, request_.pending.y, positions_.lon2, positions_.lat2};
}

bool RunScalingDialog(CalibrationDialogs& dialogs, ScalingDialogModel& model, ReferencePositions& positions,
                      const CoordinateFormat& format, int step, const ReferenceClicks& clicks,
                      ScalingRequest points) {
    // The caller's values replace these members of the request. Positions are copied back whatever
    // the result, including values a refused OK had already read.
    points.positions = positions;
    points.format = format;
    points.step = step;
    points.clicks = clicks;
    model.Activate(points);
    dialogs.RunScalingDialog(model);
    positions = model.Positions();
    return model.Result();
}

} // namespace korvane
