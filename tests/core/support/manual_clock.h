#pragma once

#include "core/base/clock.h"

namespace korvane::testing {

// A clock that moves only when told, or when something sleeps on it.
class ManualClock final : public Clock {
public:
    std::uint64_t TickMs() const override { return ticks_; }
    TDateTime Now() const override { return now_; }
    void Sleep(std::uint32_t ms) const override { ticks_ += ms; }

    void Advance(std::uint64_t ms) { ticks_ += ms; }
    void SetNow(TDateTime now) { now_ = now; }

private:
    mutable std::uint64_t ticks_ = 1000;
    TDateTime now_ = 36000.5;
};

} // namespace korvane::testing
