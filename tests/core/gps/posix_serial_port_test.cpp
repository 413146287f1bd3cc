/*
 * Tests the POSIX serial port against a pseudo-terminal. In the fixture, a PtyPair plays the
 * remote device through its master side, while PosixSerialPortOpener opens the slave path as a
 * real program would. A port must be opened before it can be written, read, waited on, configured
 * or flushed. A failed open explains itself with a PortOpenFailure, an errno value, and a text
 * built from both by PortOpenFailureText. The tests cover raw byte transfer, non-blocking reads,
 * settings, exclusive locking, discarding input, hang-up and the refusal reasons.
 */
#include <gtest/gtest.h>

#include <sys/file.h>
#include <termios.h>

#include <array>
#include <cerrno>
#include <vector>

#include "core/gps/posix_serial_port.h"
#include "support/pty_pair.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::PtyPair;

// Reads until nothing more arrives within 200 ms, or until Read reports nothing (0) or a hang-up
// (-1). A test that expects every byte must therefore have them sent before calling it.
std::vector<std::uint8_t> ReadAll(SerialPort& port) {
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 64> buffer{};
    while (port.WaitReadable(200)) {
        const std::ptrdiff_t count = port.Read(buffer);
        if (count <= 0) {
            break;
        }
        // Read returned a count of at most 64 here, so only that many bytes of the buffer are
        // taken.
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + count);
    }
    return bytes;
}

class PosixSerialPortTest : public ::testing::Test {
protected:
    // Every test needs the pty, so a failure to create one stops the test before the port is
    // touched.
    void SetUp() override { ASSERT_TRUE(pty_.Ok()); }
    PtyPair pty_;
    PosixSerialPortOpener opener_;
};

// The 256 values 0 to 255 cover every byte, so any translation or swallowing done by the terminal
// driver would show up as a mismatch.
TEST_F(PosixSerialPortTest, EveryByteValuePassesBothWaysUnchanged) {
    PortOpenResult opened = opener_.Open(pty_.Path());
    ASSERT_TRUE(opened.port) << PortOpenFailureText(opened.failure, opened.error);
    std::vector<std::uint8_t> all(256);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<std::uint8_t>(i);
    }
    // Flow control characters, CR and LF, DLE ETX and the line-editing characters among them.
    ASSERT_TRUE(opened.port->Write(all));
    // Received reads the master side, which shows what the port put on the line.
    EXPECT_EQ(pty_.Received(), all);
    pty_.Send(all);
    EXPECT_EQ(ReadAll(*opened.port), all);
}

TEST_F(PosixSerialPortTest, ReadsDoNotWaitAndWaitsEndAtTheirTime) {
    PortOpenResult opened = opener_.Open(pty_.Path());
    ASSERT_TRUE(opened.port);
    std::array<std::uint8_t, 4> buffer{};
    // A read with nothing queued returns 0 and does not wait, and WaitReadable gives up once its
    // 20 ms are over.
    EXPECT_EQ(opened.port->Read(buffer), 0);
    EXPECT_FALSE(opened.port->WaitReadable(20));
    // The two bytes are DLE and ETX, the pair that the comment in the test of every byte value
    // names as passing unchanged.
    pty_.Send({0x10, 0x03});
    EXPECT_TRUE(opened.port->WaitReadable(1000));
    EXPECT_EQ(opened.port->Read(buffer), 2);
    // ClearErrors returning 0 means no error condition was pending after a normal exchange.
    EXPECT_EQ(opened.port->ClearErrors(), 0);
}

TEST_F(PosixSerialPortTest, SettingsAreAppliedAndReadBack) {
    PortOpenResult opened = opener_.Open(pty_.Path());
    ASSERT_TRUE(opened.port);
    // A pty keeps 8 data bits and no parity whatever it is told; speed and stop bits it keeps.
    const SerialSettings wanted{4800, 8, SerialParity::None, 2};
    ASSERT_TRUE(opened.port->ApplySettings(wanted));
    EXPECT_EQ(opened.port->ReadSettings(), wanted);
    termios attributes{};
    ASSERT_EQ(::tcgetattr(pty_.Slave(), &attributes), 0);
    // Checking the slave's own attributes shows that the settings really reached the terminal
    // driver and are not only remembered by the port object.
    EXPECT_EQ(::cfgetospeed(&attributes), static_cast<speed_t>(B4800));
    EXPECT_NE(attributes.c_cflag & CSTOPB, 0u);
    // Raw: no echo, no line editing, no software flow control, no byte changed on the way in.
    EXPECT_EQ(attributes.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    EXPECT_EQ(attributes.c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP), 0u);
    EXPECT_EQ(attributes.c_oflag & OPOST, 0u);
    // The call fails for 12345 baud, which is not one of the standard speed constants.
    EXPECT_FALSE(opened.port->ApplySettings({12345, 8, SerialParity::None, 1}));
}

