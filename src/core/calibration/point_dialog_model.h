#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/geodesy/coordinate_format.h"
#include "core/model/gps_point.h"
#include "core/model/map_object.h"

namespace korvane {

class CalibrationDialogs;
class MessageBoxes;

// The edit fields of the point dialog: Edit_idnt, Edit_Beschr, Edit_Zone, Edit_Breite,
// Edit_Laenge and Edit_Hoehe.
enum class PointField { Identifier, Description, Zone, Latitude, Longitude, Height };
inline constexpr int kPointFieldCount = 6;

// How a point is set: as a waypoint or as a point of a track (path).
inline constexpr int kPointModeWaypoint = 1;
inline constexpr int kPointModeTrack = 2;

// How the point dialog opens, besides the point it shows.
struct PointDialogSetup {
    CoordinateFormat coordinates;
    int mode = kPointModeWaypoint;
    bool confirm = false; // "Track bestätigen" ticked
    bool pathOnly = false;
    // The kind of the object the point belongs to: a track file allows track points only, a
    // waypoint file waypoints only.
    MapObjectKind objectKind = MapObjectKind::Combined;
};

// The rules of the point dialog "Punkte setzen" (TBtnWegPunkt): a point's identifier,
// description, height and position, and whether it is set as a waypoint or a track point.
//
// OK reads every field the user edited before it changes anything: the point is given the new
// values only when all of them are valid, so a refused OK followed by Cancel leaves the point as
// it was. A field left as it was shown keeps the point's value exactly.
class PointDialogModel {
public:
    static constexpr std::string_view kCaption = "Punkte setzen";
    static constexpr int kHelpContext = 903;
    static constexpr std::string_view kIdentifierLabel = "Identifikation:";
    static constexpr std::string_view kDescriptionLabel = "Beschreibung:";
    static constexpr std::string_view kDateLabel = "Datum:";
    static constexpr std::string_view kTimeLabel = "Zeit:";
    static constexpr std::string_view kSystemLabel = "Koordinatensystem:";
    static constexpr std::string_view kZoneLabel = "Zone:";
    static constexpr std::string_view kLatitudeLabel = "Breite";
    static constexpr std::string_view kLongitudeLabel = "Länge";
    static constexpr std::string_view kLatitudeSymbol = "φ :";
    static constexpr std::string_view kLongitudeSymbol = "λ :";
    static constexpr std::string_view kHeightLabel = "Höhe:";
    static constexpr std::string_view kHeightUnit = "m";
    static constexpr std::string_view kWaypointChoice = "Waypoint";
    static constexpr std::string_view kTrackChoice = "Track";
    static constexpr std::string_view kConfirmChoice = "Track bestätigen";
    static constexpr int kIdentifierLength = 6;
    static constexpr int kDescriptionLength = 40;

    // The keys the identifier and description fields take; every other typed key is dropped.
    // Control characters (below 31) pass, so editing keys work.
    static bool IdentifierKeyAllowed(char32_t key);
    static bool DescriptionKeyAllowed(char32_t key);
    // The most characters a field holds; 0 when it has no limit.
    static int MaxLength(PointField field);

    void Activate(const TGpsPoint& point, const PointDialogSetup& setup);

    // A field's new text (UTF-8); the identifier and description become upper case.
    void SetText(PointField field, std::string text);
    // A click on a radio button: kPointModeWaypoint or kPointModeTrack.
    void SelectMode(int mode);
    void SetConfirm(bool ticked) { confirm_ = ticked; }

    // True when every field holds a valid value and the position lies in range: the point takes
    // the values and the dialog closes. A height that is no whole number or a position that
    // does not read puts the focus on its field; a position out of range gives message 207.
    bool Ok(MessageBoxes& dialogs);
    void Cancel() { result_ = false; }

    const std::string& Text(PointField field) const { return texts_[Index(field)]; }
    bool FieldEnabled(PointField field) const;
    bool ZoneShown() const { return zoneShown_; }
    const std::string& SystemName() const { return systemName_; } // Label14
    const std::string& DateText() const { return dateText_; }     // Label9, "dd/mm/yy"
    const std::string& TimeText() const { return timeText_; }     // Label11, "hh:mm:ss"
    bool WaypointEnabled() const { return !pathOnly_; }
    bool TrackEnabled() const { return !waypointOnly_; }
    bool ConfirmEnabled() const { return mode_ == kPointModeTrack; }
    int Mode() const { return mode_; }
    bool Confirm() const { return confirm_; }
    PointField Focus() const { return focus_; }

    bool Result() const { return result_; }
    // Some field differed from what it showed when the dialog opened; after OK only.
    bool Changed() const { return changed_; }
    // The point with the values of the last accepted OK.
    const TGpsPoint& Point() const { return point_; }

private:
    static std::size_t Index(PointField field) { return static_cast<std::size_t>(field); }
    // The user changed the field's text from what it showed on activation.
    bool Edited(PointField field) const;
    bool Refuse(PointField field);

    TGpsPoint point_;
    CoordinateFormat coordinates_;
    std::array<std::string, kPointFieldCount> texts_;
    std::array<std::string, kPointFieldCount> shown_;
    std::string systemName_;
    std::string dateText_;
    std::string timeText_;
    bool zoneShown_ = false;
    int mode_ = kPointModeWaypoint;
    bool confirm_ = false;
    bool pathOnly_ = false;
    bool waypointOnly_ = false;
    PointField focus_ = PointField::Identifier;
    bool result_ = false;
    bool changed_ = false;
};

// What the point dialog gives back: the choice of waypoint or track and "Track bestätigen"
// (ticked while "Track" is chosen), after OK and Cancel alike; whether a field was changed.
struct PointDialogOutcome {
    bool ok = false;
    bool changed = false;
    int mode = kPointModeWaypoint;
    bool confirm = false;
};

// Shows `point` for editing; after OK it holds the values entered, after Cancel it is unchanged.
PointDialogOutcome RunPointDialog(CalibrationDialogs& dialogs, TGpsPoint& point,
                                  const PointDialogSetup& setup);

} // namespace korvane
