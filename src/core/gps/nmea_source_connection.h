#pragma once

#include <memory>

#include "core/gps/nmea_source.h"
#include "core/gps/nmea_source_address.h"

namespace korvane {

// A connection to a network source, made on a thread of its own: resolving the host's name and
// waiting for the other side to answer can take seconds, and whoever asked for the source goes
// on meanwhile. Its ReadyFd becomes readable once the attempt has settled, for an event loop to
// watch. Destroying it gives the attempt up: a wait for the other side ends at once, a name
// still being resolved is left to its thread, and a source that comes too late is closed.
class NmeaSourceConnection {
public:
    // Starts connecting as ConnectNmeaSource does.
    NmeaSourceConnection(const NmeaSourceAddress& address, int connectTimeoutMs);
    ~NmeaSourceConnection();
    NmeaSourceConnection(const NmeaSourceConnection&) = delete;
    NmeaSourceConnection& operator=(const NmeaSourceConnection&) = delete;

    // Readable from the moment the attempt has settled; -1 only when the attempt could not
    // start and so has settled already.
    int ReadyFd() const;
    bool Settled() const;
    // The connected source once the attempt has settled; nothing when it failed (or was taken).
    std::unique_ptr<NmeaSource> TakeSource();

private:
    struct Attempt;
    // The attempt could not start: it has settled without a source.
    void Failed();

    std::shared_ptr<Attempt> attempt_;
};

} // namespace korvane
