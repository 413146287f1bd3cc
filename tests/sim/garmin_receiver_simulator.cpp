/*
 * Acts as a Garmin receiver on a pseudo-terminal. The program under test opens the terminal's
 * name, and a thread runs Serve against the master end. Serve takes each packet that Receive
 * decodes and answers it with the product exchange, a download of track, waypoint or route
 * records, or by accepting an upload. The ReceiverBehaviour chosen at construction decides which
 * answers go wrong: silence, NMEA replies, dropped or corrupted records, NAKs, ignored records or
 * ends, extra protocol arrays and baud pacing. Uploaded records are collected under a mutex and
 * can also be written as text to an upload log.
 */
#include "garmin_receiver_simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>

#include "core/base/date_time.h"

namespace korvane::testing {

namespace {

// These are the command words that choose which of the behaviour's lists Serve downloads.
constexpr std::uint16_t kTrackCommand = 6;
constexpr std::uint16_t kWaypointCommand = 7;
constexpr std::uint16_t kRouteCommand = 4;
// How long the receiver waits for the program's acknowledgement or its next record.
constexpr int kAnswerTimeoutMs = 2000;
// This is the longest single poll, so Serve and Receive notice running_ turning false within about
// this time.
constexpr int kIdleWaitMs = 100;

std::uint32_t SecondsAt(int year, int month, int day, int hour, int minute, int second) {
    return ReceiverSecondsFromDateTime(*EncodeDateTime({year, month, day, hour, minute, second, 0}));
}

// Degrees are turned into semicircles, the unit the record holds.
GarminPacket TrackPoint(double lat, double lon, std::uint32_t time, bool newTrack) {
    return EncodeTrackPoint({LatToSemicircles(lat), LonToSemicircles(lon), time, newTrack});
}

// The text is space padded and cut to N characters with no terminating NUL: Padded<6>("HOME")
// gives "HOME  ", and a seven-letter ident would lose its last letter.
template <std::size_t N> std::array<char, N> Padded(std::string_view text) {
    std::array<char, N> field;
    field.fill(' ');
    std::memcpy(field.data(), text.data(), std::min(text.size(), N));
    return field;
}

GarminPacket Waypoint(std::uint8_t id, std::string_view ident, double lat, double lon, std::uint32_t time,
                      std::string_view comment, std::uint8_t symbol) {
    WaypointRecord record;
    record.ident = Padded<6>(ident);
    record.lat = LatToSemicircles(lat);
    record.lon = LonToSemicircles(lon);
    record.time = time;
    record.comment = Padded<40>(comment);
    record.symbol = symbol;
    return EncodeWaypoint(id, record);
}

// The list of protocols of a receiver that speaks what Korvane does: link L001, commands A010,
// waypoints A100/D103, routes A200/D201/D103, tracks A300/D300.
GarminPacket ProtocolArray() {
    // Each entry becomes three bytes, the tag and then the number low byte first: {'A', 100} gives
    // 'A', 0x64, 0x00. D103 is listed twice, once after A100 and once after D201.
    const std::pair<char, std::uint16_t> protocols[] = {{'P', 0},   {'L', 1},   {'A', 10},  {'A', 100},
                                                        {'D', 103}, {'A', 200}, {'D', 201}, {'D', 103},
                                                        {'A', 300}, {'D', 300}};
    std::vector<std::uint8_t> data;
    for (const auto& [tag, number] : protocols) {
        data.push_back(static_cast<std::uint8_t>(tag));
        data.push_back(static_cast<std::uint8_t>(number & 0xFF));
        data.push_back(static_cast<std::uint8_t>(number >> 8));
    }
    return GarminPacket(kPidProtocolArray, data);
}

GarminPacket ProductData() {
    // Product 77, software 4.60, the description with its terminating NUL.
    static constexpr char kData[] = "\x4D\x00\xCC\x01GPS 12 Software Version 4.60";
    return GarminPacket(kPidProductData, std::span<const std::uint8_t>(
                                             reinterpret_cast<const std::uint8_t*>(kData), sizeof kData));
}

} // namespace

// The track holds two segments, the second opening at the fourth point. The routes are two
// headers, numbers 1 and 16, each followed by its route waypoints.
ReceiverBehaviour StandardReceiver() {
    ReceiverBehaviour receiver;
    const std::uint32_t christmas = SecondsAt(1996, 12, 25, 14, 3, 7);
    receiver.track = {
        TrackPoint(47.1234567, 8.1234567, christmas, true),
        TrackPoint(47.1240000, 8.1250000, christmas + 60, false),
        TrackPoint(7.1000000, -8.5000000, christmas + 120, false),
        TrackPoint(-33.8690000, -70.6483000, SecondsAt(2001, 1, 5, 8, 0, 0), true),
        TrackPoint(-33.8700000, -170.6000000, SecondsAt(2001, 1, 5, 8, 1, 30), false),
    };
    receiver.waypoints = {
        Waypoint(kPidWaypoint, "HOME", 47.6543, 9.1701, christmas, "Zuhause", 18),
        Waypoint(kPidWaypoint, "KIRCHE", 47.6601, 9.1799, christmas + 3600, "St. Nikolaus", 8),
        Waypoint(kPidWaypoint, "GIPFEL", -0.5, -78.4, 0, "Chimborazo", 150),
    };
    receiver.routes = {
        EncodeRouteHeader(1),
        Waypoint(kPidRouteWaypoint, "START", 47.6543, 9.1701, christmas, "Ausgangspunkt", 18),
        Waypoint(kPidRouteWaypoint, "ZIEL", 47.7, 9.2, christmas, "Ende", 8),
        EncodeRouteHeader(16),
        Waypoint(kPidRouteWaypoint, "HUETTE", 46.5, 10.1, christmas, "H\xFCtte", 14),
    };
    return receiver;
}

// Points lie one second and 1e-5 degrees north and 2e-5 east apart; every thousandth index opens a
// new segment, so a count of 2500 gives segments at 0, 1000 and 2000.
std::vector<GarminPacket> GeneratedTrack(std::size_t count) {
    std::vector<GarminPacket> track;
    track.reserve(count);
    const std::uint32_t start = SecondsAt(2001, 6, 1, 6, 0, 0);
    for (std::size_t i = 0; i < count; ++i) {
        track.push_back(TrackPoint(47.0 + i * 1e-5, 8.0 + i * 2e-5, start + static_cast<std::uint32_t>(i),
                                   i % 1000 == 0));
    }
    return track;
}

std::string RecordText(const GarminPacket& packet) {
    // There are 2^31 semicircles in 180 degrees.
    constexpr double kDegreesPerSemicircle = 180.0 / 2147483648.0;
    // snprintf cuts any line longer than the buffer. The lines start with T for a track point, W
    // for a waypoint with its packet id, R for a route header and ? for anything else.
    char text[160];
    switch (packet.id) {
    case kPidTrackPoint: {
        const TrackPointRecord record = DecodeTrackPoint(packet);
        std::snprintf(text, sizeof text, "T %.7f %.7f %u %d", record.lat * kDegreesPerSemicircle,
                      record.lon * kDegreesPerSemicircle, record.time, record.newTrack ? 1 : 0);
        break;
    }
    case kPidWaypoint:
    case kPidRouteWaypoint: {
        const WaypointRecord record = DecodeWaypoint(packet);
        const std::string ident(record.Ident());
        const std::string comment(record.Comment());
        std::snprintf(text, sizeof text, "W %d \"%s\" %.7f %.7f %u %u \"%s\"", packet.id, ident.c_str(),
                      record.lat * kDegreesPerSemicircle, record.lon * kDegreesPerSemicircle, record.time,
                      record.symbol, comment.c_str());
        break;
    }
    case kPidRouteHeader:
        std::snprintf(text, sizeof text, "R %d", DecodeRouteNumber(packet));
        break;
    default:
        std::snprintf(text, sizeof text, "? %d", packet.id);
        break;
    }
    return text;
}

GarminReceiverSimulator::GarminReceiverSimulator(ReceiverBehaviour behaviour)
    : behaviour_(std::move(behaviour)) {
    // Raw mode keeps the terminal's line discipline from changing the binary frames.
    termios raw{};
    ::cfmakeraw(&raw);
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        // If openpty fails, the path stays empty and no thread starts; the destructor then has
        // nothing to join or close.
        return;
    }
    path_ = name;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    thread_ = std::thread([this] { Serve(); });
}

