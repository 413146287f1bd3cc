#pragma once

#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

// What the main window hands one ruler after each paint: where the map's edge lies, its scale
// along the ruler, the coordinates at both ends of the visible area, and a coordinate 30 mm
// of screen away from the start, from which the ruler chooses its label spacing.
struct RulerSetting {
    double OriginValue = 0.0;
    double OriginPixel = 0.0;
    double DegPerPixel = 0.0;
    int Laenge = 0;
    double StartValue = 0.0;
    double EndValue = 0.0;
    double StepReference = 0.0;
};

struct RulerSettings {
    RulerSetting horizontal; // GRuler1, longitudes
    RulerSetting vertical;   // GRuler2, latitudes
};

// The settings of both rulers for the visible area at `scroll` of size `client`. Both rulers
// take their label spacing from the longitude span of 30 mm of screen, so that their labels
// step by the same angle.
RulerSettings ComputeRulerSettings(const ViewState& view, PixelPoint scroll, PixelSize client,
                                   int pixelsIn30MM);

} // namespace korvane
