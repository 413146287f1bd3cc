#pragma once

#include "core/shell/menu_state.h"
#include "core/view/view_state.h"

namespace korvane {

// What the enabling and visibility rules look at.
struct MenuFacts {
    int scaleState = 0;       // 0 not scaled, 1 first reference point set, 10 scaled
    int objectCount = 0;      // loaded objects
    bool bitmapNamed = false; // a bitmap map's path is known
    bool bitmapOpen = false;  // its image is held in memory
    bool realTimeRunning = false;
    int pointCount = 0;
    int undoCount = 0;
    int redoCount = 0; // undone actions that can be taken forward again
    int clipCount = 0;
    int markedCount = 0;
    bool currentSearchable = false; // the current object is a waypoint or combined object

    bool Scaled() const { return scaleState == kMapScaled; }
};

// The edit menu, the object and save items, the save button and the map pop-up menu after
// anything that changes points, marks, the clipboard, the undo list, the tool or the scaling.
void ApplyEditRules(MenuState& menu, const MenuFacts& facts);

// Which toolbar buttons are visible, the object combo box, and the view, zoom, print and object
// items after anything that changes objects, tools or scaling.
void ApplyViewRules(MenuState& menu, const MenuFacts& facts);

} // namespace korvane