GarminReceiverSimulator::~GarminReceiverSimulator() {
    // Clearing running_ makes Receive return within kIdleWaitMs, so the join ends before the
    // descriptors are closed.
    running_ = false;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (master_ >= 0) {
        ::close(master_);
    }
    if (slave_ >= 0) {
        ::close(slave_);
    }
}

std::vector<GarminPacket> GarminReceiverSimulator::Uploaded() const {
    // A copy is returned under the lock because Upload appends from the serve thread.
    const std::lock_guard lock(uploadedMutex_);
    return uploaded_;
}

void GarminReceiverSimulator::Pace(std::size_t bytes) const {
    if (behaviour_.baud > 0) {
        // Ten bits go to each byte. At 9600 baud, 20 bytes sleep 20 * 10 * 1000000 / 9600 = 20833
        // microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(bytes * 10 * 1000000 / behaviour_.baud));
    }
}

bool GarminReceiverSimulator::Receive(GarminPacket& packet, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Bytes already buffered are decoded first; bytes left after a packet stay in pending_ for
        // the next call.
        while (!pending_.empty()) {
            const FrameDecoder::Result result = decoder_.Feed(pending_);
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(result.consumed));
            if (result.event == FrameDecoder::Event::Packet) {
                packet = decoder_.Packet();
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (!running_ || left.count() <= 0) {
            return false;
        }
        pollfd entry{master_, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(std::min<long long>(left.count(), kIdleWaitMs))) <= 0) {
            continue;
        }
        std::uint8_t buffer[512];
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count <= 0) {
            // The program has closed its end; wait for it to open it again.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        bytesExchanged_ += static_cast<std::uint64_t>(count);
        Pace(static_cast<std::size_t>(count));
        // A silent receiver reads and counts the bytes but never answers. An NMEA receiver answers
        // each read with a sentence instead of decoding it.
        if (behaviour_.silent) {
            continue;
        }
        if (behaviour_.nmea) {
            const std::string_view sentence =
                "$GPRMC,120000,A,4710.000,N,00810.000,E,0.0,0.0,251296,,*1A\r\n";
            ::write(master_, sentence.data(), sentence.size());
            continue;
        }
        pending_.insert(pending_.end(), buffer, buffer + count);
    }
}

