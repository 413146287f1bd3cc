/*
 * Builds packets in memory, computes their checksum and turns them into wire frames. Every DLE
 * among id, size, data and checksum is doubled, so DLE ETX only ever marks the end of a frame.
 */
#include "core/gps/garmin_packet.h"

#include <algorithm>

namespace korvane {

namespace {

void AppendStuffed(std::vector<std::uint8_t>& frame, std::uint8_t byte) {
    frame.push_back(byte);
    if (byte == kDle) {
        frame.push_back(byte);
    }
}

} // namespace

GarminPacket::GarminPacket(std::uint8_t packetId, std::initializer_list<std::uint8_t> bytes)
    : GarminPacket(packetId, std::span<const std::uint8_t>(bytes.begin(), bytes.size())) {}

GarminPacket::GarminPacket(std::uint8_t packetId, std::span<const std::uint8_t> bytes) : id(packetId) {
    // Longer input is cut to 255 bytes, and the unused rest of data keeps its zero initialiser.
    size = static_cast<std::uint8_t>(std::min(bytes.size(), data.size()));
    std::copy_n(bytes.begin(), size, data.begin());
}

std::uint16_t GarminPacket::Word(std::size_t offset) const {
    return static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
}

GarminPacket AckPacket(std::uint8_t acknowledgedId) {
    return GarminPacket(kPidAck, {acknowledgedId, 0});
}

GarminPacket WordPacket(std::uint8_t packetId, std::uint16_t value) {
    return GarminPacket(packetId,
                        {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)});
}

std::uint8_t PacketChecksum(const GarminPacket& packet) {
    unsigned sum = packet.id + packet.size;
    for (const std::uint8_t byte : packet.Data()) {
        sum += byte;
    }
    // Example: a product request with id 254, size 1 and data 32 sums to 287; 287 % 256 = 31, so
    // the checksum is 225 and all four bytes add to 512. A sum of 0 mod 256 gives 256, which is
    // stored as 0.
    return static_cast<std::uint8_t>(256 - sum % 256);
}

std::vector<std::uint8_t> FramePacket(const GarminPacket& packet) {
    std::vector<std::uint8_t> frame;
    // Worst case: each of the size + 3 stuffed bytes is doubled, plus DLE, DLE and ETX.
    frame.reserve(2 * (packet.size + 3) + 3);
    frame.push_back(kDle);
    AppendStuffed(frame, packet.id);
    AppendStuffed(frame, packet.size);
    for (const std::uint8_t byte : packet.Data()) {
        AppendStuffed(frame, byte);
    }
    AppendStuffed(frame, PacketChecksum(packet));
    frame.push_back(kDle);
    frame.push_back(kEtx);
    return frame;
}

} // namespace korvane
