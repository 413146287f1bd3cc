/*
 * Turns a finished cycle's LiveNmea into the four texts of the real-time window. Each label's
 * delivery flag decides whether it turns black with new text in the chosen units, or white with
 * its old text. ShownErrorEstimate adds a fixed 100 m while that option is on and no differential
 * fix has been seen.
 */
#include "core/gps/realtime_labels.h"

#include "core/base/number_format.h"

namespace korvane {

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kSelectiveAvailabilityErrorMetres = 100.0;

// The text lambda runs only when the value was delivered, so an undelivered label keeps its last
// text untouched.
void Update(RealtimeLabel& label, bool delivered, const auto& text) {
    label.black = delivered;
    if (delivered) {
        label.text = text();
    }
}

std::string AltitudeText(double metres, DistanceUnit unit) {
    if (unit == DistanceUnit::kMetre || unit == DistanceUnit::kKilometre) {
        return FormatFixed(metres, 0) + " m";
    }
    // Any unit other than metre or kilometre shows feet; for example, 100 m gives "328 feet".
    return FormatFixed(metres / kMetresPerFoot, 0) + " feet";
}

} // namespace

double ShownErrorEstimate(const LiveNmea& live, bool addSelectiveAvailabilityError) {
    const bool degraded = addSelectiveAvailabilityError && !live.DgpsSeen;
    return live.LiveEpe + (degraded ? kSelectiveAvailabilityErrorMetres : 0.0);
}

void UpdateRealtimeLabels(RealtimeLabels& labels, const LiveNmea& live, const RealtimeUnits& units) {
    const std::uint16_t flags = live.LiveFlags;
    Update(labels.track, (flags & kLiveCourse) != 0, [&] { return FormatFixed(live.LiveCourse, 0) + "°"; });
    Update(labels.speed, (flags & kLiveSpeed) != 0, [&] {
        const SpeedUnitInfo& unit = FindSpeedUnit(units.speed);
        return FormatFixed(live.LiveSpeed * unit.factor, 0) + std::string(unit.suffix);
    });
    Update(labels.altitude, (flags & kLiveAltitude) != 0,
           [&] { return AltitudeText(live.LiveAlt, units.distance); });
    // The estimate shows with the dilution of the GPGGA, the receiver's sign of a usable fix.
    Update(labels.epe, (flags & kLiveDilution) != 0, [&] {
        return "±" + FormatPattern(ShownErrorEstimate(live, units.addSelectiveAvailabilityError), "###") +
               " m";
    });
}

} // namespace korvane