void GarminReceiverSimulator::Send(const GarminPacket& packet, bool breakChecksum) {
    std::vector<std::uint8_t> frame = FramePacket(packet);
    if (breakChecksum) {
        // The checksum is the byte before DLE ETX; one that is not DLE can be changed in place.
        std::uint8_t& checksum = frame[frame.size() - 3];
        // A checksum of 0x0F plus one would become DLE (0x10), which would need stuffing, so 0x0E
        // is used instead.
        checksum = static_cast<std::uint8_t>(checksum == 0x0F ? 0x0E : checksum + 1);
    }
    Pace(frame.size());
    std::size_t done = 0;
    // The non-blocking write may take only part of the frame; when it takes nothing, the loop
    // waits up to kIdleWaitMs for room.
    while (done < frame.size()) {
        const ssize_t count = ::write(master_, frame.data() + done, frame.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else {
            pollfd entry{master_, POLLOUT, 0};
            ::poll(&entry, 1, kIdleWaitMs);
        }
    }
    bytesExchanged_ += frame.size();
}

void GarminReceiverSimulator::SendAck(std::uint8_t id) {
    // Protocol arrays sent ahead of an ACK test that the program skips packets it did not ask for.
    if (behaviour_.protocolArrayBeforeAcks) {
        Send(ProtocolArray());
    }
    for (int i = 0; i < behaviour_.protocolArrayFlood; ++i) {
        Send(ProtocolArray());
    }
    Send(AckPacket(id));
}

bool GarminReceiverSimulator::WaitForAck(std::uint8_t id) {
    GarminPacket packet;
    // A timeout or any other packet first counts as no acknowledgement.
    return Receive(packet, kAnswerTimeoutMs) && packet.id == kPidAck && packet.data[0] == id;
}

// The order is ACK, product data, then the program's ACK, and only after that the protocol array,
// if the behaviour wants one.
void GarminReceiverSimulator::AnswerProductRequest() {
    SendAck(kPidProductRequest);
    Send(ProductData());
    if (!WaitForAck(kPidProductData)) {
        return;
    }
    if (behaviour_.protocolArray) {
        Send(ProtocolArray());
    }
}

// The command is acknowledged and the record count announced. Each record then waits for its ACK,
// and the transfer-complete packet carries the command word. Stopping at droppedRecord leaves the
// program without the rest and without the end.
void GarminReceiverSimulator::Download(const std::vector<GarminPacket>& records, std::uint16_t command) {
    SendAck(kPidCommand);
    Send(WordPacket(kPidRecords, static_cast<std::uint16_t>(records.size())));
    if (!WaitForAck(kPidRecords)) {
        return;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i == behaviour_.droppedRecord) {
            return;
        }
        Send(records[i], i == behaviour_.badChecksumRecord);
        if (!WaitForAck(records[i].id)) {
            return;
        }
    }
    Send(WordPacket(kPidTransferComplete, command));
    WaitForAck(kPidTransferComplete);
}

