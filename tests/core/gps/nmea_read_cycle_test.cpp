#include "core/gps/nmea_read_cycle.h"

#include <string>

#include <gtest/gtest.h>

#include "support/nmea_text.h"

namespace korvane {
namespace {

using testing::NmeaLine;

const std::string kRmc = NmeaLine("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
const std::string kGga = NmeaLine("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
const std::string kRme = NmeaLine("PGRME,15.0,M,45.0,M,25.0,M");
const std::string kRmm = NmeaLine("PGRMM,WGS 84");
const std::string kRmb = NmeaLine("GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V");
const std::string kGsa = NmeaLine("GPGSA,A,3,03,,11,14,,,25,31,,,,,3.3,1.8,2.8");
const std::string kRmz = NmeaLine("PGRMZ,1500,f,3");

class ReadCycle : public ::testing::Test {
protected:
    // One cycle at `start` over bytes that waited for it; true when it ended at once.
    bool CycleOver(const std::string& waiting, std::uint64_t start) {
        cycle_.Feed(waiting, start - 1);
        return cycle_.Begin(start);
    }

    LiveNmea live_;
    NmeaReadCycle cycle_{live_};
};

TEST_F(ReadCycle, WaitingBytesAreReadAtOnceUpToFiveSentences) {
    // The part before the first CR is skipped: here the tail of a sentence begun earlier.
    const std::string bytes = "814,N,01131.000,E*7F\r\n" + kRmc + kGsa + kGga + kRme + kRmm + kRmb + kRmz;
    EXPECT_TRUE(CycleOver(bytes, 1000));
    EXPECT_FALSE(cycle_.Running());
    EXPECT_EQ(cycle_.Handled(), 5);
    // GPGSA is not counted; GPRMB made the fifth, PGRMZ came too late.
    EXPECT_EQ(live_.LiveFlags, 0x000F | 0x0070 | kLiveErrorEstimate | kLiveMapDatum | kLiveRouteOrigin);
    EXPECT_DOUBLE_EQ(live_.LiveAlt, 545.4);
    // Whatever was left is gone: the next cycle starts from an empty queue.
    EXPECT_FALSE(cycle_.Begin(4000));
    EXPECT_TRUE(cycle_.Running());
}

TEST_F(ReadCycle, EveryHandledSentenceCountsEvenWithoutValues) {
    // An inactive GPRMB delivers no flag, so each one is handled and counted again.
    const std::string inactive = NmeaLine("GPRMB,A,,,,,,,,,,,,V");
    std::string bytes = "\r";
    for (int i = 0; i < NmeaReadCycle::kSentenceLimit; ++i) {
        bytes += inactive;
    }
    EXPECT_TRUE(CycleOver(bytes + kRme, 10));
    EXPECT_EQ(cycle_.Handled(), 5);
    EXPECT_EQ(live_.LiveFlags, 0); // the PGRME after the fifth was not read
}

TEST_F(ReadCycle, ARunningCycleReadsBytesAsTheyArriveWithinItsWindows) {
    ASSERT_FALSE(cycle_.Begin(1000));
    EXPECT_EQ(cycle_.Deadline(), 1864u);
    EXPECT_FALSE(cycle_.Feed(kRmc.substr(10), 1100)); // skipped up to its CR
    EXPECT_EQ(cycle_.Deadline(), 1532u);              // 432 ms from the CR
    EXPECT_FALSE(cycle_.Feed(kGga.substr(0, 20), 1200));
    EXPECT_FALSE(cycle_.Feed(kGga.substr(20), 1300)); // a sentence split over two reads
    EXPECT_FALSE(cycle_.Advance(1531));
    EXPECT_TRUE(cycle_.Advance(1532));
    EXPECT_EQ(live_.LiveFlags, 0x0070);
    EXPECT_EQ(cycle_.Handled(), 1);
}

TEST_F(ReadCycle, BytesAfterTheReadWindowWaitForTheNextCycle) {
    ASSERT_FALSE(cycle_.Begin(0));
    EXPECT_FALSE(cycle_.Feed("\r\n", 100));
    // The window closed at 532 before these came: this call ends the cycle without them.
    EXPECT_TRUE(cycle_.Feed(kRmc, 600));
    EXPECT_EQ(live_.LiveFlags, 0);
    EXPECT_FALSE(cycle_.Running());
    EXPECT_FALSE(CycleOver("", 3000));
    EXPECT_FALSE(cycle_.Feed("\r" + kRmc, 3001));
    EXPECT_TRUE(cycle_.Advance(3433));
    EXPECT_EQ(live_.LiveFlags, 0x000F);
}

TEST_F(ReadCycle, WithoutACrTheReadWindowFollowsTheSynchronisingWindow) {
    ASSERT_FALSE(cycle_.Begin(0));
    // No CR within 864 ms: reading starts then, at the line begun by these bytes.
    EXPECT_FALSE(cycle_.Feed(kRmc.substr(0, kRmc.size() - 2), 900));
    EXPECT_EQ(cycle_.Deadline(), 864u + 432u);
    EXPECT_FALSE(cycle_.Feed("\r\n", 1000));
    EXPECT_TRUE(cycle_.Advance(5000));
    EXPECT_EQ(live_.LiveFlags, 0x000F);
}

TEST_F(ReadCycle, SilenceEndsTheCycleAfterBothWindows) {
    ASSERT_FALSE(cycle_.Begin(0));
    EXPECT_FALSE(cycle_.Advance(863));
    EXPECT_FALSE(cycle_.Advance(1295));
    EXPECT_TRUE(cycle_.Advance(1296));
    EXPECT_EQ(live_.LiveFlags, 0);
    EXPECT_FALSE(cycle_.Deadline().has_value());
    EXPECT_FALSE(cycle_.Advance(9999));
}

TEST_F(ReadCycle, BadSentencesAreIgnoredAndNotCounted) {
    std::string rmcLowerCase = kRmc;
    rmcLowerCase.replace(rmcLowerCase.size() - 4, 2, "6a");
    std::string overlong = "\r$GPRMC," + std::string(260, '1') + kRmc.substr(7);
    const std::string bytes = "\r" + rmcLowerCase + overlong + "$GPRMC,1,A,4807.038,N*00\r\n" + kRme;
    EXPECT_FALSE(CycleOver(bytes, 50));
    EXPECT_TRUE(cycle_.Advance(2000));
    EXPECT_EQ(live_.LiveFlags, kLiveErrorEstimate);
    EXPECT_EQ(cycle_.Handled(), 1);
}

TEST_F(ReadCycle, TheLastGgaStaysValidForThreeCyclesWithoutOne) {
    std::uint64_t now = 0;
    const auto cycle = [&](const std::string& bytes) {
        now += 3000;
        cycle_.Feed("\r" + bytes, now - 1);
        cycle_.Begin(now);
        cycle_.Advance(now + 2000);
        return live_.LiveFlags;
    };
    EXPECT_EQ(cycle(kGga + kRmc), 0x007F);
    EXPECT_EQ(cycle(kRmc), 0x007F);
    EXPECT_EQ(cycle(kRmc), 0x007F);
    EXPECT_EQ(cycle(kRmc), 0x007F);
    EXPECT_EQ(cycle(kRmc), 0x000F); // the fifth cycle: the altitude label turns white
    EXPECT_EQ(live_.GgaHold, 3);
    // A cycle that handles nothing carries nothing forward either.
    EXPECT_EQ(cycle(kGga), 0x0070);
    EXPECT_EQ(cycle(kGsa), 0x0000);
    EXPECT_EQ(live_.GgaHold, 0);
    EXPECT_EQ(cycle(kRmz), 0x0070); // PGRMZ counts; the GPGGA flags return
}

TEST_F(ReadCycle, TheQueueHoldsAtMost3000BytesBetweenCycles) {
    std::string flood;
    while (flood.size() < NmeaReadCycle::kQueueCapacity) {
        flood += kGsa;
    }
    flood.resize(NmeaReadCycle::kQueueCapacity - 1);
    cycle_.Feed(flood, 10);
    cycle_.Feed("\r" + kRmc, 20); // only the CR still fits
    EXPECT_FALSE(cycle_.Begin(100));
    EXPECT_TRUE(cycle_.Advance(100 + 1296));
    EXPECT_EQ(live_.LiveFlags, 0);
}

// A GPRMC just beyond the queue's 3000 bytes: lost when everything waited for the cycle or came
// in one piece while it ran, read when it came after the queue had been read.
TEST(ReadCycleQueue, TheQueueKeepsWhatFitsHoweverTheBytesArrived) {
    std::string flood = "\r";
    while (flood.size() + kGsa.size() <= NmeaReadCycle::kQueueCapacity) {
        flood += kGsa; // read, but not counted
    }
    while (flood.size() < NmeaReadCycle::kQueueCapacity) {
        flood += "\r\n";
    }
    flood.resize(NmeaReadCycle::kQueueCapacity);
    const std::string bytes = flood + kRmc;
    struct Case {
        const char* what;
        bool waiting;        // fed before the cycle begins, else while it runs
        std::size_t pieces;  // the size of each arrival
        std::uint16_t flags; // what the cycle then delivers
    };
    const Case cases[] = {
        {"waiting, in one piece", true, bytes.size(), 0},
        {"waiting, in pieces", true, 100, 0},
        {"while it runs, in one piece", false, bytes.size(), 0},
        {"while it runs, in pieces", false, 100, 0x000F},
    };
    for (const Case& c : cases) {
        LiveNmea live;
        NmeaReadCycle cycle(live);
        if (!c.waiting) {
            cycle.Begin(10);
        }
        for (std::size_t at = 0; at < bytes.size(); at += c.pieces) {
            cycle.Feed(std::string_view(bytes).substr(at, c.pieces), 10);
        }
        if (c.waiting) {
            cycle.Begin(10);
        }
        EXPECT_TRUE(cycle.Advance(10 + NmeaReadCycle::kSyncWindowMs + NmeaReadCycle::kReadWindowMs))
            << c.what;
        EXPECT_EQ(live.LiveFlags, c.flags) << c.what;
    }
}

TEST_F(ReadCycle, ResetForgetsTheCycleAndTheWaitingBytes) {
    cycle_.Feed("\r" + kRmc, 10);
    cycle_.Reset();
    EXPECT_FALSE(cycle_.Begin(20));
    EXPECT_TRUE(cycle_.Advance(2000));
    EXPECT_EQ(live_.LiveFlags, 0);
}

} // namespace
} // namespace korvane
