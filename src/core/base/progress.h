#pragma once

#include <cstdint>

namespace korvane {

struct ProgressStep {
    std::int64_t current = 0;
    std::int64_t maximum = 0;
};

// The whole percentage a step stands for, rounded to the nearest (halves to even) and kept
// within 0..100; 0 while there is no maximum. Progress bars show this.
int ProgressPercent(ProgressStep step);

// Long operations (reading and writing files, transfers) report how far they are after
// every line or record. Implementations must be cheap to call that often: the UI's updates
// its bar only when the shown percentage changes and then lets the interface breathe.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void Report(ProgressStep step) = 0;
};

// For callers that show no progress (the command-line tool, tests).
class NullProgress final : public Progress {
public:
    void Report(ProgressStep) override {}
};

} // namespace korvane
