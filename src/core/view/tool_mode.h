#pragma once

namespace korvane {

// The map tools, as ToolMode numbers them.
enum ToolModeNumber : int {
    kToolMarking = 0,
    kToolSetPoints = 1,
    kToolZoomArea = 2,
    kToolZoomIn = 3,
    kToolZoomOut = 4,
    kToolScaling = 5,
    kToolPrintArea = 6,
    kToolMeasuring = 7,
};

} // namespace korvane
