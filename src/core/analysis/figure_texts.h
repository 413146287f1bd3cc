#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/track_figures.h"
#include "core/geodesy/units.h"

namespace korvane {

// The units a profile and its figures are shown in: the user's distance and speed units.
// Altitudes go with the distance unit: metres with metres and kilometres, feet otherwise.
struct FigureUnits {
    DistanceUnit distance = DistanceUnit::kMetre;
    SpeedUnit speed = SpeedUnit::kMetresPerSecond;
};

// What stands where a figure has no data.
inline constexpr std::string_view kNoFigure = "–";

// Number texts in German form: "." groups the thousands, "," is the decimal point.
std::string GermanNumber(double value, int decimals);

// "12,35 km", "1.234 m": with the unit's decimals and text.
std::string LengthText(double metres, DistanceUnit unit);
// "1.234 m" or "4.049 ft".
std::string ElevationText(double metres, DistanceUnit unit);
// The altitude unit's factor from metres and its text.
double ElevationFactor(DistanceUnit unit);
std::string_view ElevationSuffix(DistanceUnit unit);
// "4,3 km/h".
std::string SpeedText(double metresPerSecond, SpeedUnit unit);
// "3:05:07": hours, minutes and seconds, the hours as many as there are.
std::string DurationText(double seconds);
// "14.06.1998 09:12:00" of a time in seconds from day 0.
std::string DateTimeText(double seconds);

// One line of the figures table: its caption, the figure of the whole track and of its marked
// part.
struct FigureRow {
    std::string_view caption;
    std::string whole;
    std::string marked;
};

// The lines of the figures table; without a marked part its column stays empty.
std::vector<FigureRow> FigureTable(const TrackFigures& whole, const std::optional<TrackFigures>& marked,
                                   FigureUnits units);

} // namespace korvane
