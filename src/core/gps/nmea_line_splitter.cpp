/*
 * Builds sentence lines byte by byte, returning each when its CR arrives and discarding any line
 * that overflowed the capacity.
 */
#include "core/gps/nmea_line_splitter.h"

namespace korvane {

std::optional<std::string_view> NmeaLineSplitter::Push(char byte) {
    switch (byte) {
    case '\n':
    // LF and "$" never enter the line, so it holds only the text between them and the CR.
    case '$':
        return std::nullopt;
    case '\r': {
        const bool overlong = overlong_;
        // Swapping keeps the returned view in finished_, which stays valid while line_ is cleared
        // for the next sentence.
        finished_.swap(line_);
        Clear();
        if (overlong) {
            return std::nullopt;
        }
        return std::string_view(finished_);
    }
    default:
        if (line_.size() < kCapacity) {
            line_.push_back(byte);
        } else {
            // Bytes past kCapacity are dropped, and the flag makes the coming CR discard the whole
            // line.
            overlong_ = true;
        }
        return std::nullopt;
    }
}

void NmeaLineSplitter::Clear() {
    line_.clear();
    overlong_ = false;
}

} // namespace korvane