void GarminReceiverSimulator::Upload(std::uint16_t count) {
    SendAck(kPidRecords);
    std::size_t index = 0;
    // The NAK counts are copied, so each upload starts with the configured counts; operator[]
    // reads 0 for any index that was not configured.
    std::map<std::size_t, int> naks = behaviour_.naks;
    int unansweredEnds = behaviour_.unansweredEnds;
    GarminPacket packet;
    while (Receive(packet, kAnswerTimeoutMs)) {
        if (packet.id == kPidTransferComplete) {
            // The first unansweredEnds end packets are ignored, so the program has to send the end
            // again.
            if (unansweredEnds > 0) {
                --unansweredEnds;
                continue;
            }
            // Counted before the answer, which ends the program's wait.
            if (index == count) {
                ++completedUploads_;
            }
            SendAck(kPidTransferComplete);
            return;
        }
        // index only advances on an accepted record, so every retry of the unanswered record is
        // ignored as well.
        if (index == behaviour_.unansweredRecord) {
            continue;
        }
        if (naks[index] > 0) {
            --naks[index];
            Send(GarminPacket(kPidNak, {packet.id, 0}));
            continue;
        }
        {
            const std::lock_guard lock(uploadedMutex_);
            uploaded_.push_back(packet);
        }
        if (uploadLog_ != nullptr) {
            std::fprintf(uploadLog_, "%s\n", RecordText(packet).c_str());
            std::fflush(uploadLog_);
        }
        ++index;
        SendAck(packet.id);
    }
}

// Stray ACKs and NAKs are ignored, a command with an unknown word is only acknowledged, and any
// other packet id gets a bare ACK.
void GarminReceiverSimulator::Serve() {
    GarminPacket packet;
    while (running_) {
        if (!Receive(packet, kIdleWaitMs)) {
            continue;
        }
        switch (packet.id) {
        case kPidProductRequest:
            AnswerProductRequest();
            break;
        case kPidCommand:
            switch (packet.Word(0)) {
            case kTrackCommand:
                Download(behaviour_.track, kTrackCommand);
                break;
            case kWaypointCommand:
                Download(behaviour_.waypoints, kWaypointCommand);
                break;
            case kRouteCommand:
                Download(behaviour_.routes, kRouteCommand);
                break;
            default:
                SendAck(kPidCommand);
                break;
            }
            break;
        case kPidRecords:
            Upload(packet.Word(0));
            break;
        case kPidAck:
        case kPidNak:
            break;
        default:
            SendAck(packet.id);
            break;
        }
    }
}

} // namespace korvane::testing
