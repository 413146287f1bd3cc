#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/gps/nmea_line_splitter.h"
#include "core/gps/nmea_live_values.h"

namespace korvane {

// One read cycle of the real-time plot over the bytes of a receiver, without ever waiting for
// them: the caller hands over bytes as they arrive and tells the cycle when time has passed.
//
// Bytes pass through the port's input queue, which holds at most kQueueCapacity: what does not
// fit is lost, however the bytes arrived. Between cycles they wait there; while a cycle runs it
// reads them as they arrive, so only an arrival larger than the whole queue loses its end.
// A cycle begins with LiveFlags cleared and an empty line and reads what waits
// at once, then what arrives while it runs, each byte at the moment it is there:
//   1. synchronise: bytes are skipped up to the first CR, for at most kSyncWindowMs;
//   2. read: sentences are taken for at most kReadWindowMs from the end of synchronising, or
//      until kSentenceLimit sentences were handled;
//   3. the last GPGGA's flags are carried forward for up to three cycles without one, when
//      anything at all was handled;
//   4. whatever else had arrived is discarded.
// Begin, Feed and Advance return true when they ended the cycle; its values are then in
// `live`. Times are milliseconds of a monotonic clock and never go back.
class NmeaReadCycle {
public:
    static constexpr std::uint64_t kSyncWindowMs = 864; // 1/100000 of a day
    static constexpr std::uint64_t kReadWindowMs = 432;
    static constexpr int kSentenceLimit = 5;
    static constexpr std::size_t kQueueCapacity = 3000;

    explicit NmeaReadCycle(LiveNmea& live) : live_(live) {}

    // Begins a cycle at `nowMs`; nothing when one runs already.
    bool Begin(std::uint64_t nowMs);
    // Bytes that arrived at `atMs`.
    bool Feed(std::string_view bytes, std::uint64_t atMs);
    // The clock has reached `nowMs`: closes the windows that ran out by then.
    bool Advance(std::uint64_t nowMs);
    // Drops the cycle and every waiting byte, as when the port closes.
    void Reset();

    bool Running() const { return phase_ != Phase::Idle; }
    // When the running cycle's current window closes; Advance should be called then.
    std::optional<std::uint64_t> Deadline() const;
    // The sentences the running (or last) cycle has handled.
    int Handled() const { return handled_; }

private:
    enum class Phase { Idle, Sync, Read };

    // Reads the bytes at `atMs` until the cycle ends; true when it did.
    bool Read(std::string_view bytes, std::uint64_t atMs);
    bool Finish();

    LiveNmea& live_;
    NmeaLineSplitter line_;
    std::string queue_;
    Phase phase_ = Phase::Idle;
    std::uint64_t syncStart_ = 0;
    std::uint64_t readStart_ = 0;
    std::uint64_t now_ = 0; // the latest time the cycle has seen
    int handled_ = 0;
};

} // namespace korvane
