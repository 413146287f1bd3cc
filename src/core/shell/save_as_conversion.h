#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/document_model.h"
#include "core/model/map_styles.h"

namespace korvane {

class MessageBoxes;

// Saving an object under a new name may change its kind: a track saved as a waypoint file
// becomes the waypoints "001", "002", …, waypoints saved as a track file become track points,
// and the object takes the styles of its new kind.

// The extension the object's points call for: ".TRK" for track points only, ".WPT" for
// waypoints only, ".GRM" for both; empty for an object without points.
std::string_view ExtensionForObject(const DocumentModel& model, std::uint16_t objectId);

enum class ConvertAnswer {
    GoOn,     // write the file under the name
    Stop,     // the user cancelled the save
    AskAgain, // show the save dialog again
};

struct SaveConversion {
    ConvertAnswer answer = ConvertAnswer::GoOn;
    bool tracksBecameWaypoints = false;
    bool waypointsBecameTracks = false;
};

// Prepares `object` to be saved under `name`:
//   - an unknown extension asks message 232 (OK: another name; Cancel: stop);
//   - a name without extension gets the one of the object's points, and when a file of that
//     name exists message 231 asks (Yes: go on; No: another name; Cancel: stop); an object
//     without points calls for no extension and is asked about like an unknown one;
//   - a track object saved as a waypoint file has its points made waypoints; a waypoint or
//     route object saved as a track file asks message 233 first (Cancel: stop, nothing
//     converted) and has its waypoints made track points, each starting its own segment. The
//     undo list is emptied before the first point changes;
//   - the object takes the next styles of the kind it is saved as (a route file and a GPX file
//     keep the object's kind) and counts as named.
SaveConversion ConvertForSave(std::string& name, TMapObject& object, DocumentModel& model,
                              const StyleSource& styles, MessageBoxes& dialogs);

// An object, its points and the style counters as they were before ConvertForSave, to be put
// back when the converted object could not be written.
class ObjectSnapshot {
public:
    ObjectSnapshot(const DocumentModel& model, const TMapObject& object);
    void Restore(DocumentModel& model, TMapObject& object) const;

private:
    TMapObject object_;
    std::vector<TGpsPoint> points_; // the object's points in list order
    std::uint8_t trackStyleCounter_;
    std::uint8_t waypointStyleCounter_;
};

} // namespace korvane
