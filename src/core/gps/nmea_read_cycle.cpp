/*
 * Drives one read cycle as a state machine of Idle, Sync and Read, fed bytes and times from
 * outside. Begin starts it and reads the queued bytes. Feed first lets Advance close any window
 * whose time has passed, then reads or queues the new bytes. Every byte read goes through the
 * NmeaLineSplitter, and each line whose checksum holds goes into LiveNmea. Finish ends the cycle
 * by carrying the held GPGGA flags forward and dropping what is left.
 */
#include "core/gps/nmea_read_cycle.h"

#include <algorithm>

#include "core/gps/nmea_sentence.h"

namespace korvane {

bool NmeaReadCycle::Begin(std::uint64_t nowMs) {
    if (Running()) {
        return false;
    }
    live_.LiveFlags = 0;
    line_.Clear();
    handled_ = 0;
    phase_ = Phase::Sync;
    // now_ never moves back, so an earlier nowMs does not reopen windows already measured.
    now_ = std::max(now_, nowMs);
    syncStart_ = now_;
    std::string waiting;
    // Swapping empties the queue before reading, so Finish's clear cannot touch the bytes still
    // being iterated.
    waiting.swap(queue_);
    return Read(waiting, now_);
}

bool NmeaReadCycle::Feed(std::string_view bytes, std::uint64_t atMs) {
    // Bytes can only be read once they are there: the windows that ran out before they came
    // are closed first, and bytes that come after a cycle wait for the next.
    const bool ended = Advance(atMs);
    if (!Running()) {
        // The kept length shrinks as the queue fills: with 2900 bytes waiting, only the first 100
        // of a new arrival are kept.
        queue_.append(bytes.substr(0, kQueueCapacity - queue_.size()));
        return ended;
    }
    // A running cycle reads the arrival itself, up to the capacity, stamped with now_, since atMs
    // may lie before the latest time seen.
    return Read(bytes.substr(0, kQueueCapacity), now_);
}

bool NmeaReadCycle::Advance(std::uint64_t nowMs) {
    now_ = std::max(now_, nowMs);
    if (phase_ == Phase::Sync && now_ >= syncStart_ + kSyncWindowMs) {
        phase_ = Phase::Read;
        // Read starts where the sync window ended, not at now_, so a late Advance keeps the
        // schedule: sync from 1000 ends at 1864 and read at 2296.
        readStart_ = syncStart_ + kSyncWindowMs;
    }
    if (phase_ == Phase::Read && now_ >= readStart_ + kReadWindowMs) {
        // Both windows can close in one call when a single Advance comes late enough.
        return Finish();
    }
    return false;
}

void NmeaReadCycle::Reset() {
    phase_ = Phase::Idle;
    queue_.clear();
    line_.Clear();
}

std::optional<std::uint64_t> NmeaReadCycle::Deadline() const {
    switch (phase_) {
    case Phase::Sync:
        return syncStart_ + kSyncWindowMs;
    case Phase::Read:
        return readStart_ + kReadWindowMs;
    case Phase::Idle:
        break;
    }
    return std::nullopt;
}

bool NmeaReadCycle::Read(std::string_view bytes, std::uint64_t atMs) {
    for (const char byte : bytes) {
        if (phase_ == Phase::Sync) {
            if (byte == '\r') {
                phase_ = Phase::Read;
                // The read window starts at the CR's arrival, which may be before the sync
                // window's end.
                readStart_ = atMs;
            }
            continue;
        }
        const std::optional<std::string_view> sentence = line_.Push(byte);
        // Only sentences whose checksum holds and that HandleNmeaSentence accepts count toward
        // kSentenceLimit.
        if (sentence && NmeaChecksumOk(*sentence) && HandleNmeaSentence(*sentence, live_) &&
            ++handled_ == kSentenceLimit) {
            // What is left of these bytes is discarded with the rest.
            return Finish();
        }
    }
    return false;
}

bool NmeaReadCycle::Finish() {
    constexpr std::uint16_t kGgaValues = kLiveSatellites | kLiveDilution;
    // With no satellites or dilution this cycle, the last GPGGA's held flags are ORed in, until
    // GgaHold reaches kGgaHoldCycles and only if some sentence was handled.
    if ((live_.LiveFlags & kGgaValues) == 0 && live_.GgaHold < kGgaHoldCycles && handled_ > 0) {
        ++live_.GgaHold;
        live_.LiveFlags |= live_.LastGgaFlags;
    }
    phase_ = Phase::Idle;
    // Any bytes still waiting are dropped, so the next cycle starts from fresh input.
    queue_.clear();
    line_.Clear();
    return true;
}

} // namespace korvane
