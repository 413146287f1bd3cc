#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

#include "core/base/date_time.h"

namespace korvane {

// Time as core sees it. Every wait of a protocol goes through here, so a test clock can
// skip it.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic milliseconds since an arbitrary start.
    virtual std::uint64_t TickMs() const = 0;
    // The local date and time as a day count.
    virtual TDateTime Now() const = 0;
    // Lets `ms` milliseconds pass. A test clock moves its ticks on instead.
    virtual void Sleep(std::uint32_t ms) const { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

} // namespace korvane
