#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvane {

// Network sources often end their lines with LF alone: gpsd forwards a receiver's lines as
// they came, logs replayed to it and phones send bare LFs. The read cycle synchronises on CR,
// as serial receivers send CR LF, so such a stream would never be read.
//
// Turns every LF not preceded by CR in the first `count` bytes of `bytes` into CR LF, in place;
// `bytes` must have room for up to `count` more. `previous` is the byte before them (from the
// last call) and becomes their last byte. Returns the new count.
std::size_t EndLinesWithCrLf(std::span<std::uint8_t> bytes, std::size_t count, std::uint8_t& previous);

} // namespace korvane
