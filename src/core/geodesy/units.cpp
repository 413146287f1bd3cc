#include "core/geodesy/units.h"

#include <array>

namespace korvane {

namespace {

// The factors are the 6-byte reals nearest to 1/0.3048, 1/1609.344, 1/1852, 0.001, 3.6,
// 3600/1852 and 3600/1609.344, written out exactly; the last digits shown depend on them.
constexpr std::array<DistanceUnitInfo, 5> kDistanceUnits{{
    {3.280839895014651, " ft", 414, 0},
    {0.0006213711922375964, " mi", 415, 2},
    {0.0005399568034558655, " nm", 413, 2},
    {1.0, " m", 411, 0},
    {0.0009999999999994458, " km", 412, 2},
}};

constexpr std::array<SpeedUnitInfo, 4> kSpeedUnits{{
    {1.0, " m/s", 421},
    {3.599999999998545, " km/h", 422},
    {1.9438444924398937, " kn", 423},
    {2.2369362920544518, " mph", 424},
}};

} // namespace

const DistanceUnitInfo& FindDistanceUnit(DistanceUnit unit) {
    const auto index = static_cast<std::size_t>(unit);
    return index < kDistanceUnits.size() ? kDistanceUnits[index] : kDistanceUnits[3];
}

const SpeedUnitInfo& FindSpeedUnit(SpeedUnit unit) {
    const auto index = static_cast<std::size_t>(unit);
    return index < kSpeedUnits.size() ? kSpeedUnits[index] : kSpeedUnits[0];
}

} // namespace korvane
