#pragma once

#include <cstdint>

#include "core/base/clock.h"
#include "core/gps/nmea_source.h"
#include "core/gps/realtime_labels.h"

namespace korvane {

// What the real-time plot asks of the application it runs in: someone to collect the source's
// bytes and keep time, and the "Autopilot" window. The plot itself never waits. The Qt main
// window implements it; where nobody watches (tests that do not care), nothing happens.
class RealtimePort {
public:
    virtual ~RealtimePort() = default;

    // Call RealtimePlot::ConnectionSettled once, when `readyFd` has become readable: the
    // network source being connected to has answered or failed.
    virtual void AwaitConnection(int /*readyFd*/) {}
    // From now on, hand the source's bytes to RealtimePlot::BytesArrived as they arrive, each
    // with the tick of `clock` at its arrival, and call RealtimePlot::TimerTick every 3000 ms.
    virtual void StartInput(NmeaSource& /*source*/, const Clock& /*clock*/) {}
    // No more reading, ticks or waiting for a connection; the source is closed right after.
    virtual void StopInput() {}
    // Call RealtimePlot::WindowClosing once that clock has reached `tickMs`.
    virtual void WakeAt(std::uint64_t /*tickMs*/) {}

    virtual void ShowRealtimeWindow() {}
    virtual void CloseRealtimeWindow() {}
    virtual void ShowRealtimeValues(const RealtimeLabels& /*labels*/) {}
};

} // namespace korvane
