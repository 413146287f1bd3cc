#pragma once

#include <cstdint>

namespace korvane {

// Which values the last read cycle delivered (LiveFlags).
enum NmeaLiveFlag : std::uint16_t {
    kLiveLatitude = 0x0001,      // GPRMC latitude field not empty
    kLiveLongitude = 0x0002,     // GPRMC longitude field not empty
    kLiveSpeed = 0x0004,         // GPRMC speed a number
    kLiveCourse = 0x0008,        // GPRMC course a number
    kLiveAltitude = 0x0010,      // GPGGA or PGRMZ altitude a number with its unit given
    kLiveSatellites = 0x0020,    // GPGGA number of satellites a number
    kLiveDilution = 0x0040,      // GPGGA horizontal dilution a number
    kLiveMapDatum = 0x0200,      // PGRMM with more than one character
    kLiveDgpsFix = 0x0400,       // GPGGA fix quality 2
    kLiveErrorEstimate = 0x1000, // PGRME horizontal error a number with its unit given
    kLiveRouteOrigin = 0x4000,   // GPRMB origin waypoint with more than one character
};

// The flags of a GPRMC, of a GPGGA, and those a GPGGA leaves valid for the cycles after it.
inline constexpr std::uint16_t kRmcFlags = 0x000F;
inline constexpr std::uint16_t kGgaFlags = 0x0070;
inline constexpr std::uint16_t kGgaHeldFlags = 0x0470;
// How many further cycles the last GPGGA's flags stay valid without a new one.
inline constexpr int kGgaHoldCycles = 3;

// What the receiver last told us, kept from one read cycle to the next. Only LiveFlags is
// rebuilt by every cycle; a value whose flag is clear keeps what it last held (or 0 when its
// field came empty).
struct LiveNmea {
    double LiveLat = 0.0;    // degrees, north positive
    double LiveLon = 0.0;    // degrees, east positive
    double LiveSpeed = 0.0;  // m/s
    double LiveCourse = 0.0; // degrees
    double LiveAlt = 0.0;    // metres
    double LiveEpe = 0.0;    // metres
    bool DgpsSeen = false;   // a differential fix was seen since the plot started
    std::uint16_t LiveFlags = 0;
    int GgaHold = 0;                // cycles the last GPGGA's flags have been carried forward
    std::uint16_t LastGgaFlags = 0; // LiveFlags & kGgaHeldFlags right after the last GPGGA
};

} // namespace korvane
