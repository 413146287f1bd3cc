#pragma once

#include <string>

namespace korvane {

// What the measuring and path tools show in the status panels 6, 7 and 8 while they own them.
struct ToolTexts {
    std::string total;    // the length of the finished legs
    std::string distance; // the great-circle length of the leg under the mouse
    std::string course;   // its initial course
};

// The status panels as the measuring and path tools use them.
class ToolPanels {
public:
    virtual ~ToolPanels() = default;
    virtual void ShowToolTexts(const ToolTexts& texts) = 0;
    // The panels take the tools' tooltips ("Gesamtstrecke", "Großkreis", "Kurs") and texts.
    virtual void TakeOverPanels() = 0;
    // The panels show the datum, the scale and the marked count again.
    virtual void RestorePanels() = 0;
};

} // namespace korvane