// A second open while the first port is alive is refused as Busy. Once the first is released, the
// device opens again, so the hold ends with the port object.
TEST_F(PosixSerialPortTest, ADeviceIsHeldByOneProgramAtATime) {
    PortOpenResult first = opener_.Open(pty_.Path());
    ASSERT_TRUE(first.port);
    const PortOpenResult second = opener_.Open(pty_.Path());
    EXPECT_FALSE(second.port);
    EXPECT_EQ(second.failure, PortOpenFailure::Busy);
    first.port.reset();
    EXPECT_TRUE(opener_.Open(pty_.Path()).port);

    // Another program that locks the device, as gpsd and terminal programs do.
    const int other = ::open(pty_.Path().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    // An exclusive flock taken by another open file on the same device is enough to make the
    // opener report Busy.
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const PortOpenResult locked = opener_.Open(pty_.Path());
    EXPECT_EQ(locked.failure, PortOpenFailure::Busy);
    EXPECT_EQ(PortOpenFailureText(locked.failure, locked.error),
              "belegt (ein anderes Programm verwendet das Gerät)");
    ::close(other);
}

TEST_F(PosixSerialPortTest, DiscardDropsWhatWaitsInTheInputQueue) {
    PortOpenResult opened = opener_.Open(pty_.Path());
    ASSERT_TRUE(opened.port);
    pty_.Send({1, 2, 3});
    // Waiting first makes sure bytes 1, 2 and 3 are really queued before the discard, so the test
    // shows the discard dropped them rather than that they had not yet arrived.
    ASSERT_TRUE(opened.port->WaitReadable(1000));
    opened.port->Discard(SerialQueue::Input);
    pty_.Send({4});
    // Only byte 4, sent after the discard, is read, so the input queue was emptied rather than
    // left to fill up.
    EXPECT_EQ(ReadAll(*opened.port), std::vector<std::uint8_t>{4});
}

TEST_F(PosixSerialPortTest, AHungUpDeviceFailsItsReadsAtOnce) {
    PortOpenResult opened = opener_.Open(pty_.Path());
    ASSERT_TRUE(opened.port);
    // Closing the master hangs up the slave side on which the port sits.
    pty_.CloseMaster();
    // A hang-up wakes the wait as readable, and the read that follows fails with -1 at once
    // instead of blocking.
    EXPECT_TRUE(opened.port->WaitReadable(1000));
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_EQ(opened.port->Read(buffer), -1);
    // The first ClearErrors reports the error left by the hang-up and clears it, so the second
    // call returns 0.
    EXPECT_NE(opened.port->ClearErrors(), 0);
    EXPECT_EQ(opened.port->ClearErrors(), 0);
}

// A path that does not exist is reported as Absent. Anything that opens but is no serial device is
// reported as NotSerial: a regular file, /dev/null, a network address and the empty string.
TEST(PosixSerialPortOpen, WhatIsNoSerialDeviceIsRefusedWithItsReason) {
    testing::TempDir dir;
    testing::WriteFileBytes(dir / "file", "text");
    PosixSerialPortOpener opener;
    struct Case {
        std::string path;
        PortOpenFailure failure;
        std::string text;
    };
    // The gpsd address and the empty path show that the opener treats any string as a file path
    // and never parses network schemes.
    const std::vector<Case> cases = {
        {(dir / "missing").string(), PortOpenFailure::Absent, "nicht vorhanden"},
        {(dir / "file").string(), PortOpenFailure::NotSerial, "keine serielle Schnittstelle"},
        {"/dev/null", PortOpenFailure::NotSerial, "keine serielle Schnittstelle"},
        {"gpsd://localhost:2947", PortOpenFailure::NotSerial, "keine serielle Schnittstelle"},
        {"", PortOpenFailure::NotSerial, "keine serielle Schnittstelle"},
    };
    for (const Case& c : cases) {
        const PortOpenResult opened = opener.Open(c.path);
        EXPECT_FALSE(opened.port) << c.path;
        EXPECT_EQ(opened.failure, c.failure) << c.path;
        EXPECT_EQ(PortOpenFailureText(opened.failure, opened.error), c.text) << c.path;
    }
}

// The text of a reason carries any extra detail in parentheses. Other appends the system's own
// text for the errno, which is why EMFILE shows up in it. None, with an errno of 0, reads as
// available.
TEST(PortOpenFailureText, NamesEveryReasonInGerman) {
    EXPECT_EQ(PortOpenFailureText(PortOpenFailure::NotPermitted, EACCES),
              "keine Berechtigung (der Benutzer gehört nicht zur Gruppe \"dialout\")");
    EXPECT_EQ(PortOpenFailureText(PortOpenFailure::Other, EMFILE),
              "nicht verfügbar (Zu viele offene Dateien)");
    EXPECT_EQ(PortOpenFailureText(PortOpenFailure::None, 0), "verfügbar");
}

} // namespace
} // namespace korvane
