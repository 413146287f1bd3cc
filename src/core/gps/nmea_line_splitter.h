#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// Gathers the characters of one NMEA sentence from the bytes of a receiver, one byte at a
// time, so that its user can stop after any byte. Every byte except LF, CR and "$" joins the
// line; a CR ends it. A line that outgrows the buffer is ignored as a whole when its CR comes,
// rather than being judged by what was cut from it.
class NmeaLineSplitter {
public:
    static constexpr std::size_t kCapacity = 255;

    // The finished line when `byte` is the CR that ends it; the view lasts until the next call.
    std::optional<std::string_view> Push(char byte);
    // Forgets the line begun so far.
    void Clear();

private:
    std::string line_;
    std::string finished_;
    bool overlong_ = false;
};

} // namespace korvane
