#pragma once

#include "core/base/clock.h"

namespace korvane {

// The machine's clocks: the monotonic clock for ticks, the local time zone for the date.
class SystemClock final : public Clock {
public:
    std::uint64_t TickMs() const override;
    TDateTime Now() const override;
};

} // namespace korvane
