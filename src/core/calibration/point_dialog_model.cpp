/*
 * Holds the point dialog's state between Activate and Ok: the point, its field texts as first
 * shown and as edited, the focus and the waypoint or track mode. Activate fills the texts from the
 * point and the coordinate format. SetText and SelectMode take the user's input, and Ok reads back
 * only the edited fields, validates them and stores the point, moving focus to a field it refuses.
 * RunPointDialog drives one model through the dialogs and copies the point back only when it was
 * accepted.
 */
#include "core/calibration/point_dialog_model.h"

#include <optional>

#include "core/base/cp1252.h"
#include "core/base/date_time.h"
#include "core/base/german_case.h"
#include "core/base/number_format.h"
#include "core/base/real48.h"
#include "core/base/whole_number.h"
#include "core/calibration/calibration_dialogs.h"
#include "core/geodesy/angle_text_parser.h"
#include "core/geodesy/position_limits.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

namespace {

bool IsControl(char32_t key) {
    // Key codes 0 to 30 count as control keys, so editing keys such as Backspace (8) pass both key
    // filters.
    return key <= 30;
}

bool IsLetterOrDigit(char32_t key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

// The stored texts of a point without the blanks that pad them.
std::string ShownText(std::string_view stored) {
    // An empty or all-blank text gives npos here, which becomes an empty result.
    const std::size_t end = stored.find_last_not_of(' ');
    return Cp1252ToUtf8(stored.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(std::string_view utf8, int count) {
    std::size_t end = 0;
    // Characters are counted by skipping UTF-8 continuation bytes, so a letter is never split;
    // "ÄB" with count 1 keeps both bytes of Ä.
    for (int taken = 0; end < utf8.size() && taken < count; ++taken) {
        ++end;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return std::string(utf8.substr(0, end));
}

std::string TwoDigits(int value) {
    std::string text;
    AppendInteger(text, value, 2);
    return text;
}

} // namespace

bool PointDialogModel::IdentifierKeyAllowed(char32_t key) {
    return IsControl(key) || key == '-' || key == '_' || IsLetterOrDigit(key);
}

bool PointDialogModel::DescriptionKeyAllowed(char32_t key) {
    return IsControl(key) || key == ' ' || key == '-' || IsLetterOrDigit(key);
}

int PointDialogModel::MaxLength(PointField field) {
    switch (field) {
    case PointField::Identifier:
        return kIdentifierLength;
    case PointField::Description:
        return kDescriptionLength;
    default:
        // Only the identifier and description have a length limit; every other field gives 0.
        return 0;
    }
}

void PointDialogModel::Activate(const TGpsPoint& point, const PointDialogSetup& setup) {
    point_ = point;
    coordinates_ = setup.coordinates;
    // A track object or a path-only setup forces track mode, and a waypoint object forces waypoint
    // mode; when both hold, waypoint wins because it is applied last.
    pathOnly_ = setup.pathOnly || setup.objectKind == MapObjectKind::Track;
    waypointOnly_ = setup.objectKind == MapObjectKind::Waypoint;
    mode_ = setup.mode;
    if (pathOnly_) {
        mode_ = kPointModeTrack;
    }
    if (waypointOnly_) {
        mode_ = kPointModeWaypoint;
    }
    confirm_ = setup.confirm;

    texts_ = {};
    zoneShown_ = false;
    systemName_.clear();
    // Only the degree systems fill latitude and longitude; UTM and Gauss Krüger leave them empty,
    // which Ok then parses anyway.
    switch (coordinates_.coordSystem()) {
    case TCoordSystem::kDeg:
    case TCoordSystem::kDm:
    case TCoordSystem::kDms:
        texts_[Index(PointField::Latitude)] = coordinates_.ValueText(point.Lat, true);
        texts_[Index(PointField::Longitude)] = coordinates_.ValueText(point.Lon, false);
        systemName_ = coordinates_.coordSystem() == TCoordSystem::kDeg  ? "DEG"
                      : coordinates_.coordSystem() == TCoordSystem::kDm ? "DM"
                                                                        : "DMS";
        break;
    case TCoordSystem::kUtm:
        zoneShown_ = true;
        systemName_ = "UTM";
        break;
    case TCoordSystem::kGaussKrueger:
        zoneShown_ = true;
        systemName_ = "Gauss Krüger";
        break;
    default:
        break;
    }
    texts_[Index(PointField::Identifier)] = ShownText(point.Ident.view());
    texts_[Index(PointField::Description)] = ShownText(point.Comment.view());
    texts_[Index(PointField::Height)] = std::to_string(point.Alt);

    const CivilDateTime when = DecodeDateTime(point.DateTime);
    // Day, month and the year modulo 100 are joined with slashes, and the time uses colons.
    dateText_ = TwoDigits(when.day) + "/" + TwoDigits(when.month) + "/" + TwoDigits(when.year % 100);
    timeText_ = TwoDigits(when.hour) + ":" + TwoDigits(when.minute) + ":" + TwoDigits(when.second);

    // shown_ is the baseline that Edited compares against, so it must be taken after every text is
    // filled.
    shown_ = texts_;
    // Waypoints open on the identifier, tracks on the latitude.
    focus_ = mode_ == kPointModeWaypoint ? PointField::Identifier : PointField::Latitude;
    result_ = false;
    changed_ = false;
}

void PointDialogModel::SetText(PointField field, std::string text) {
    if (field == PointField::Identifier || field == PointField::Description) {
        // Identifier and description are upper-cased through CP1252 and cut to their limit in
        // characters, not bytes.
        text = FirstCharacters(Cp1252ToUtf8(UpperCaseGerman(Utf8ToCp1252(text))), MaxLength(field));
    }
    texts_[Index(field)] = std::move(text);
}

void PointDialogModel::SelectMode(int mode) {
    // A mode whose option is disabled, or any other value, is ignored.
    if ((mode == kPointModeWaypoint && WaypointEnabled()) || (mode == kPointModeTrack && TrackEnabled())) {
        mode_ = mode;
    }
}

bool PointDialogModel::FieldEnabled(PointField field) const {
    if (field == PointField::Identifier || field == PointField::Description) {
        // Identifier and description belong to waypoints only; every other field is always
        // enabled.
        return mode_ == kPointModeWaypoint;
    }
    return true;
}

bool PointDialogModel::Refuse(PointField field) {
    focus_ = field;
    return false;
}

bool PointDialogModel::Edited(PointField field) const {
    return Text(field) != shown_[Index(field)];
}

// Only the fields the user edited are read back: a field left alone shows its value rounded
// (the position) or cut to the field (an identifier longer than six characters), and reading
// that back would change the point without a word.
bool PointDialogModel::Ok(MessageBoxes& dialogs) {
    TGpsPoint edited = point_;
    if (Edited(PointField::Identifier)) {
        // The identifier is stored as exactly kIdentifierLength CP1252 bytes, cut or padded with
        // blanks.
        std::string identifier = Utf8ToCp1252(Text(PointField::Identifier)).substr(0, kIdentifierLength);
        identifier.resize(kIdentifierLength, ' ');
        edited.Ident = identifier;
    }
    if (Edited(PointField::Description)) {
        edited.Comment = Utf8ToCp1252(Text(PointField::Description));
    }
    if (Edited(PointField::Height)) {
        std::string_view height = Text(PointField::Height);
        // Leading blanks are dropped; for an all-blank text, the npos is clamped to the size so
        // the whole text goes.
        height.remove_prefix(std::min(height.find_first_not_of(' '), height.size()));
        const std::optional<std::int16_t> altitude = ParseWholeNumber<std::int16_t>(height);
        if (!altitude) {
            // A refused field leaves point_ unchanged and result_ false.
            return Refuse(PointField::Height);
        }
        edited.Alt = *altitude;
    }
    double lat = edited.Lat;
    double lon = edited.Lon;
    for (const PointField field : {PointField::Latitude, PointField::Longitude}) {
        const bool latitude = field == PointField::Latitude;
        // An empty field is read all the same and refused: a grid system shows no position.
        if (!Edited(field) && !Text(field).empty()) {
            continue;
        }
        const std::optional<double> angle = ParseAngleText(Text(field), latitude, '.');
        if (!angle) {
            return Refuse(field);
        }
        (latitude ? lat : lon) = *angle;
    }
    // The range check covers an unedited coordinate too, since lat and lon start from the point.
    if (!CheckPosition(lon, lat)) {
        // "Koordinaten außerhalb des gültigen Bereichs!"
        ShowMessageCode(dialogs, kMsgOutOfRange);
        return false;
    }
    // Both positions are rounded through RoundReal48, even when unedited.
    edited.Lon = RoundReal48(lon);
    edited.Lat = RoundReal48(lat);

    point_ = edited;
    // The zone is shown but never read, so it changes nothing.
    changed_ = false;
    for (const PointField field : {PointField::Identifier, PointField::Description, PointField::Latitude,
                                   PointField::Longitude, PointField::Height}) {
        // changed_ is true when any field differs from what was shown, including the text fields
        // that were only cut.
        changed_ = changed_ || Edited(field);
    }
    result_ = true;
    return true;
}

PointDialogOutcome RunPointDialog(CalibrationDialogs& dialogs, TGpsPoint& point,
                                  const PointDialogSetup& setup) {
    PointDialogModel model;
    model.Activate(point, setup);
    dialogs.RunPointDialog(model);
    // A cancelled or refused dialog leaves the caller's point untouched.
    if (model.Result()) {
        point = model.Point();
    }
    // The last value is true only when confirmation was requested and the dialog ended in track
    // mode.
    return {model.Result(), model.Changed(), model.Mode(),
            model.Confirm() && model.Mode() == kPointModeTrack};
}

} // namespace korvane
