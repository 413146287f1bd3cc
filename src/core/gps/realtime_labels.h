#pragma once

#include <string>
#include <string_view>

#include "core/geodesy/units.h"
#include "core/gps/nmea_live_values.h"

namespace korvane {

// The "Autopilot" window (TBtnREalTime): small, always on top, a caption and four value rows.
struct RealtimeWindowTexts {
    static constexpr std::string_view kCaption = "Autopilot";
    static constexpr std::string_view kTrack = "Track:";
    static constexpr std::string_view kSpeed = "Speed:";
    static constexpr std::string_view kAltitude = "Altitude:";
    static constexpr std::string_view kEpe = "EPE:";
    static constexpr int kHelpContext = 803;
    // Its right edge stands this far left of the main window's right edge, its top this far
    // below the main window's top.
    static constexpr int kRightInset = 5;
    static constexpr int kTopOffset = 80;
};

// One value label: its text and whether it is drawn in black (its value came with the last
// cycle) or in white, invisible on the window, while it keeps its last text.
struct RealtimeLabel {
    std::string text;
    bool black = false;
    friend bool operator==(const RealtimeLabel&, const RealtimeLabel&) = default;
};

struct RealtimeLabels {
    RealtimeLabel track;
    RealtimeLabel speed;
    RealtimeLabel altitude;
    RealtimeLabel epe;
    friend bool operator==(const RealtimeLabels&, const RealtimeLabels&) = default;
};

// What the real-time window needs to know besides the live values.
struct RealtimeUnits {
    SpeedUnit speed = SpeedUnit::kMetresPerSecond;
    DistanceUnit distance = DistanceUnit::kMetre;
    bool addSelectiveAvailabilityError = false; // 100 m more until a differential fix was seen
};

// The error estimate shown and drawn, in metres: the receiver's own, plus 100 m while the
// receiver's position is degraded on purpose and no differential fix was seen.
double ShownErrorEstimate(const LiveNmea& live, bool addSelectiveAvailabilityError);

// Sets the value labels from a finished cycle: a value that came gets its new text in the
// current units and turns black; the others keep their text and turn white.
void UpdateRealtimeLabels(RealtimeLabels& labels, const LiveNmea& live, const RealtimeUnits& units);

} // namespace korvane
