/*
 * Holds the chosen coordinate system and sign mode, and passes each formatting call to that
 * system's row of the coordinate system table together with the hemisphere characters built from
 * the mode.
 */
#include "core/geodesy/coordinate_format.h"

namespace korvane {

namespace {
// Dereferences without a check: coordSystem_ only takes numbers that FindCoordSystem accepts.
const CoordSystemInfo& InfoOf(TCoordSystem system) {
    return *FindCoordSystem(static_cast<int>(system));
}
} // namespace

CoordinateFormat::CoordinateFormat(int coordSystem, bool letterMode) {
    SelectCoordSystem(coordSystem);
    // SetSignMode also builds chars_, so the letter mode and its characters never differ.
    SetSignMode(letterMode);
}

void CoordinateFormat::SelectCoordSystem(int number) {
    if (FindCoordSystem(number) != nullptr) {
        coordSystem_ = static_cast<TCoordSystem>(number);
    }
}

void CoordinateFormat::SetSignMode(bool letterMode) {
    letterMode_ = letterMode;
    chars_ = HemisphereCharsFor(letterMode);
}

std::string_view CoordinateFormat::statusName() const {
    return InfoOf(coordSystem_).statusName;
}

std::string CoordinateFormat::PairText(double longitude, double latitude) const {
    return InfoOf(coordSystem_).pairText(longitude, latitude, chars_);
}

std::string CoordinateFormat::ValueText(double value, bool isLatitude) const {
    const ValueTextProc valueText = InfoOf(coordSystem_).valueText;
    // The grids and Gon have no value text and give an empty string.
    return valueText != nullptr ? valueText(value, isLatitude, chars_) : std::string();
}

} // namespace korvane
