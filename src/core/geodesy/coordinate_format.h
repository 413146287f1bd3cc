#pragma once

#include <string>
#include <string_view>

#include "core/geodesy/coord_system.h"
#include "core/geodesy/coordinate_texts.h"

namespace korvane {

// How positions are shown to the user: the chosen coordinate system and hemisphere letters
// or signs. The main window owns one and hands it to whatever formats positions.
class CoordinateFormat {
public:
    // Deg with hemisphere letters until the settings say otherwise.
    CoordinateFormat() = default;
    CoordinateFormat(int coordSystem, bool letterMode);

    // A number above 8 leaves the choice unchanged.
    void SelectCoordSystem(int number);
    void SetSignMode(bool letterMode);

    TCoordSystem coordSystem() const { return coordSystem_; }
    bool letterMode() const { return letterMode_; }
    const HemisphereChars& hemisphereChars() const { return chars_; }
    std::string_view statusName() const;

    // The status bar text of a cursor position.
    std::string PairText(double longitude, double latitude) const;
    // The text of one value in a dialog; empty for a system without such a text.
    std::string ValueText(double value, bool isLatitude) const;

private:
    TCoordSystem coordSystem_ = TCoordSystem::kDeg;
    bool letterMode_ = true;
    HemisphereChars chars_;
};

} // namespace korvane
