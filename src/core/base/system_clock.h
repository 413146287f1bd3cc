#pragma once

#include "core/base/clock.h"

namespace korvane {

// The computer's own clock: monotonic milliseconds for deadlines and time limits, and the
// local date and time for what is stamped with it.
class SystemClock final : public Clock {
public:
    std::uint64_t TickMs() const override;
    TDateTime Now() const override;
};

} // namespace korvane
