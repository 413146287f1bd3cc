/*
 * Exercises GarminLink against a ReplaySerialPort that plays a script of hex lines: "->" lines are
 * bytes the link must write and "<-" lines are bytes it reads. A ManualClock lets waits and pauses
 * advance time without sleeping. The tests cover the product check, the status returned for each
 * wrong or missing answer, frame assembly across reads, skipping of protocol arrays, and
 * cancellation. Two tests use a pseudo-terminal with the POSIX port and the system clock, to show
 * that an idle receive costs no processor time and that a hang-up ends it. The last test checks
 * the text that TracingSerialPort writes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include "core/base/system_clock.h"
#include "core/gps/garmin_link.h"
#include "core/gps/posix_serial_port.h"
#include "core/gps/wire_trace.h"
#include "support/manual_clock.h"
#include "support/pty_pair.h"
#include "support/replay_serial_port.h"

namespace korvane {
namespace {

using testing::ManualClock;
using testing::ReplaySerialPort;

// The four frames of a link check in the order CheckLink exchanges them: the request it writes,
// the receiver's acknowledgement, the product data, and the link's acknowledgement of that data.
constexpr const char* kProductRequest = "-> 10 FE 01 20 E1 10 03\n";
constexpr const char* kAckOfProductRequest = "<- 10 06 02 FE 00 FA 10 03\n";
// Product 0x0100, software 0x0200, "GPS 12".
constexpr const char* kProductData = "<- 10 FF 0A 00 01 00 02 47 50 53 20 31 32 87 10 03\n";
constexpr const char* kAckOfProductData = "-> 10 06 02 FF 00 F9 10 03\n";

// Finished() shows that the whole script was consumed in order. The replayed answers take no clock
// time, so the elapsed time is exactly the pause that follows a successful check.
TEST(GarminLink, TheLinkCheckAsksForTheProductAndAcknowledgesItsData) {
    ManualClock clock;
    ReplaySerialPort port(clock, std::string(kProductRequest) + kAckOfProductRequest + kProductData +
                                     kAckOfProductData);
    GarminLink link(port, clock);
    const std::uint64_t start = clock.TickMs();
    EXPECT_EQ(link.CheckLink(), LinkStatus::Ok);
    EXPECT_TRUE(port.Finished());
    // The pause after the check.
    EXPECT_EQ(clock.TickMs() - start, GarminLink::kPauseMs);
}

TEST(GarminLink, TheLinkCheckFailsOnEveryWrongOrMissingAnswer) {
    struct Case {
        const char* what;
        std::string script;
        LinkStatus status;
    };
    // Each script stops where its failure happens, and Finished() being true shows the link writes
    // nothing after a failed step. The wrong-checksum answer differs from kAckOfProductRequest
    // only in FA becoming FB. An acknowledgement of another packet gives Protocol, not Timeout.
    const std::vector<Case> cases = {
        {"a silent receiver", kProductRequest, LinkStatus::Timeout},
        {"an acknowledgement of another packet",
         std::string(kProductRequest) + "<- 10 06 02 0A 00 EE 10 03\n", LinkStatus::Protocol},
        {"no product data after the acknowledgement", std::string(kProductRequest) + kAckOfProductRequest,
         LinkStatus::Timeout},
        {"a wrong checksum", std::string(kProductRequest) + "<- 10 06 02 FE 00 FB 10 03\n",
         LinkStatus::Checksum},
        {"another packet in place of the product data",
         std::string(kProductRequest) + kAckOfProductRequest + "<- 10 06 02 FE 00 FA 10 03\n",
         LinkStatus::Protocol},
    };
    for (const Case& c : cases) {
        ManualClock clock;
        ReplaySerialPort port(clock, c.script);
        GarminLink link(port, clock);
        EXPECT_EQ(link.CheckLink(), c.status) << c.what;
        EXPECT_TRUE(port.Finished()) << c.what;
    }
}

// With an empty script nothing arrives. The elapsed time equals kReceiveTimeoutMs and exactly one
// wait is recorded, so the receive blocks once until its deadline rather than waking repeatedly.
TEST(GarminLink, AReceiveWaitsForItsDeadlineWithoutPolling) {
    ManualClock clock;
    ReplaySerialPort port(clock, "");
    GarminLink link(port, clock);
    GarminPacket packet;
    const std::uint64_t start = clock.TickMs();
    EXPECT_EQ(link.ReceivePacket(packet), LinkStatus::Timeout);
    EXPECT_EQ(clock.TickMs() - start, GarminLink::kReceiveTimeoutMs);
    EXPECT_EQ(port.waits, 1);
}

TEST(GarminLink, AFrameInPiecesIsAssembledAndWhatFollowsItIsKept) {
    ManualClock clock;
    // The first frame comes in over four reads, and the last of those reads also carries the whole
    // next frame. The second ReceivePacket must take that frame from what the link kept back,
    // since the port has nothing more to give.
    ReplaySerialPort port(clock, "<- 10\n<- 06 02\n<- FE 00 FA 10\n<- 03 10 0C 02 06 00 EC 10 03\n");
    GarminLink link(port, clock);
    GarminPacket packet;
    ASSERT_EQ(link.ReceivePacket(packet), LinkStatus::Ok);
    EXPECT_EQ(packet, AckPacket(kPidProductRequest));
    ASSERT_EQ(link.ReceivePacket(packet), LinkStatus::Ok);
    EXPECT_EQ(packet, WordPacket(kPidTransferComplete, 6));
    EXPECT_TRUE(port.Finished());
}

// std::clock counts only this process's processor time. A blocking wait keeps it under a fifth of
// a second while the wall clock passes the full receive timeout.
TEST(GarminLink, ASilentPortCostsNoProcessorTime) {
    testing::PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    PosixSerialPortOpener opener;
    PortOpenResult opened = opener.Open(pty.Path());
    ASSERT_TRUE(opened.port);
    SystemClock clock;
    GarminLink link(*opened.port, clock);
    GarminPacket packet;
    const std::uint64_t start = clock.TickMs();
    const std::clock_t cpuStart = std::clock();
    EXPECT_EQ(link.ReceivePacket(packet), LinkStatus::Timeout);
    EXPECT_GE(clock.TickMs() - start, GarminLink::kReceiveTimeoutMs);
    // A loop that polled the port would spend the whole wait on the processor.
    EXPECT_LT(std::clock() - cpuStart, CLOCKS_PER_SEC / 5);
}

// Closing the master side hangs up the terminal that the port holds open, so the receive reports
// Io instead of running to its timeout.
TEST(GarminLink, AHungUpPortEndsTheReceiveAtOnce) {
    testing::PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    PosixSerialPortOpener opener;
    PortOpenResult opened = opener.Open(pty.Path());
    ASSERT_TRUE(opened.port);
    pty.CloseMaster();
    ManualClock clock;
    GarminLink link(*opened.port, clock);
    GarminPacket packet;
    EXPECT_EQ(link.ReceivePacket(packet), LinkStatus::Io);
}

// A packet 253 from the receiver, as a line of a script.
std::string ProtocolArrayLine() {
    // FramePacket builds the wire bytes of a protocol-array packet, and Hex writes them in the
    // script's spacing, so the line replays as if the receiver had sent it.
    const std::vector<std::uint8_t> frame = FramePacket(GarminPacket(kPidProtocolArray, {'L', 1, 0}));
    return "<- " + ReplaySerialPort::Hex(frame) + "\n";
}

TEST(GarminLink, AnAnswerComesAfterAtMostFourPacketsOf253) {
    constexpr const char* kAckOfCommand = "<- 10 06 02 0A 00 EE 10 03\n";
    // The counts sit at and just past kMostProtocolArrays, plus a flood of 50. Up to that many
    // arrays are passed over before the acknowledgement; one more makes the answer a Protocol
    // failure.
    for (const int arrays :
         {0, 1, GarminLink::kMostProtocolArrays, GarminLink::kMostProtocolArrays + 1, 50}) {
        std::string script;
        for (int i = 0; i < arrays; ++i) {
            script += ProtocolArrayLine();
        }
        ManualClock clock;
        ReplaySerialPort port(clock, script + kAckOfCommand);
        GarminLink link(port, clock);
        GarminPacket answer;
        const LinkStatus status = link.ReceiveAnswer(answer);
        if (arrays <= GarminLink::kMostProtocolArrays) {
            EXPECT_EQ(status, LinkStatus::Ok) << arrays;
            EXPECT_EQ(answer.id, kPidAck) << arrays;
        } else {
            EXPECT_EQ(status, LinkStatus::Protocol) << arrays;
        }
    }
}

TEST(GarminLink, OnceCancelledNothingIsSentAndEveryWaitEndsSoon) {
    ManualClock clock;
    ReplaySerialPort port(clock, "");
    const std::uint64_t start = clock.TickMs();
    const std::uint64_t cancelAt = start + 250;
    GarminLink link(port, clock, [&clock, cancelAt] { return clock.TickMs() >= cancelAt; });
    GarminPacket packet;
    // The receive looks every 100 ms whether the user has cancelled.
    EXPECT_EQ(link.ReceivePacket(packet), LinkStatus::Cancelled);
    // Cancellation is checked at start+100 and start+200, both false, and at start+300, true. So
    // the receive returns at cancelAt + 50.
    EXPECT_EQ(clock.TickMs(), cancelAt + 50);
    // Once cancelled, a send returns Cancelled without any write to the port, and a link check
    // fails the same way.
    EXPECT_EQ(link.SendPacket(AckPacket(kPidTrackPoint)), LinkStatus::Cancelled);
    EXPECT_EQ(port.writes, 0);
    EXPECT_EQ(link.CheckLink(), LinkStatus::Cancelled);

    ManualClock pauseClock;
    const std::uint64_t pauseStart = pauseClock.TickMs();
    // The pause also checks in 100 ms steps. Cancellation that becomes true at 120 ms is first
    // seen at the 200 ms check, where the pause ends.
    PauseUnlessCancelled(pauseClock, GarminLink::kPauseMs,
                         [&] { return pauseClock.TickMs() >= pauseStart + 120; });
    EXPECT_EQ(pauseClock.TickMs(), pauseStart + 200);
}

TEST(WireTrace, WritesEveryByteWithTimeAndDirection) {
    ManualClock clock;
    ReplaySerialPort port(clock, std::string(kProductRequest) + kAckOfProductRequest);
    char* text = nullptr;
    std::size_t length = 0;
    // open_memstream collects the trace in memory. The buffer it allocates is read after fclose
    // and released with std::free.
    std::FILE* out = ::open_memstream(&text, &length);
    ASSERT_NE(out, nullptr);
    {
        TracingSerialPort traced(port, clock, out);
        GarminLink link(traced, clock);
        ASSERT_EQ(link.SendPacket(GarminPacket(kPidProductRequest, {0x20})), LinkStatus::Ok);
        clock.Advance(1234);
        GarminPacket packet;
        ASSERT_EQ(link.ReceivePacket(packet), LinkStatus::Ok);
    }
    std::fclose(out);
    // Each traced frame starts with the clock in seconds to three decimals, then its direction.
    // The send is stamped 0.000 and the receive 1234 ms later is stamped 1.234.
    EXPECT_EQ(std::string(text, length), "0.000 -> 10 FE 01 20 E1 10 03\n1.234 <- 10 06 02 FE 00 FA 10 03\n");
    std::free(text);
}

} // namespace
} // namespace korvane
