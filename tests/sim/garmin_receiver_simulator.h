#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/gps/frame_decoder.h"
#include "core/gps/garmin_packet.h"
#include "core/gps/garmin_records.h"

namespace korvane::testing {

// What the simulated receiver holds and how it misbehaves when asked to.
struct ReceiverBehaviour {
    // Its records, as it sends them: the track points, the waypoints and the routes (headers
    // and route waypoints in order).
    std::vector<GarminPacket> track;
    std::vector<GarminPacket> waypoints;
    std::vector<GarminPacket> routes;

    // A packet 253 (its list of protocols) after the product data, as real receivers send it.
    bool protocolArray = false;
    // A packet 253 before every acknowledgement it sends.
    bool protocolArrayBeforeAcks = false;
    // This many packets 253 before every acknowledgement it sends, as a receiver gone wrong might.
    int protocolArrayFlood = 0;
    // Upload: how many NAKs the record at an index gets before it is acknowledged.
    std::map<std::size_t, int> naks;
    // Upload: the record at this index is never answered.
    std::size_t unansweredRecord = SIZE_MAX;
    // Upload: the first this many ends of transfer go unanswered.
    int unansweredEnds = 0;
    // Download: the record at this index goes out with a wrong checksum, or not at all.
    std::size_t badChecksumRecord = SIZE_MAX;
    std::size_t droppedRecord = SIZE_MAX;
    // Answers nothing at all (switched off), or talks NMEA instead of the binary protocol.
    bool silent = false;
    bool nmea = false;
    // Paces the bytes both ways as a line of this many baud would (8N1: 10 bits a byte);
    // 0 moves them as fast as the pty does.
    int baud = 0;
};

// The records of the simulator's built-in receiver: two track segments, three waypoints with
// symbols, two routes; chosen to show the layouts (padding, signs, a DLE in the data).
ReceiverBehaviour StandardReceiver();
// `count` track points along a line, a new segment every 1000.
std::vector<GarminPacket> GeneratedTrack(std::size_t count);

// A Garmin receiver on the far end of a pseudo-terminal, for tests and benchmarks: it answers
// the product request, serves downloads of tracks (command 6), waypoints (7) and routes (4) and
// takes uploads, keeping the packets it was sent. It runs on a thread of its own from its
// construction until it is destroyed.
class GarminReceiverSimulator {
public:
    explicit GarminReceiverSimulator(ReceiverBehaviour behaviour);
    ~GarminReceiverSimulator();
    GarminReceiverSimulator(const GarminReceiverSimulator&) = delete;
    GarminReceiverSimulator& operator=(const GarminReceiverSimulator&) = delete;

    // The device a program opens to talk to the receiver; empty when no pty could be made.
    const std::string& DevicePath() const { return path_; }
    // The record packets uploaded so far, in order (route headers among route waypoints).
    std::vector<GarminPacket> Uploaded() const;
    // How many transfers ended with the receiver's acknowledgement of their end.
    int CompletedUploads() const { return completedUploads_; }
    // Written as each record arrives, one line a record (see RecordText); null for none.
    void SetUploadLog(std::FILE* log) { uploadLog_ = log; }
    // The bytes the receiver has read and written so far.
    std::uint64_t BytesExchanged() const { return bytesExchanged_; }

private:
    void Serve();
    bool Receive(GarminPacket& packet, int timeoutMs);
    void Send(const GarminPacket& packet, bool breakChecksum = false);
    void SendAck(std::uint8_t id);
    bool WaitForAck(std::uint8_t id);
    void AnswerProductRequest();
    void Download(const std::vector<GarminPacket>& records, std::uint16_t command);
    void Upload(std::uint16_t count);
    void Pace(std::size_t bytes) const;

    ReceiverBehaviour behaviour_;
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
    FrameDecoder decoder_;
    std::vector<std::uint8_t> pending_;
    mutable std::mutex uploadedMutex_;
    std::vector<GarminPacket> uploaded_;
    std::FILE* uploadLog_ = nullptr;
    std::atomic<int> completedUploads_ = 0;
    std::atomic<std::uint64_t> bytesExchanged_ = 0;
    std::atomic<bool> running_ = true;
    std::thread thread_;
};

// A record as the upload log writes it: "T <lat> <lon> <seconds> <new>",
// "W <id> <ident> <lat> <lon> <seconds> <symbol> <comment>", "R <number>"; degrees with 7
// decimals, texts in quotes.
std::string RecordText(const GarminPacket& packet);

} // namespace korvane::testing
