#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

// How much memory the system can still give the program. A port, so that a test can make it
// small.
class AvailableMemory {
public:
    virtual ~AvailableMemory() = default;
    // Bytes the system can provide now without swapping; nothing when that cannot be told.
    virtual std::optional<std::uint64_t> AvailableBytes() const = 0;
};

// The memory Linux reports as available (MemAvailable of /proc/meminfo).
class SystemAvailableMemory final : public AvailableMemory {
public:
    std::optional<std::uint64_t> AvailableBytes() const override;
};

// The MemAvailable value of a /proc/meminfo text, in bytes.
std::optional<std::uint64_t> MemAvailableOf(const std::string_view meminfo);

} // namespace korvane
