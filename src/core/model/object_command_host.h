#pragma once

#include <string>

#include "core/base/window_services.h"

namespace korvane {

// What the object commands need from the main window. The main window implements it; tests
// pass a recording one.
class ObjectCommandHost : public virtual WindowServices {
public:
    virtual ~ObjectCommandHost() = default;

    virtual void SwitchToMarkingTool() = 0;
    // Enables or grays the search command.
    virtual void SetSearchItem(bool enabled) = 0;
    // Draws the current object again, and the grid when it is shown.
    virtual void RedrawCurrentObject() = 0;
    // Fits the view to DataExtent and redraws at the fitted scale.
    virtual void FitViewToData() = 0;

    virtual void UnmarkAll() = 0;
    // Finishes a path the point-setting tool is still drawing, if any.
    virtual void FinishPath() = 0;

    // Whether a file of that name lies in the map directory, where the file dialogs start.
    virtual bool FileExistsInMapDirectory(const std::string& fileName) const = 0;
    // Saves the current object as the save command does (asking for a name when it has none).
    virtual void SaveCurrentObject() = 0;
    // Closes all objects, points and the bitmap as the close command does.
    virtual void CloseAll() = 0;
};

} // namespace korvane
