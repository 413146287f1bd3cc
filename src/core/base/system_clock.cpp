/*
 * Reads the machine's clocks: a monotonic millisecond count for measuring intervals, and the local
 * wall time encoded as a TDateTime.
 */
#include "core/base/system_clock.h"

#include <chrono>
#include <ctime>

namespace korvane {

std::uint64_t SystemClock::TickMs() const {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

TDateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    const CivilDateTime civil{
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        // A leap second is shown as the last second of its minute.
        local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(milliseconds < 0 ? 0 : milliseconds)};
    // A time that the encoding refuses becomes 0.0.
    return EncodeDateTime(civil).value_or(0.0);
}

} // namespace korvane
