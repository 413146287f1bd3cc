#pragma once

#include <atomic>

#include "core/base/clock.h"
#include "core/base/system_clock.h"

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

// The machine's monotonic clock, except that sleeping on it takes no time: the clock jumps
// ahead instead. Deadlines of waits on a real port stay real; pauses cost nothing.
class SkippingClock final : public Clock {
public:
    std::uint64_t TickMs() const override { return real_.TickMs() + skipped_; }
    TDateTime Now() const override { return real_.Now(); }
    void Sleep(std::uint32_t ms) const override { skipped_ += ms; }

    std::uint64_t Skipped() const { return skipped_; }

private:
    SystemClock real_;
    mutable std::atomic<std::uint64_t> skipped_ = 0;
};

} // namespace korvane::testing
