#pragma once

#include <cstdint>
#include <string_view>

#include "core/geodesy/coordinate_texts.h"

namespace korvane {

// The coordinate system numbers of the settings file and the coordinate system dialog. Only
// Deg, DM and DMS can be chosen; the grids have no projection and stay disabled choices.
enum class TCoordSystem : std::uint8_t {
    kDeg = 0,
    kDm = 1,
    kDms = 2,
    kUtm = 3,
    kGaussKrueger = 4,
    kGon = 5,
    kSwiss = 6,
    kBritish = 7,
    kIrish = 8,
};

inline constexpr int kCoordSystemCount = 9;

struct CoordSystemInfo {
    std::string_view statusName;    // the status bar's coordinate system panel
    std::string_view dialogCaption; // the choice in the coordinate system dialog
    PairTextProc pairText;          // the cursor position in the status bar
    ValueTextProc valueText;        // one value in the dialogs; nullptr for the grids and Gon
};

// The row of a system; numbers above 8 give nullptr.
const CoordSystemInfo* FindCoordSystem(int number);

} // namespace korvane
