#include "core/gps/gps_platform.h"

#include "core/base/system_clock.h"
#include "core/gps/posix_serial_port.h"

namespace korvane {

GpsPlatform SystemGpsPlatform() {
    // The system clock holds no state, so one instance serves every caller.
    static SystemClock clock;
    return GpsPlatform{SystemSerialPorts(), clock};
}

} // namespace korvane
