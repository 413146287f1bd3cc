/*
 * Checks the serial packet framing and its stream decoder. A frame is DLE 0x10, id, size, data,
 * checksum, then DLE ETX 0x10 0x03, and any 0x10 among id through checksum is doubled. FramePacket
 * builds frames. FrameDecoder.Feed takes arbitrary byte spans, returns how many bytes it consumed
 * plus an event, and keeps its state between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gps/frame_decoder.h"
#include "core/gps/garmin_packet.h"

namespace korvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(GarminPacket, ChecksumAndFrameOfTheKnownPackets) {
    // The checksum is the two's complement of the low byte of id + size + data. Here 10 + 2 + 6 +
    // 0 = 18 = 0x12, and 0x100 − 0x12 = 0xEE.
    const GarminPacket command(kPidCommand, {6, 0});
    EXPECT_EQ(PacketChecksum(command), 0xEE);
    EXPECT_EQ(FramePacket(command), (Bytes{0x10, 0x0A, 0x02, 0x06, 0x00, 0xEE, 0x10, 0x03}));
    EXPECT_EQ(FramePacket(GarminPacket(kPidProductRequest, {0x20})),
              (Bytes{0x10, 0xFE, 0x01, 0x20, 0xE1, 0x10, 0x03}));
    // AckPacket is id 6 carrying the acknowledged id in two bytes, low byte first. WordPacket
    // stores 0x0107 as 07 01, and 0x0C + 2 + 7 + 1 = 0x16 gives 0xEA.
    EXPECT_EQ(FramePacket(AckPacket(kPidRecords)), (Bytes{0x10, 0x06, 0x02, 0x1B, 0x00, 0xDD, 0x10, 0x03}));
    EXPECT_EQ(FramePacket(WordPacket(kPidTransferComplete, 0x0107)),
              (Bytes{0x10, 0x0C, 0x02, 0x07, 0x01, 0xEA, 0x10, 0x03}));
}

TEST(GarminPacket, EveryDleBetweenStartAndEndIsDoubled) {
    // A DLE as data byte, as size (16 data bytes) and as checksum.
    EXPECT_EQ(FramePacket(GarminPacket(kPidAck, {0x10, 0x00})),
              (Bytes{0x10, 0x06, 0x02, 0x10, 0x10, 0x00, 0xE8, 0x10, 0x03}));
    // A 16-byte packet has size 0x10, which is doubled. Its checksum is 0x100 − (1 + 16) = 0xEF.
    Bytes sixteenFrame{0x10, 0x01, 0x10, 0x10};
    sixteenFrame.insert(sixteenFrame.end(), 16, 0x00);
    sixteenFrame.insert(sixteenFrame.end(), {0xEF, 0x10, 0x03});
    EXPECT_EQ(FramePacket(GarminPacket(0x01, Bytes(16, 0x00))), sixteenFrame);
    // Id 0xF0 with no data sums to 0xF0, so the checksum is exactly 0x10 and is doubled too.
    const GarminPacket checksumDle(0xF0, {});
    EXPECT_EQ(PacketChecksum(checksumDle), 0x10);
    EXPECT_EQ(FramePacket(checksumDle), (Bytes{0x10, 0xF0, 0x00, 0x10, 0x10, 0x10, 0x03}));
}

// What a decoder makes of a byte stream: each ended frame as "packet <id> <data…>",
// "checksum" or "invalid".
std::vector<std::string> Decode(const Bytes& stream, std::size_t chunk) {
    // One decoder is used across all chunks, so a frame split over several chunks must still be
    // assembled.
    FrameDecoder decoder;
    std::vector<std::string> events;
    for (std::size_t start = 0; start < stream.size(); start += chunk) {
        std::span<const std::uint8_t> piece(stream.data() + start, std::min(chunk, stream.size() - start));
        while (!piece.empty()) {
            // Feed may stop after an ended frame, so the rest of the piece is fed again until it
            // is used up.
            const FrameDecoder::Result result = decoder.Feed(piece);
            piece = piece.subspan(result.consumed);
            switch (result.event) {
            case FrameDecoder::Event::None:
                // None must mean the whole piece was consumed. Otherwise the loop would pass the
                // same bytes without progress.
                EXPECT_TRUE(piece.empty());
                break;
            case FrameDecoder::Event::Packet: {
                // Packet() is read right after the event, before the next Feed can replace it.
                std::string text = "packet " + std::to_string(decoder.Packet().id);
                for (const std::uint8_t byte : decoder.Packet().Data()) {
                    text += ' ';
                    text += std::to_string(byte);
                }
                events.push_back(text);
                break;
            }
            case FrameDecoder::Event::BadChecksum:
                events.emplace_back("checksum");
                break;
            case FrameDecoder::Event::Invalid:
                events.emplace_back("invalid");
                break;
            }
        }
    }
    return events;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(FrameDecoder, FindsThePacketsOfAnyStreamInAnyChunks) {
    const Bytes ack = FramePacket(AckPacket(kPidProductRequest));
    const Bytes command = FramePacket(GarminPacket(kPidCommand, {6, 0}));
    // 255 data bytes, all 0x10, so every one arrives doubled.
    const Bytes longest = FramePacket(GarminPacket(0x22, Bytes(255, 0x10)));
    std::string longestText = "packet 34";
    for (int i = 0; i < 255; ++i) {
        longestText += " 16";
    }
    Bytes badChecksum = command;
    // Index 5 is the checksum byte of the command frame: 10 0A 02 06 00 EE.
    badChecksum[5] = 0xEF;
    // The size 0xFF is followed by 300 data bytes, more than any packet can hold.
    Bytes tooLong = {0x10, 0x22, 0xFF};
    tooLong.insert(tooLong.end(), 300, 0x41);
    tooLong.insert(tooLong.end(), {0x10, 0x03});

    struct Case {
        const char* what;
        Bytes stream;
        std::vector<std::string> events;
    };
    // Each stream ends with a good frame, which shows the decoder recovers after the bad one. A
    // DLE followed by neither DLE nor ETX ends the frame as invalid and is kept as the start of
    // the next frame. A complete but unterminated frame raises no event.
    const std::vector<Case> cases = {
        {"a plain frame", command, {"packet 10 6 0"}},
        {"a stuffed DLE stands for one",
         {0x10, 0x06, 0x02, 0x10, 0x10, 0x00, 0xE8, 0x10, 0x03},
         {"packet 6 16 0"}},
        {"two stuffed DLEs stand for two",
         {0x10, 0x23, 0x02, 0x10, 0x10, 0x10, 0x10, 0xBB, 0x10, 0x03},
         {"packet 35 16 16"}},
        {"the longest packet, all DLEs", longest, {longestText}},
        {"NMEA text before the frame is skipped",
         Join({{'$', 'G', 'P', 'R', 'M', 'C', ',', '\r', '\n'}, ack}),
         {"packet 6 254 0"}},
        {"DLEs before the id are dropped", Join({{0x10, 0x10}, command}), {"packet 10 6 0"}},
        {"the end of a frame whose start was missed", Join({{0x41, 0x10, 0x03}, ack}), {"packet 6 254 0"}},
        {"two frames in one read", Join({ack, command}), {"packet 6 254 0", "packet 10 6 0"}},
        {"a wrong checksum", Join({badChecksum, ack}), {"checksum", "packet 6 254 0"}},
        {"a frame beyond the longest packet", Join({tooLong, ack}), {"invalid", "packet 6 254 0"}},
        {"a frame that ends before its size",
         Join({{0x10, 0x06, 0x02, 0xFE, 0x10, 0x03}, ack}),
         {"invalid", "packet 6 254 0"}},
        {"a lone DLE breaks the frame and starts the next",
         Join({{0x10, 0x06, 0x02, 0xFE}, ack}),
         {"invalid", "packet 6 254 0"}},
        {"a frame without end takes nothing more than its size", {0x10, 0x06, 0x02, 0xFE, 0x00, 0xFA}, {}},
    };
    for (const Case& c : cases) {
        // Every stream must give the same events whether fed one byte at a time, in odd sizes, or
        // all at once.
        for (const std::size_t chunk :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, c.stream.size()}) {
            EXPECT_EQ(Decode(c.stream, chunk), c.events) << c.what << ", chunks of " << chunk;
        }
    }
}

} // namespace
} // namespace korvane
