#pragma once

#include <string_view>

#include "core/gps/nmea_live_values.h"

namespace korvane {

// An NMEA sentence as the line splitter hands it over: the characters between "$" and the
// line end, such as "GPRMC,123519,A,...,W*6A".

// True when the sentence ends in "*hh" and hh, two upper-case hexadecimal digits, is the
// exclusive or of every character before the "*". A lower-case digit fails.
bool NmeaChecksumOk(std::string_view sentence);

// An NMEA position field ddmm.mmmm (or dddmm.mmmm) as degrees: the whole hundreds are the
// degrees, the rest the minutes. A text that is not a number gives 0.
double NmeaDegrees(std::string_view text);

// Takes the values of a sentence whose checksum passed into `live` when it is one of the
// kinds read (GPRMC, GPGGA, PGRMM, PGRME, PGRMZ, GPRMB) and no sentence of its kind has
// delivered its values in this cycle yet (its flags are still clear). True when the sentence
// was handled, which counts it toward the cycle's limit.
bool HandleNmeaSentence(std::string_view sentence, LiveNmea& live);

} // namespace korvane
