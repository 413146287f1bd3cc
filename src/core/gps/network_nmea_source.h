#pragma once

#include <memory>

#include "core/gps/nmea_source.h"
#include "core/gps/nmea_source_address.h"

namespace korvane {

// Connects to a network source, waiting at most `connectTimeoutMs` for each of the host's
// addresses to accept the connection; the host's name is resolved first, as long as that
// takes. A gpsd daemon is asked to forward the raw sentences of its receivers
// (?WATCH={"enable":true,"nmea":true}); its own JSON replies pass on with them and are
// ignored like any line that is no sentence. Nothing when the host is unknown, the connection
// fails or `cancelFd` (-1 for none) becomes readable while it waits for the other side.
std::unique_ptr<NmeaSource> ConnectNmeaSource(const NmeaSourceAddress& address, int connectTimeoutMs,
                                              int cancelFd = -1);

} // namespace korvane
