#pragma once

#include "core/base/window_services.h"

namespace korvane {

// What the editing commands need from the main window.
class EditingHost : public virtual WindowServices {
public:
    virtual ~EditingHost() = default;

    // Fits the view to DataExtent at zoom 1 and shows the whole map.
    virtual void FitViewToData() = 0;

    // Closes all objects (asking to save changes) and the map, as the close command does, before
    // the clipboard is pasted into an unscaled map. False when the user kept them.
    virtual bool CloseAllForPaste() = 0;
    // Adds a new empty object and makes it current, as the add-object command does; false when
    // none was added.
    virtual bool AddEmptyObject() = 0;
    // The map area becomes visible.
    virtual void ShowMapArea() = 0;
    // Tracks and waypoints are shown again, and their view items ticked.
    virtual void ShowTracksAndWaypoints() = 0;
    // The point-setting tool steps its unfinished path back by the point that an undo is about
    // to remove.
    virtual void StepBackPath() = 0;
    // The point-setting tool ends its unfinished path, as a right click does.
    virtual void FinishPath() = 0;
};

} // namespace korvane
