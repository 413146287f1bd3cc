/*
 * Converts an object that is saved under a new name to the kind its file extension calls for, and
 * can undo that conversion. ConvertForSave gets the kind from the name. When the name has no
 * extension, it first appends the one ExtensionForObject picks from the object's points. It asks
 * the user through message boxes where needed, rewrites the object's entries in the document's
 * point list through MakeWaypoints or MakeTrackPoints, and then restyles the object. An
 * ObjectSnapshot taken before ConvertForSave lets Restore put back the points, the object and both
 * style counters when the file could not be written.
 */
#include "core/shell/save_as_conversion.h"

#include <filesystem>

#include "core/base/number_format.h"
#include "core/base/path_parts.h"
#include "core/files/point_file_kind.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/model/styled_object.h"

namespace korvane {

namespace {

// The object's points in list order.
template <typename Visit> void ForEachPointOf(DocumentModel& model, std::uint16_t objectId, Visit visit) {
    // Walks the whole point list and keeps only the points whose tag holds this object id, so the
    // cost grows with the document and not with the object.
    for (TGpsPoint& point : model.PointList()) {
        if (ObjectIdOfTag(point.ObjectTag) == objectId) {
            visit(point);
        }
    }
}

// Track points become waypoints named by their position in the track: "001", "002", …
void MakeWaypoints(DocumentModel& model, std::uint16_t objectId) {
    // The counter advances only for this object's points, so its first point becomes "001" even
    // when other objects' points come earlier in the list, and its third becomes "003".
    int number = 0;
    ForEachPointOf(model, objectId, [&](TGpsPoint& point) {
        std::string ident;
        AppendInteger(ident, ++number, 3);
        point.Kind = kWaypointKind;
        point.Ident = ident;
        point.Note1 = "";
        point.Comment = "";
        point.Note2 = "";
        point.RouteName = "";
        // Every point gets kSegmentStart on the bare object id, so the track's former segment
        // digits are dropped.
        point.ObjectTag = WithSegmentDigit(objectId, kSegmentStart);
    });
}

// Waypoints become track points, each starting a segment of its own.
void MakeTrackPoints(DocumentModel& model, std::uint16_t objectId) {
    ForEachPointOf(model, objectId, [&](TGpsPoint& point) {
        point.Kind = kTrackPointKind;
        // Putting the segment-start digit on every point gives each former waypoint a segment of
        // its own.
        point.ObjectTag = WithSegmentDigit(point.ObjectTag, kSegmentStart);
        point.Ident = "";
        point.Note1 = "";
        point.Note2 = "";
        point.Comment = "";
        point.RouteName = "";
        point.Proximity = 0.0;
    });
}

void Restyle(TMapObject& object, int kind, DocumentModel& model, const StyleSource& styles) {
    if (kind == static_cast<int>(PointFileKind::kTrack) ||
        kind == static_cast<int>(PointFileKind::kWaypoint) ||
        kind == static_cast<int>(PointFileKind::kCombined)) {
        // Only the track, waypoint and combined kinds get fresh styles. The PointFileKind value is
        // cast straight to MapObjectKind, so these three must have the same numbers in both enums.
        TMapObject fields = NextStyledObject(styles, model, static_cast<MapObjectKind>(kind));
        // NextStyledObject returns a whole object, so its file name and id are replaced by the
        // existing ones before it goes to RestyleObject.
        fields.FileName = object.FileName;
        fields.ObjectId = object.ObjectId;
        RestyleObject(object, fields);
    }
    // Every kind that reaches here counts as named, including route and GPX files and a new file
    // without a conversion.
    object.Unnamed = false;
}

// Cancel stops the save; any other button sends the user back to the save dialog.
ConvertAnswer AnswerOfUnknownFormat(MessageBoxes& dialogs) {
    // "Unbekanntes Dateiformat!"
    return ShowMessageCode(dialogs, kMsgUnknownExtension) == kButtonCancel ? ConvertAnswer::Stop
                                                                           : ConvertAnswer::AskAgain;
}

} // namespace

// A single pass sets both flags and ignores other objects' points. An object without points yields
// an empty view, which ConvertForSave then treats like an unknown format.
std::string_view ExtensionForObject(const DocumentModel& model, std::uint16_t objectId) {
    bool tracks = false;
    bool waypoints = false;
    for (const TGpsPoint& point : model.PointList()) {
        if (ObjectIdOfTag(point.ObjectTag) == objectId) {
            tracks = tracks || point.Kind == kTrackPointKind;
            waypoints = waypoints || point.Kind == kWaypointKind;
        }
    }
    if (tracks && waypoints) {
        return ExtensionOfKind(PointFileKind::kCombined);
    }
    if (tracks) {
        return ExtensionOfKind(PointFileKind::kTrack);
    }
    return waypoints ? ExtensionOfKind(PointFileKind::kWaypoint) : std::string_view();
}

SaveConversion ConvertForSave(std::string& name, TMapObject& object, DocumentModel& model,
                              const StyleSource& styles, MessageBoxes& dialogs) {
    SaveConversion conversion;
    int kind = KindFromExtension(name);
    if (kind == kNoExtensionKind) {
        // The name takes the extension of the object's points. Only when that overwrites a file
        // does the object become the file's kind; a new file keeps the object as it is.
        name += ExtensionForObject(model, object.ObjectId);
        // Still no extension after appending means the object has no points; this becomes the
        // unknown-format question below.
        if (KindFromExtension(name) == kNoExtensionKind) {
            kind = kOtherExtensionKind;
        } else if (std::error_code error; std::filesystem::exists(name, error)) {
            // "<name> besteht bereits. Möchten Sie, daß diese Datei überschrieben wird?"
            switch (ShowMessageCode(dialogs, kMsgFileExists, PathFileName(name))) {
            case kButtonYes:
                // Only a confirmed overwrite adopts the existing file's kind. When no file exists,
                // or the check itself fails, kind stays kNoExtensionKind, and the object is only
                // marked as named.
                kind = KindFromExtension(name);
                break;
            case kButtonNo:
                conversion.answer = ConvertAnswer::AskAgain;
                return conversion;
            // Cancel, or any answer other than Yes or No, stops the save.
            default:
                conversion.answer = ConvertAnswer::Stop;
                return conversion;
            }
        }
    }
    if (kind == kOtherExtensionKind) {
        conversion.answer = AnswerOfUnknownFormat(dialogs);
        return conversion;
    }

    // Only a Track object is turned into waypoints. Any other object saved as a waypoint file
    // keeps its points and only takes waypoint styles.
    const MapObjectKind objectKind = object.ObjectKind;
    if (kind == static_cast<int>(PointFileKind::kWaypoint) && objectKind == MapObjectKind::Track) {
        // The undo list is cleared before the first point changes, so undo cannot step into the
        // converted points.
        model.ClearUndo();
        MakeWaypoints(model, object.ObjectId);
        conversion.tracksBecameWaypoints = true;
    } else if (kind == static_cast<int>(PointFileKind::kTrack) && !KindHasTracks(objectKind)) {
        // Route points are waypoints too: left as they are, a track file would hold none of them.
        // "Waypoint Bezeichnungen gehen beim Speichern verloren!"
        if (ShowMessageCode(dialogs, kMsgIdentsLost) == kButtonCancel) {
            conversion.answer = ConvertAnswer::Stop;
            return conversion;
        }
        // A Cancel at the question above returns before this line, so nothing has been cleared or
        // converted.
        model.ClearUndo();
        MakeTrackPoints(model, object.ObjectId);
        conversion.waypointsBecameTracks = true;
    }
    // Runs for every kind that got past the questions, including kNoExtensionKind for a new file.
    Restyle(object, kind, model, styles);
    return conversion;
}

// Copies only this object's points. The style counters are saved too, because ConvertForSave hands
// the model to NextStyledObject.
ObjectSnapshot::ObjectSnapshot(const DocumentModel& model, const TMapObject& object)
    : object_(object), trackStyleCounter_(model.TrackStyleCounter),
      waypointStyleCounter_(model.WaypointStyleCounter) {
    for (const TGpsPoint& point : model.PointList()) {
        if (ObjectIdOfTag(point.ObjectTag) == object.ObjectId) {
            points_.push_back(point);
        }
    }
}

void ObjectSnapshot::Restore(DocumentModel& model, TMapObject& object) const {
    auto next = points_.begin();
    // Restores by position: the object's n-th current point gets the n-th saved one. Current
    // points beyond the saved count are left as they are.
    ForEachPointOf(model, object_.ObjectId, [&](TGpsPoint& point) {
        if (next != points_.end()) {
            point = *next++;
        }
    });
    // The object is put back after its points, using the id the snapshot stored.
    object = object_;
    model.TrackStyleCounter = trackStyleCounter_;
    model.WaypointStyleCounter = waypointStyleCounter_;
}

} // namespace korvane
