/*
 * Turns track figures into German display texts. GermanNumber underlies every other text: lengths,
 * altitudes and speeds scale metres or metres per second by the unit's factor and append its
 * suffix. FigureTable assembles a fixed list of captioned rows from these functions, one column
 * for the whole track and one for the marked part.
 */
#include "core/analysis/figure_texts.h"

#include <cmath>

#include "core/base/date_text.h"
#include "core/base/number_format.h"

namespace korvane {

namespace {

// ElevationFactor for non-metric units is 1 / 0.3048 ≈ 3.2808. For example, 1234 m × 3.2808 ≈
// 4048.6, shown as "4.049 ft".
constexpr double kMetresPerFoot = 0.3048;
constexpr double kSecondsPerDay = 86400.0;

// Only metre and kilometre count as metric; every other distance unit shows altitudes in feet.
bool MetricAltitude(DistanceUnit unit) {
    return unit == DistanceUnit::kMetre || unit == DistanceUnit::kKilometre;
}

// Applies the text function when the figure exists, otherwise gives the dash kNoFigure.
template <class Text> std::string Optional(const std::optional<double>& value, Text text) {
    return value ? text(*value) : std::string(kNoFigure);
}

} // namespace

// Two decimals give the pattern "#,##0.00"; zero or negative decimals give "#,##0" with no
// fractional part.
std::string GermanNumber(double value, int decimals) {
    std::string pattern = "#,##0";
    if (decimals > 0) {
        pattern += '.';
        pattern.append(static_cast<std::size_t>(decimals), '0');
    }
    return FormatPattern(value, pattern, ".", ",");
}

// For example, a unit with factor 0.001 and two decimals turns 12350 m into 12.35, shown as
// "12,35" plus the suffix.
std::string LengthText(double metres, DistanceUnit unit) {
    const DistanceUnitInfo& info = FindDistanceUnit(unit);
    return GermanNumber(metres * info.factor, info.decimals) + std::string(info.suffix);
}

double ElevationFactor(DistanceUnit unit) {
    return MetricAltitude(unit) ? 1.0 : 1.0 / kMetresPerFoot;
}

std::string_view ElevationSuffix(DistanceUnit unit) {
    return MetricAltitude(unit) ? " m" : " ft";
}

std::string ElevationText(double metres, DistanceUnit unit) {
    return GermanNumber(metres * ElevationFactor(unit), 0) + std::string(ElevationSuffix(unit));
}

std::string SpeedText(double metresPerSecond, SpeedUnit unit) {
    const SpeedUnitInfo& info = FindSpeedUnit(unit);
    return GermanNumber(metresPerSecond * info.factor, 1) + std::string(info.suffix);
}

// The magnitude is rounded to whole seconds before splitting, and the sign is added only when the
// result is not zero, so −0.4 s gives "0:00:00". For 11107 s: 11107 / 3600 = 3 hours, 11107 / 60 %
// 60 = 5, 11107 % 60 = 7, giving "3:05:07"; the hours are unpadded and unbounded.
std::string DurationText(double seconds) {
    const auto whole = static_cast<std::int64_t>(std::llround(std::fabs(seconds)));
    std::string text = seconds < 0.0 && whole != 0 ? "-" : "";
    AppendInteger(text, whole / 3600);
    text += ':';
    AppendInteger(text, whole / 60 % 60, 2);
    text += ':';
    AppendInteger(text, whole % 60, 2);
    return text;
}

std::string DateTimeText(double seconds) {
    // Back to the day count whose fraction counts the time of day forwards, also before day 0.
    const double day = std::floor(seconds / kSecondsPerDay);
    const double fraction = seconds / kSecondsPerDay - day;
    // For −3600 s: day is −1 and fraction 0.9583, so −1.9583 is passed. For 3600 s: 0 + 0.0417.
    const CivilDateTime civil = DecodeDateTime(day < 0.0 ? day - fraction : day + fraction);
    std::string text;
    AppendInteger(text, civil.day, 2);
    text += '.';
    AppendInteger(text, civil.month, 2);
    text += '.';
    AppendInteger(text, civil.year, 4);
    text += ' ';
    AppendTimeOfDay(text, civil);
    return text;
}

// The same text function is applied to both columns through column(); the marked column is empty
// when marked is absent. The twelve rows are fixed in order, and their captions view string
// literals, so they stay valid in the returned rows. Counts use zero decimals, so 1234 points show
// as "1.234".
std::vector<FigureRow> FigureTable(const TrackFigures& whole, const std::optional<TrackFigures>& marked,
                                   FigureUnits units) {
    const auto length = [&](double metres) { return LengthText(metres, units.distance); };
    const auto elevation = [&](double metres) { return ElevationText(metres, units.distance); };
    const auto speed = [&](double metresPerSecond) { return SpeedText(metresPerSecond, units.speed); };
    const auto count = [](std::size_t n) { return GermanNumber(static_cast<double>(n), 0); };
    const auto column = [&](auto text) {
        return std::pair<std::string, std::string>(text(whole), marked ? text(*marked) : std::string());
    };
    const std::pair<std::string_view, std::pair<std::string, std::string>> rows[] = {
        {"Punkte", column([&](const TrackFigures& f) { return count(f.points); })},
        {"Segmente", column([&](const TrackFigures& f) { return count(f.segments); })},
        {"Länge", column([&](const TrackFigures& f) { return length(f.length); })},
        {"Dauer", column([&](const TrackFigures& f) { return Optional(f.duration, DurationText); })},
        {"In Bewegung", column([&](const TrackFigures& f) { return Optional(f.movingTime, DurationText); })},
        {"Durchschnitt", column([&](const TrackFigures& f) { return Optional(f.averageSpeed, speed); })},
        {"Durchschnitt in Bewegung",
         column([&](const TrackFigures& f) { return Optional(f.movingSpeed, speed); })},
        {"Höchstgeschwindigkeit", column([&](const TrackFigures& f) { return Optional(f.maxSpeed, speed); })},
        {"Anstieg", column([&](const TrackFigures& f) { return Optional(f.ascent, elevation); })},
        {"Abstieg", column([&](const TrackFigures& f) { return Optional(f.descent, elevation); })},
        {"Tiefster Punkt",
         column([&](const TrackFigures& f) { return Optional(f.minElevation, elevation); })},
        {"Höchster Punkt",
         column([&](const TrackFigures& f) { return Optional(f.maxElevation, elevation); })},
    };
    std::vector<FigureRow> table;
    for (const auto& [caption, texts] : rows) {
        table.push_back({caption, texts.first, texts.second});
    }
    return table;
}

} // namespace korvane
