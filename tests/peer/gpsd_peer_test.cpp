// Korvane follows a real gpsd: gpsfake plays a recorded receiver log to a private gpsd on a
// loopback port, and the real-time plot reads the sentences gpsd forwards through
// gpsd://127.0.0.1:PORT. The log's lines end in LF alone, and gpsd forwards them so. The marker
// and the recorded track are the log's fixes, and when gpsd goes away the values turn white as
// with a receiver that sends nothing. No system gpsd is touched.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/command_numbers.h"
#include "program_run.h"
#include "support/realtime_fixture.h"

extern char** environ;

namespace korvane {
namespace {

using Steady = std::chrono::steady_clock;

// The fixes of the GPRMC sentences in garmin38.log, worked out by hand: 3348.452 N is
// 33 + 48.452 / 60 degrees, 11821.143 W is -(118 + 21.143 / 60).
const std::vector<MapPosition> kLogFixes = {
    {-118.352383333333, 33.807533333333}, // 142216
    {-118.3524, 33.807516666667},         // 142218
    {-118.352366666667, 33.807516666667}, // 142220
    {-118.352383333333, 33.807516666667}, // 142222 and 142224
};

bool IsLogFix(double lon, double lat) {
    for (const MapPosition& fix : kLogFixes) {
        if (std::abs(fix.lon - lon) < 1e-7 && std::abs(fix.lat - lat) < 1e-7) {
            return true;
        }
    }
    return false;
}

// A loopback port nobody listens on right now.
std::uint16_t FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    std::uint16_t port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

// Whether something accepts connections at the loopback port, asked without a command, so
// that gpsd opens no device for it.
bool Accepts(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// gpsfake in a process group of its own, with the gpsd it starts, playing the log over and over
// until it is stopped; both end with it.
class Gpsfake {
public:
    Gpsfake(const std::string& log, std::uint16_t port) {
        const std::vector<std::string> command = {"gpsfake", "-q", "-c", "0.02", "-P", std::to_string(port),
                                                  log};
        std::vector<char*> arguments;
        for (const std::string& argument : command) {
            arguments.push_back(const_cast<char*>(argument.c_str()));
        }
        arguments.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (::posix_spawnp(&pid_, "gpsfake", &files, &attributes, arguments.data(), environ) != 0) {
            pid_ = 0;
        }
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    }
    ~Gpsfake() { Stop(); }
    Gpsfake(const Gpsfake&) = delete;
    Gpsfake& operator=(const Gpsfake&) = delete;

    void Stop() {
        if (pid_ > 0) {
            ::kill(-pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = 0;
        }
    }

    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = 0;
};

// Around the receiver of garmin38.log at 0.00001 degrees (about a metre) a pixel.
ViewState ViewAroundTheLog() {
    ViewState view;
    view.ScaleState = kMapScaled;
    view.MapBox = {-118.36, -118.34, 33.815, 33.800};
    view.BaseDegX = view.DegX = 0.00001;
    view.BaseDegY = view.DegY = -0.00001;
    view.BaseWidth = view.ViewWidth = 2000;
    view.BaseHeight = view.ViewHeight = 1500;
    view.ScaleAtZoom1 = 5000;
    return view;
}

class GpsdPeer : public testing::RealtimeFixture {
protected:
    void SetUp() override { testing::RequirePeerProgram("gpsfake", "gpsd-clients, with gpsd"); }
};

TEST_F(GpsdPeer, TheMarkerAndTheRecordedTrackFollowAReplayedLog) {
    const std::uint16_t port = FreeLoopbackPort();
    ASSERT_NE(port, 0);
    Gpsfake gpsfake(std::string(KORVANE_TEST_DATA_DIR) + "/nmea/garmin38.log", port);
    ASSERT_TRUE(gpsfake.Started());
    const Steady::time_point start = Steady::now();
    while (!Accepts(port) && Steady::now() - start < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(Accepts(port)) << "gpsd did not come up on port " << port;

    Haupt& haupt =
        StartedOnMap(ViewAroundTheLog(), "RECORDTIME=0\n", "gpsd://127.0.0.1:" + std::to_string(port));
    haupt.Realtime().Recording().RecordOn = true;
    haupt.ExecuteCommand(kCmdAutopilot);
    ASSERT_TRUE(haupt.State().RealTimeRunning);
    SettleConnection();
    NmeaSource* source = window_.input;
    ASSERT_NE(source, nullptr);

    // The application's part: bytes as they come, a tick every three seconds, the wake-ups the
    // plot asks for. The plot's clock follows the bytes, not the wall: each line gpsd forwards
    // arrives at the moment its last byte would at 4 800 baud, so what a cycle reads depends
    // only on the stream. Once a few fixes are recorded gpsd is stopped, and two ticks follow.
    constexpr double kMsPerByte = 1000.0 / 480.0;
    constexpr int kPointsWanted = 4;
    std::uint64_t nextTick = fakeClock_.tick + RealtimePlot::kTimerIntervalMs;
    const auto clockTo = [&](std::uint64_t when) {
        while (nextTick <= when) {
            Wait(nextTick - fakeClock_.tick);
            Plot().TimerTick();
            nextTick += RealtimePlot::kTimerIntervalMs;
        }
        Wait(when - fakeClock_.tick);
    };
    std::string line;
    double lineEndMs = static_cast<double>(fakeClock_.tick);
    bool ended = false;
    const Steady::time_point replay = Steady::now();
    while (!ended && Steady::now() - replay < std::chrono::seconds(60)) {
        if (haupt.Model().PointList().Count() >= kPointsWanted) {
            gpsfake.Stop();
        }
        if (!source->WaitReadable(100)) {
            continue;
        }
        std::uint8_t buffer[1024];
        const std::ptrdiff_t count = source->Read(buffer);
        ended = count < 0;
        for (std::ptrdiff_t index = 0; index < count; ++index) {
            line.push_back(static_cast<char>(buffer[index]));
            lineEndMs += kMsPerByte;
            if (buffer[index] == '\n') {
                clockTo(static_cast<std::uint64_t>(lineEndMs));
                Plot().BytesArrived(line, fakeClock_.tick);
                line.clear();
            }
        }
    }
    ASSERT_TRUE(ended) << "gpsd still sends after a minute";
    ASSERT_GE(haupt.Model().PointList().Count(), kPointsWanted);
    clockTo(nextTick + RealtimePlot::kTimerIntervalMs);
    Wait(NmeaReadCycle::kSyncWindowMs + NmeaReadCycle::kReadWindowMs);

    // Every recorded point is a fix of the log, the first opens the segment.
    const std::vector<std::uint16_t> tags = RecordedTags();
    EXPECT_EQ(tags.front(), 1);
    for (std::size_t index = 1; index < tags.size(); ++index) {
        EXPECT_EQ(tags[index], 0) << index;
    }
    const TGpsPoint* last = nullptr;
    for (const TGpsPoint& point : haupt.Model().PointList()) {
        EXPECT_TRUE(IsLogFix(point.Lon, point.Lat)) << point.Lon << " " << point.Lat;
        last = &point;
    }
    // The marker stands at the last fix, where the last point was recorded.
    ASSERT_TRUE(haupt.Realtime().Marker().Shown());
    EXPECT_NEAR(haupt.Realtime().Marker().Fix().lon, last->Lon, 1e-7);
    EXPECT_NEAR(haupt.Realtime().Marker().Fix().lat, last->Lat, 1e-7);
    // gpsd has gone: the last tick had nothing, its values are white.
    EXPECT_EQ(haupt.Realtime().Live().LiveFlags, 0);
    EXPECT_FALSE(window_.realtimeValues.track.black);
    EXPECT_FALSE(window_.realtimeValues.altitude.black);
    haupt.ExecuteCommand(kCmdAutopilot);
}

} // namespace
} // namespace korvane
