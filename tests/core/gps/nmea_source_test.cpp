#include <poll.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/gps/network_nmea_source.h"
#include "core/gps/nmea_source_address.h"
#include "core/gps/nmea_source_connection.h"
#include "core/gps/open_nmea_source.h"
#include "core/gps/posix_serial_port.h"
#include "support/local_tcp_server.h"
#include "support/pty_pair.h"
#include "support/scripted_serial_ports.h"

namespace korvane {
namespace {

using Kind = NmeaSourceAddress::Kind;

// The cases fix the address rules. A gpsd address without a port gets 2947, while a tcp address
// must name its port. Ports run from 1 to 65535, so 0 and 65536 fail, and so does a port with a
// letter in it. An IPv6 host must be in brackets and comes back without them. One trailing slash
// is accepted but a path is not. The scheme is matched case-sensitively, and anything else,
// including a device path, yields nullopt.
TEST(NmeaSourceAddress, GpsdAndTcpAddressesInPlaceOfADevice) {
    struct Case {
        const char* path;
        std::optional<NmeaSourceAddress> address;
    };
    const Case cases[] = {
        {"gpsd://127.0.0.1:2947", NmeaSourceAddress{Kind::Gpsd, "127.0.0.1", 2947}},
        {"gpsd://localhost", NmeaSourceAddress{Kind::Gpsd, "localhost", 2947}},
        {"gpsd://gps.local:3000/", NmeaSourceAddress{Kind::Gpsd, "gps.local", 3000}},
        {"tcp://192.168.1.20:10110", NmeaSourceAddress{Kind::Tcp, "192.168.1.20", 10110}},
        {"tcp://[::1]:10110", NmeaSourceAddress{Kind::Tcp, "::1", 10110}},
        {"gpsd://[fe80::1]", NmeaSourceAddress{Kind::Gpsd, "fe80::1", 2947}},
        {"tcp://phone", std::nullopt}, // a plain stream has no port of its own
        {"tcp://phone:", std::nullopt},
        {"gpsd://host:0", std::nullopt},
        {"gpsd://host:65536", std::nullopt},
        {"gpsd://host:29x7", std::nullopt},
        {"gpsd://:2947", std::nullopt},
        {"tcp://::1:10110", std::nullopt},
        {"tcp://[::1:10110", std::nullopt},
        {"tcp://host/path:1", std::nullopt},
        {"/dev/ttyUSB0", std::nullopt},
        {"udp://host:10110", std::nullopt},
        {"GPSD://host:2947", std::nullopt},
    };
    // Streaming the path after a failed expectation names the failing case, since all cases share
    // one loop.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNmeaSourceAddress(c.path), c.address) << c.path;
    }
}

// Collects what a source sends in one burst. It waits up to 1000 ms for the first bytes, then
// keeps reading as long as more arrive within 50 ms of the last read. A Read of 0 (nothing there)
// or -1 (hung up) ends the burst too.
std::string ReadSome(NmeaSource& source) {
    std::array<std::uint8_t, 256> buffer{};
    std::string bytes;
    while (source.WaitReadable(1000)) {
        const std::ptrdiff_t count = source.Read(buffer);
        // With a WaitReadable that reports a hang-up as readable, this stops the loop at once
        // rather than spinning on -1.
        if (count <= 0) {
            break;
        }
        bytes.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(count));
        // The short wait ends the burst when the sender pauses, so a test does not sit through a
        // full second after the last byte.
        if (!source.WaitReadable(50)) {
            break;
        }
    }
    return bytes;
}

// Port 0 would mean the server could not bind, which would make every later step fail confusingly.
TEST(NetworkNmeaSource, ReadsAStreamUntilTheOtherSideHangsUp) {
    testing::LocalTcpServer server;
    ASSERT_NE(server.Port(), 0);
    const auto source = ConnectNmeaSource({Kind::Tcp, "127.0.0.1", server.Port()}, 1000);
    ASSERT_NE(source, nullptr);
    // The connection is made before Accept, so the client side finishes its connect into the
    // listen queue on its own.
    ASSERT_TRUE(server.Accept());
    std::array<std::uint8_t, 16> buffer{};
    // A Read on an empty stream returns 0 at once instead of blocking, which is what lets ReadSome
    // poll with WaitReadable.
    EXPECT_EQ(source->Read(buffer), 0); // nothing yet, and no wait
    server.Send("$GPRMC,1*00\r\n");
    EXPECT_EQ(ReadSome(*source), "$GPRMC,1*00\r\n");
    // The bytes pass as they came; the plot puts the line ends of every source right.
    server.Send("$GPGGA,2*00\n$PGRMZ,3*00\n");
    EXPECT_EQ(ReadSome(*source), "$GPGGA,2*00\n$PGRMZ,3*00\n");
    server.HangUp();
    // A hang-up counts as readable, so a waiting loop wakes up, and the following Read returns -1
    // to tell the end of the stream apart from an empty one.
    EXPECT_TRUE(source->WaitReadable(1000));
    EXPECT_EQ(source->Read(buffer), -1);
}

// A gpsd address differs from a plain tcp one only in the watch request sent right after
// connecting, which switches gpsd to passing raw NMEA sentences.
TEST(NetworkNmeaSource, AsksGpsdForTheRawSentences) {
    testing::LocalTcpServer server;
    const auto source = ConnectNmeaSource({Kind::Gpsd, "127.0.0.1", server.Port()}, 1000);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(server.Accept());
    EXPECT_EQ(server.ReceivedLine(), "?WATCH={\"enable\":true,\"nmea\":true}\n");
}

