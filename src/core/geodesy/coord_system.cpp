/*
 * Keeps one row per coordinate system, indexed by its number, and FindCoordSystem hands out a
 * pointer to it. Numbers outside 0 to kCoordSystemCount - 1 give nullptr.
 */
#include "core/geodesy/coord_system.h"

#include <array>

namespace korvane {

namespace {

// The row order must match the TCoordSystem numbers, because FindCoordSystem indexes by number.
constexpr std::array<CoordSystemInfo, kCoordSystemCount> kCoordSystems{{
    {"DEG", "Deg", PairTextDeg, ValueTextDeg},
    {"DM", "DM", PairTextDM, ValueTextDM},
    {"DMS", "DMS", PairTextDMS, ValueTextDMS},
    {"UTM", "UTM", PairTextUtm, nullptr},
    {"GK", "Gauß-Krüger", PairTextGaussKrueger, nullptr},
    {"Gon", "User", PairTextGon, nullptr},
    {"SUI", "Suisse", PairTextNationalGrid, nullptr},
    {"BNG", "British", PairTextNationalGrid, nullptr},
    {"ITM", "Irish", PairTextNationalGrid, nullptr},
}};

} // namespace

const CoordSystemInfo* FindCoordSystem(int number) {
    if (number < 0 || number >= kCoordSystemCount) {
        return nullptr;
    }
    return &kCoordSystems[static_cast<std::size_t>(number)];
}

} // namespace korvane
