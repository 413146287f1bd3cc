#pragma once

#include <string>

namespace korvane {

// What the object commands need from the main window. The main window implements it; tests
// pass a recording one.
class ObjectCommandHost {
public:
    virtual ~ObjectCommandHost() = default;

    virtual void SwitchToMarkingTool() = 0;
    // Menu and pop-up enabling after edits, and toolbar visibility with the view menu.
    virtual void RefreshEditState() = 0;
    virtual void RefreshViewState() = 0;
    // Enables or grays the search command.
    virtual void SetSearchItem(bool enabled) = 0;
    virtual void RepaintMap() = 0;
    // Draws the current object again, and the grid when it is shown.
    virtual void RedrawCurrentObject() = 0;
    // Fits the view to DataExtent and redraws at the fitted scale.
    virtual void FitViewToData() = 0;

    // A bitmap map is named (its path is known) / its image is held in memory.
    virtual bool BitmapNamed() const = 0;
    virtual bool BitmapOpen() const = 0;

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