// The port was valid a moment ago but nobody listens any more, so the connect is refused rather
// than timing out, and the result is nullptr.
TEST(NetworkNmeaSource, ARefusedConnectionOpensNothing) {
    testing::LocalTcpServer server;
    const std::uint16_t port = server.Port();
    server.StopListening();
    EXPECT_EQ(ConnectNmeaSource({Kind::Gpsd, "127.0.0.1", port}, 1000), nullptr);
}

// Waits for the connection to settle, as the interface's event loop does.
bool SettledInTime(const NmeaSourceConnection& connection) {
    // Polls ReadyFd for up to 10 s. Readiness alone is not enough, since Settled must also report
    // the attempt as finished.
    pollfd entry{connection.ReadyFd(), POLLIN, 0};
    return ::poll(&entry, 1, 10000) == 1 && connection.Settled();
}

// The constructor returns before the connection is made; the caller learns of the outcome only
// through ReadyFd.
TEST(NmeaSourceConnection, ConnectsBesideTheCallerAndSaysWhenItHasSettled) {
    testing::LocalTcpServer server;
    NmeaSourceConnection connection({Kind::Gpsd, "127.0.0.1", server.Port()}, 1000);
    ASSERT_TRUE(SettledInTime(connection));
    // TakeSource moves the source out, so ownership passes to the caller here.
    const std::unique_ptr<NmeaSource> source = connection.TakeSource();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(server.Accept());
    EXPECT_EQ(server.ReceivedLine(), "?WATCH={\"enable\":true,\"nmea\":true}\n");
    server.Send("$GPRMC,1*00\r\n");
    EXPECT_EQ(ReadSome(*source), "$GPRMC,1*00\r\n");
    // A second TakeSource yields nullptr, because the connection no longer holds the source it
    // gave away.
    EXPECT_EQ(connection.TakeSource(), nullptr); // taken once
}

// A refused connect also settles, so the event loop is woken; what tells failure apart from
// success is a null TakeSource.
TEST(NmeaSourceConnection, ARefusedConnectionSettlesWithoutASource) {
    testing::LocalTcpServer server;
    const std::uint16_t port = server.Port();
    server.StopListening();
    NmeaSourceConnection connection({Kind::Tcp, "127.0.0.1", port}, 1000);
    ASSERT_TRUE(SettledInTime(connection));
    EXPECT_EQ(connection.TakeSource(), nullptr);
}

// The listener never accepts, so the connection can settle only by failing at its deadline. The
// deadline is 600000 ms, that is ten minutes, so the 200 ms poll must come back empty.
TEST(NmeaSourceConnection, AnUnansweredConnectionStaysUnsettledUntilGivenUp) {
    testing::UnansweringTcpListener listener;
    ASSERT_NE(listener.Port(), 0);
    // Its deadline is far off, and nothing can answer before it.
    auto connection = std::make_unique<NmeaSourceConnection>(
        NmeaSourceAddress{Kind::Tcp, "127.0.0.1", listener.Port()}, 600000);
    pollfd entry{connection->ReadyFd(), POLLIN, 0};
    EXPECT_EQ(::poll(&entry, 1, 200), 0);
    EXPECT_FALSE(connection->Settled());
    // Destroying an unsettled connection must return without waiting for the ten-minute deadline,
    // or this test would hang.
    connection.reset(); // gives up without waiting
}

TEST(OpenNmeaSource, TheChosenPortsDeviceOrNetworkSource) {
    testing::ScriptedSerialPorts ports;
    ports.Available("/dev/ttyUSB0");
    testing::LocalTcpServer server;
    SerialInterface serial;
    serial.portDevices = {"/dev/ttyUSB0", "/dev/ttyS0", "tcp://127.0.0.1:" + std::to_string(server.Port()),
                          "gpsd://"};
    // Reduces each opening to whether it gave a ready source and whether it gave a pending
    // connection; at most one of the two is expected to be set.
    const auto opened = [&](int portIndex) {
        serial.PortIndex = portIndex;
        const NmeaSourceOpening opening = OpenNmeaSource(serial, ports);
        return std::pair(opening.source != nullptr, opening.connection != nullptr);
    };
    EXPECT_EQ(opened(1), std::pair(true, false));
    EXPECT_EQ(opened(2), std::pair(false, false)); // absent
    EXPECT_EQ(opened(3), std::pair(false, true));  // being connected to
    EXPECT_EQ(opened(4), std::pair(false, false)); // no host
    EXPECT_EQ(opened(0), std::pair(false, false));
    // Only the serial devices went through the port opener.
    EXPECT_EQ(ports.opened, (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyS0"}));
}

// A pty stands in for the receiver: its slave path is the device, and bytes sent into the master
// show up as what the receiver sent.
TEST(OpenNmeaSource, ASerialDeviceReadsAsTheReceiverSends) {
    testing::PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    SerialInterface serial;
    serial.portDevices[0] = pty.Path();
    serial.PortIndex = 1;
    // SystemSerialPorts is the real opener, so the exclusive-use check below runs against the
    // actual device lock.
    const auto source = OpenNmeaSource(serial, SystemSerialPorts()).source;
    ASSERT_NE(source, nullptr);
    // The device is ours alone while the source is open.
    EXPECT_EQ(OpenNmeaSource(serial, SystemSerialPorts()).source, nullptr);
    const std::string sentence = "$PGRMZ,125,f,3*1D\r\n";
    pty.Send(std::vector<std::uint8_t>(sentence.begin(), sentence.end()));
    // The sentence arrives with its CR LF unchanged, as a serial device passes its bytes through
    // as they came.
    EXPECT_EQ(ReadSome(*source), sentence);
}

} // namespace
} // namespace korvane
