#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace korvane {

// The bytes that frame a packet on the wire.
inline constexpr std::uint8_t kDle = 0x10;
inline constexpr std::uint8_t kEtx = 0x03;

// The packet ids Korvane exchanges with a receiver.
enum GarminPacketId : std::uint8_t {
    kPidAck = 6,
    kPidCommand = 10,
    kPidTransferComplete = 12,
    kPidNak = 21,
    kPidRecords = 27,
    kPidRouteHeader = 29,
    kPidRouteWaypoint = 30,
    kPidTrackPoint = 34,
    kPidWaypoint = 35,
    // Sent by some receivers before their acknowledgement (their list of protocols); skipped.
    kPidProtocolArray = 253,
    kPidProductRequest = 254,
    kPidProductData = 255,
};

// The product request's only data byte.
inline constexpr std::uint8_t kProductRequestData = 0x20;

// One packet as held in memory: its id, and `size` data bytes with multi-byte numbers
// little-endian. The rest of the data is zero.
struct GarminPacket {
    std::uint8_t id = 0;
    std::uint8_t size = 0;
    std::array<std::uint8_t, 255> data{};

    GarminPacket() = default;
    GarminPacket(std::uint8_t packetId, std::initializer_list<std::uint8_t> bytes);
    GarminPacket(std::uint8_t packetId, std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t> Data() const { return {data.data(), size}; }
    // The 16-bit number at data byte `offset`.
    std::uint16_t Word(std::size_t offset) const;

    friend bool operator==(const GarminPacket& a, const GarminPacket& b) {
        return a.id == b.id && a.size == b.size && a.data == b.data;
    }
};

// The acknowledgement of a packet: id 6 with the acknowledged id and 0.
GarminPacket AckPacket(std::uint8_t acknowledgedId);
// A packet of one 16-bit number: a command to the receiver (id 10) or the end of a transfer
// (id 12) with the command's number, a record count (id 27).
GarminPacket WordPacket(std::uint8_t packetId, std::uint16_t value);

// The two's complement of the 8-bit sum of id, size and data.
std::uint8_t PacketChecksum(const GarminPacket& packet);

// The packet on the wire: DLE, id, size, data, checksum, DLE, ETX; every DLE among id, size,
// data and checksum doubled.
std::vector<std::uint8_t> FramePacket(const GarminPacket& packet);

} // namespace korvane
