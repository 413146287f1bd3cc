#pragma once

#include "core/base/clock.h"

namespace korvane {

// The machine's clock: ticks of the monotonic clock and the local date and time.
class SystemClock final : public Clock {
public:
    std::uint64_t TickMs() const override;
    TDateTime Now() const override;
};

} // namespace korvane
