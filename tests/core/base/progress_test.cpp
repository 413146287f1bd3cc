/*
 * Checks the whole percent of a progress step. Halves go to even: 3/200 is 1.5 % and gives 2,
 * 5/200 gives 2, and 7/200 gives 4. A zero maximum or a negative count gives 0, and overshoot
 * stays at 100.
 */
#include "core/base/progress.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Progress, PercentOfAStep) {
    struct Case {
        ProgressStep step;
        int percent;
    };
    const Case cases[] = {
        {{0, 0}, 0},    {{5, 0}, 0},   {{0, 200}, 0},     {{1, 200}, 0},     {{3, 200}, 2},
        {{5, 200}, 2},  {{7, 200}, 4}, {{199, 200}, 100}, {{200, 200}, 100}, {{300, 200}, 100},
        {{-5, 200}, 0}, {{1, 3}, 33},  {{2, 3}, 67},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressPercent(c.step), c.percent) << c.step.current << "/" << c.step.maximum;
    }
}

} // namespace
} // namespace korvane
