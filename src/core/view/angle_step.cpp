/*
 * Rounds an angle to a step taken from one of three tables, chosen by whether the angle is best
 * counted in whole degrees, minutes or seconds. Each table is searched from the top for the first
 * row whose bound reaches the count, and every step comes back in arc seconds.
 */
#include "core/view/angle_step.h"

#include <array>
#include <cstdint>

#include "core/base/rounding.h"

namespace korvane {

namespace {

struct StepRow {
    std::int64_t upTo; // the row applies to counts up to this value
    int step;          // arc seconds
};

constexpr std::array<StepRow, 9> kDegreeSteps{{{1, 3600},
                                               {2, 7200},
                                               {5, 18000},
                                               {10, 36000},
                                               {15, 54000},
                                               {20, 72000},
                                               {30, 108000},
                                               {40, 162000},
                                               {180, 324000}}};
constexpr std::array<StepRow, 8> kMinuteSteps{
    {{1, 60}, {2, 120}, {5, 300}, {10, 600}, {15, 900}, {20, 1200}, {30, 1800}, {120, 3600}}};
constexpr std::array<StepRow, 8> kSecondSteps{
    {{0, 1}, {2, 2}, {5, 5}, {10, 10}, {15, 15}, {20, 20}, {30, 30}, {120, 60}}};

// The rows run in rising order of `upTo`, so the first row that reaches `count` is the smallest
// step that fits; a count above the last bound gets `beyond`.
template <std::size_t N> int Lookup(const std::array<StepRow, N>& table, std::int64_t count, int beyond) {
    for (const StepRow& row : table) {
        if (count <= row.upTo) {
            return row.step;
        }
    }
    return beyond;
}

} // namespace

int RoundAngleStep(double degrees, int stepBeyond180) {
    // Example: 3.2 degrees rounds to 3, so the degree table is used with the truncated count 3,
    // and the first row reaching 3 is {5, 18000}, a 5-degree step.
    if (RoundHalfEven(degrees) >= 2) {
        return Lookup(kDegreeSteps, TruncateTowardZero(degrees), stepBeyond180);
    }
    // Example: 0.1 degrees is 6 minutes, which is at least 2, so the minute table gives {10, 600},
    // a 10-minute step.
    const std::int64_t minutes = RoundHalfEven(degrees * 60.0);
    if (minutes >= 2) {
        return Lookup(kMinuteSteps, minutes, stepBeyond180);
    }
    return Lookup(kSecondSteps, RoundHalfEven(degrees * 3600.0), stepBeyond180);
}

} // namespace korvane
