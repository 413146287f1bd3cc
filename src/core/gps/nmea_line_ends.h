#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/gps/nmea_source.h"

namespace korvane {

// Many sources end their lines with LF alone: receivers that do, gpsd, which forwards a
// receiver's lines as they came, logs replayed to it, and phones. The read cycle synchronises
// on CR, as receivers that keep to the standard send CR LF, so such a stream would never be read.
//
// Turns every LF not preceded by CR in the first `count` bytes of `bytes` into CR LF, in place;
// `bytes` must have room for up to `count` more. `previous` is the byte before them (from the
// last call) and becomes their last byte. Returns the new count.
std::size_t EndLinesWithCrLf(std::span<std::uint8_t> bytes, std::size_t count, std::uint8_t& previous);

// The bytes of `source` with every line ending in CR LF, however it ends them, also when CR
// and LF come in separate reads.
std::unique_ptr<NmeaSource> WithLinesEndingInCrLf(std::unique_ptr<NmeaSource> source);

} // namespace korvane
