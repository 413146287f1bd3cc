#pragma once

namespace korvane {

// What every feature may ask of the main window, whatever the feature: the map drawn again, the
// cursor, the menus, toolbar and panels brought in line with the state, and whether a bitmap map
// is there. The main window implements it once; a feature's own host interface derives from it
// (virtually, so the window holds one) and adds only what is the feature's own.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Draws the whole visible map again.
    virtual void RepaintMap() = 0;
    // The cursor follows the tool mode, the scale state, the crosshair and the real-time plot.
    virtual void UpdateCursor() = 0;
    // Menu and pop-up enabling with the marked-count panel, after edits and marks.
    virtual void RefreshEditState() = 0;
    // Toolbar visibility and the view menu, after what is loaded or scaled changed.
    virtual void RefreshViewState() = 0;
    // A bitmap map is named (its path is known) / its image is held in memory.
    virtual bool BitmapNamed() const = 0;
    virtual bool BitmapOpen() const = 0;
};

} // namespace korvane
