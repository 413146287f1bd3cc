#pragma once

#include <memory>

#include "core/gps/nmea_source.h"
#include "core/gps/nmea_source_address.h"

namespace korvane {

// Connects to a network source, waiting at most `connectTimeoutMs` for the connection. A gpsd
// daemon is asked to forward the raw sentences of its receivers
// (?WATCH={"enable":true,"nmea":true}); its own JSON replies pass on with them and are
// ignored like any line that is no sentence. Nothing when the host is unknown or the
// connection fails.
std::unique_ptr<NmeaSource> ConnectNmeaSource(const NmeaSourceAddress& address, int connectTimeoutMs);

} // namespace korvane
