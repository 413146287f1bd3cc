#pragma once

#include <cstdint>
#include <string_view>

namespace korvane {

// Distance units as the settings file ("DISTUNIT") and the unit menu number them.
enum class DistanceUnit : std::uint8_t {
    kFoot = 0,
    kStatuteMile = 1,
    kNauticalMile = 2,
    kMetre = 3,
    kKilometre = 4
};
// Speed units ("SPEEDUNIT").
enum class SpeedUnit : std::uint8_t {
    kMetresPerSecond = 0,
    kKilometresPerHour = 1,
    kKnots = 2,
    kMilesPerHour = 3
};

struct DistanceUnitInfo {
    double factor;           // from metres, a 6-byte real
    std::string_view suffix; // written after a value, with its leading blank
    int menuCommand;         // the command that selects the unit
    int decimals;            // decimals of a measured distance
};

struct SpeedUnitInfo {
    double factor; // from metres per second, a 6-byte real
    std::string_view suffix;
    int menuCommand;
};

// The row of a unit. A number outside the table (a damaged settings file) gives metres and
// metres per second, so a value is never shown with a wrong factor.
const DistanceUnitInfo& FindDistanceUnit(DistanceUnit unit);
const SpeedUnitInfo& FindSpeedUnit(SpeedUnit unit);

} // namespace korvane
