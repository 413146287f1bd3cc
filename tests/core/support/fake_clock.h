#pragma once

#include "core/base/clock.h"

namespace korvane::testing {

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
public:
    std::uint64_t TickMs() const override { return tick; }
    TDateTime Now() const override { return now; }

    void Advance(std::uint64_t ms) {
        tick += ms;
        now += static_cast<double>(ms) / 86'400'000.0;
    }

    std::uint64_t tick = 1'000'000;
    TDateTime now = 45'000.5; // 15 March 2023, noon
};

} // namespace korvane::testing
