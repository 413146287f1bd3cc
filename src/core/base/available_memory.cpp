/*
 * Reads the MemAvailable figure that Linux reports and turns it into bytes. The parsing is kept
 * apart from the file read, so a test can hand MemAvailableOf any text.
 */
#include "core/base/available_memory.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace korvane {

std::optional<std::uint64_t> MemAvailableOf(const std::string_view meminfo) {
    constexpr std::string_view kKey = "MemAvailable:";
    const std::size_t at = meminfo.find(kKey);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    // Starts the number after the blanks that pad the value; from_chars then stops at the first
    // non-digit, so the trailing unit is left unread.
    std::size_t begin = meminfo.find_first_not_of(' ', at + kKey.size());
    if (begin == std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t kilobytes = 0;
    const char* first = meminfo.data() + begin;
    const char* last = meminfo.data() + meminfo.size();
    const auto [end, error] = std::from_chars(first, last, kilobytes);
    if (error != std::errc() || end == first) {
        return std::nullopt;
    }
    // The figure is in kilobytes: 2048 becomes 2097152 bytes.
    return kilobytes * 1024;
}

std::optional<std::uint64_t> SystemAvailableMemory::AvailableBytes() const {
    std::ifstream file("/proc/meminfo");
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return MemAvailableOf(text.str());
}

} // namespace korvane
