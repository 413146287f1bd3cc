#include "core/gps/nmea_sentence.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/base/real_text.h"
#include "core/base/text_slice.h"

namespace korvane {

namespace {

constexpr double kMetresPerSecondPerKnot = 0.5144444444444445;
constexpr double kMetresPerFoot = 0.3048;

// The value of an upper-case hexadecimal digit, or nothing.
std::optional<int> UpperHexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// The comma-separated fields of a sentence's body, counted from 1; a field beyond the last
// is empty.
class NmeaFields {
public:
    explicit NmeaFields(std::string_view body) : body_(body) {}

    std::string_view operator[](int number) const {
        std::string_view rest = body_;
        for (int field = 1; field < number; ++field) {
            const std::size_t comma = rest.find(',');
            if (comma == std::string_view::npos) {
                return {};
            }
            rest.remove_prefix(comma + 1);
        }
        return rest.substr(0, rest.find(','));
    }

private:
    std::string_view body_;
};

// A numeric field: its value, or nothing when it is empty or not a number.
std::optional<double> Number(std::string_view field) {
    return ParseRealText(field);
}

// A numeric field's value as stored: 0 when the field is empty or not a number.
double ValueOrZero(std::string_view field) {
    return Number(field).value_or(0.0);
}

void SetFlag(LiveNmea& live, std::uint16_t flag, bool set) {
    if (set) {
        live.LiveFlags |= flag;
    }
}

void TakeRmc(const NmeaFields& fields, LiveNmea& live) {
    // Fields 1 (time) and 2 (status) are not read: a receiver without a fix that still sends a
    // position moves the marker.
    live.LiveLat = NmeaDegrees(fields[3]);
    if (fields[4] == "S") {
        live.LiveLat = -live.LiveLat;
    }
    SetFlag(live, kLiveLatitude, !fields[3].empty());
    live.LiveLon = NmeaDegrees(fields[5]);
    if (fields[6] == "W") {
        live.LiveLon = -live.LiveLon;
    }
    SetFlag(live, kLiveLongitude, !fields[5].empty());
    const std::optional<double> knots = Number(fields[7]);
    live.LiveSpeed = knots.value_or(0.0) * kMetresPerSecondPerKnot;
    SetFlag(live, kLiveSpeed, knots.has_value());
    const std::optional<double> course = Number(fields[8]);
    live.LiveCourse = course.value_or(0.0);
    SetFlag(live, kLiveCourse, course.has_value());
}

void TakeGga(const NmeaFields& fields, LiveNmea& live) {
    // Fields 1-5 (time and position) are not read; GPRMC gives the position.
    const std::optional<double> quality = Number(fields[6]);
    SetFlag(live, kLiveDgpsFix, quality == 2.0);
    SetFlag(live, kLiveSatellites, Number(fields[7]).has_value());
    SetFlag(live, kLiveDilution, Number(fields[8]).has_value());
    const std::optional<double> altitude = Number(fields[9]);
    live.LiveAlt = altitude.value_or(0.0);
    if (fields[10] == "F") {
        live.LiveAlt *= kMetresPerFoot;
    }
    SetFlag(live, kLiveAltitude, altitude.has_value() && !fields[10].empty());
    live.GgaHold = 0;
    live.LastGgaFlags = live.LiveFlags & kGgaHeldFlags;
}

void TakeRme(const NmeaFields& fields, LiveNmea& live) {
    const std::optional<double> error = Number(fields[1]);
    live.LiveEpe = error.value_or(0.0);
    if (fields[2] == "F") {
        live.LiveEpe *= kMetresPerFoot;
    }
    SetFlag(live, kLiveErrorEstimate, error.has_value() && !fields[2].empty());
}

void TakeRmz(const NmeaFields& fields, LiveNmea& live) {
    const std::optional<double> altitude = Number(fields[1]);
    live.LiveAlt = altitude.value_or(0.0);
    const std::string_view unit = fields[2];
    if (!unit.empty() && (unit.front() == 'f' || unit.front() == 'F')) {
        live.LiveAlt *= kMetresPerFoot;
    }
    SetFlag(live, kLiveAltitude, altitude.has_value() && !unit.empty());
}

} // namespace

bool NmeaChecksumOk(std::string_view sentence) {
    if (sentence.size() < 3 || sentence[sentence.size() - 3] != '*') {
        return false;
    }
    const std::optional<int> high = UpperHexDigit(sentence[sentence.size() - 2]);
    const std::optional<int> low = UpperHexDigit(sentence[sentence.size() - 1]);
    if (!high || !low) {
        return false;
    }
    unsigned sum = 0;
    for (const char c : sentence.substr(0, sentence.size() - 3)) {
        sum ^= static_cast<unsigned char>(c);
    }
    return sum == static_cast<unsigned>(*high * 16 + *low);
}

double NmeaDegrees(std::string_view text) {
    const double x = ValueOrZero(text);
    const double degrees = std::trunc(x / 100.0);
    const double minutes = x - 100.0 * degrees;
    return degrees + minutes / 60.0;
}

bool HandleNmeaSentence(std::string_view sentence, LiveNmea& live) {
    // The name is the first five characters; the body runs from the seventh (after the comma)
    // up to the "*" of the checksum.
    const std::size_t star = sentence.size() >= 3 ? sentence.size() - 3 : 0;
    const std::string_view name = TextSlice(sentence, 0, 5);
    const NmeaFields fields(star > 6 ? sentence.substr(6, star - 6) : std::string_view());
    const auto unset = [&live](std::uint16_t flags) { return (live.LiveFlags & flags) == 0; };

    if (name == "GPRMC" && unset(kRmcFlags)) {
        TakeRmc(fields, live);
    } else if (name == "GPGGA" && unset(kGgaFlags)) {
        TakeGga(fields, live);
    } else if (name == "PGRMM" && unset(kLiveMapDatum)) {
        SetFlag(live, kLiveMapDatum, (star > 6 ? star - 6 : 0) > 1);
    } else if (name == "PGRME" && unset(kLiveErrorEstimate)) {
        TakeRme(fields, live);
    } else if (name == "PGRMZ" && unset(kLiveAltitude)) {
        TakeRmz(fields, live);
    } else if (name == "GPRMB" && unset(kLiveRouteOrigin)) {
        SetFlag(live, kLiveRouteOrigin, fields[4].size() > 1);
    } else {
        return false;
    }
    return true;
}

} // namespace korvane
