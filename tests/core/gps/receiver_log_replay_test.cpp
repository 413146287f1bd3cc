// Real receiver logs played through a pty pair into the real input path: the serial device
// opened for NMEA input, its bytes read as they come, the read cycle at each tick. The values
// and flags after chosen ticks are those worked out from the sentences by hand; each chunk
// starts with a sentence that the cycle's synchronisation skips, as the tail of a sentence does
// in a running stream.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/command_numbers.h"
#include "core/gps/posix_serial_port.h"
#include "support/pty_pair.h"
#include "support/realtime_fixture.h"

namespace korvane {
namespace {

// The receiver's lines of a log: comments dropped, each ended with CR LF, numbered from 1.
std::vector<std::string> ReceiverLines(const std::string& name) {
    std::ifstream file(std::string(KORVANE_TEST_DATA_DIR) + "/nmea/" + name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line.front() != '#') {
            lines.push_back(line + "\r\n");
        }
    }
    return lines;
}

// A view of one degree square whose north-west corner is (west, north), 0.0001 degrees a pixel.
ViewState ViewFrom(double west, double north) {
    ViewState view;
    view.ScaleState = kMapScaled;
    view.MapBox = {west, west + 1.0, north, north - 1.0};
    view.BaseDegX = view.DegX = 0.0001;
    view.BaseDegY = view.DegY = -0.0001;
    view.BaseWidth = view.ViewWidth = 10000;
    view.BaseHeight = view.ViewHeight = 10000;
    view.ScaleAtZoom1 = 50000;
    return view;
}

class ReceiverLogReplay : public testing::RealtimeFixture {
protected:
    void SetUp() override { ASSERT_TRUE(pty_.Ok()); }

    // The plot on, its receiver at the other end of the pty pair.
    Haupt& Replaying(const std::string& log, const ViewState& view, const std::string& systemKeys = "") {
        lines_ = ReceiverLines(log);
        Haupt& haupt = StartedOnMap(view, systemKeys, pty_.Path(), &SystemSerialPorts());
        haupt.ExecuteCommand(kCmdAutopilot);
        EXPECT_TRUE(haupt.State().RealTimeRunning);
        EXPECT_NE(window_.input, nullptr);
        return haupt;
    }

    // The receiver sends lines `first` to `last` (numbered from 1) a second before the next
    // tick; the plot gets them as the device delivers them, then ticks.
    void TickAfterLines(std::size_t first, std::size_t last) {
        Wait(2000);
        std::string sent;
        for (std::size_t line = first; line <= last; ++line) {
            sent += lines_.at(line - 1);
        }
        pty_.Send(std::vector<std::uint8_t>(sent.begin(), sent.end()));
        // A line ended by LF alone reaches the plot with a CR before the LF.
        std::size_t expected = sent.size();
        for (std::size_t at = 0; at < sent.size(); ++at) {
            expected += sent[at] == '\n' && (at == 0 || sent[at - 1] != '\r') ? 1 : 0;
        }
        std::size_t received = 0;
        std::uint8_t buffer[512];
        while (received < expected && window_.input->WaitReadable(2000)) {
            const std::ptrdiff_t count = window_.input->Read(buffer);
            ASSERT_GT(count, 0);
            Plot().BytesArrived(std::string_view(reinterpret_cast<const char*>(buffer), count),
                                fakeClock_.tick);
            received += static_cast<std::size_t>(count);
        }
        ASSERT_EQ(received, expected);
        Wait(1000);
        TickNow();
    }

    const LiveNmea& Live() { return Plot().Live(); }

    testing::PtyPair pty_;
    std::vector<std::string> lines_;
};

// A receiver that ends its lines with LF alone is read as one that sends CR LF.
TEST_F(ReceiverLogReplay, LinesEndedByLineFeedAloneAreReadAsTheOthers) {
    Replaying("garmin38.log", ViewFrom(-119.0, 34.0));
    for (std::string& line : lines_) {
        line.erase(line.size() - 2, 1);
    }
    TickAfterLines(1, 12);
    EXPECT_EQ(Live().LiveFlags, 0x021F);
    EXPECT_NEAR(Live().LiveLat, 33.807533333333, 1e-9);
    EXPECT_NEAR(Live().LiveLon, -118.352383333333, 1e-9);
}

TEST_F(ReceiverLogReplay, Garmin38AltitudeInFeetKeepsTheGgaOut) {
    Haupt& haupt = Replaying("garmin38.log", ViewFrom(-119.0, 34.0));
    // PGRME (skipped), GLL, PGRMZ 125 ft, PGRMM NAD83, BOD, RTE, RMC 142216, RMB, then a GGA
    // that the PGRMZ altitude keeps out, GSA, GSV, GSV.
    TickAfterLines(1, 12);
    EXPECT_EQ(Live().LiveFlags, 0x021F);
    EXPECT_NEAR(Live().LiveAlt, 38.1, 1e-9);
    EXPECT_NEAR(Live().LiveLat, 33.807533333333, 1e-9);
    EXPECT_NEAR(Live().LiveLon, -118.352383333333, 1e-9);
    EXPECT_EQ(Live().LiveSpeed, 0.0);
    EXPECT_EQ(Live().LiveCourse, 353.6);
    EXPECT_EQ(window_.realtimeValues.altitude, (RealtimeLabel{"38 m", true}));
    EXPECT_EQ(window_.realtimeValues.track, (RealtimeLabel{"354°", true}));
    EXPECT_FALSE(window_.realtimeValues.epe.black);

    // RMB (skipped), GGA 38.4 m, GSA, GSV, GSV, PGRME 19.2 m, GLL, PGRMZ (kept out by the GGA),
    // PGRMM, BOD, RTE, RMC 142218.
    TickAfterLines(8, 19);
    EXPECT_EQ(Live().LiveFlags, 0x127F);
    EXPECT_NEAR(Live().LiveAlt, 38.4, 1e-9);
    EXPECT_EQ(Live().LiveEpe, 19.2);
    EXPECT_NEAR(Live().LiveLat, 33.807516666667, 1e-9);
    EXPECT_NEAR(Live().LiveLon, -118.3524, 1e-9);
    EXPECT_EQ(window_.realtimeValues.epe, (RealtimeLabel{"±19 m", true}));
    EXPECT_TRUE(haupt.Realtime().Marker().Shown());

    // A cycle with nothing: the values turn white, the GPGGA flags are not carried forward.
    TickAfterLines(1, 0);
    EXPECT_EQ(Live().LiveFlags, 0);
    EXPECT_FALSE(window_.realtimeValues.altitude.black);
}

TEST_F(ReceiverLogReplay, Garmin48SouthEastEndsAtTheFifthSentence) {
    Replaying("garmin48.log", ViewFrom(166.5, -45.0));
    // RTE (skipped), RMC 225310, RMB, GGA 14.6 m, GSA, GSV x3, PGRME, GLL, PGRMZ (kept out),
    // PGRMM: the fifth handled sentence ends the cycle at once.
    TickAfterLines(13, 24);
    EXPECT_EQ(Live().LiveFlags, 0x127F);
    EXPECT_NEAR(Live().LiveLat, -45.457633333333, 1e-9);
    EXPECT_NEAR(Live().LiveLon, 167.15275, 1e-9);
    EXPECT_NEAR(Live().LiveAlt, 14.6, 1e-9);
    EXPECT_EQ(Live().LiveCourse, 94.5);
    EXPECT_EQ(window_.realtimeValues.speed, (RealtimeLabel{"0 km/h", true}));
}

TEST_F(ReceiverLogReplay, Garmin17nDifferentialFixEndsTheSaAddition) {
    Haupt& haupt = Replaying("garmin17n.log", ViewFrom(20.5, 52.5), "SA=1\n");
    // PGRMM (skipped), RMC 093803, GGA with fix quality 2, GSA, GSV, PGRME 1.7 m, GLL, VTG, PGRMV,
    // PGRMF, PGRMB (none of them read), PGRMM.
    TickAfterLines(11, 22);
    EXPECT_EQ(Live().LiveFlags, 0x167F);
    EXPECT_NEAR(Live().LiveLat, 52.219065, 1e-9);
    EXPECT_NEAR(Live().LiveLon, 21.010851666667, 1e-9);
    EXPECT_EQ(Live().LiveEpe, 1.7);
    EXPECT_TRUE(Live().DgpsSeen);
    EXPECT_EQ(window_.realtimeValues.epe.text, "±102 m") << "shown before the fix reached the map";
    TickAfterLines(11, 22);
    EXPECT_EQ(window_.realtimeValues.epe.text, "±2 m");
    EXPECT_TRUE(haupt.Realtime().Marker().Shown());
}

TEST_F(ReceiverLogReplay, ForetrexWithoutAFixThenWithOne) {
    Haupt& haupt = Replaying("foretrex-201.log", ViewFrom(10.0, 55.5), "RECORDTIME=0\n");
    haupt.Realtime().Recording().RecordOn = true;
    // GLL (skipped), BOD, empty PGRME and PGRMZ, RTE, RMC without fix, RMB, GGA with fix quality 0
    // and "00" satellites: five handled, only the satellite count is a number.
    TickAfterLines(1, 12);
    EXPECT_EQ(Live().LiveFlags, kLiveSatellites);
    EXPECT_EQ(Live().LiveLat, 0.0);
    EXPECT_EQ(haupt.Model().PointCount(), 0) << "no position, nothing recorded";
    EXPECT_FALSE(haupt.Realtime().Marker().Shown());

    // RTE (skipped), RMC 200004, RMB, GGA fix quality 2 at -9.1 m, GSA, GSV x3, GLL, BOD,
    // PGRME 19.9 m, PGRMZ (kept out by the GGA).
    TickAfterLines(58, 69);
    EXPECT_EQ(Live().LiveFlags, 0x147F);
    EXPECT_NEAR(Live().LiveLat, 55.073905, 1e-9);
    EXPECT_NEAR(Live().LiveLon, 10.425643333333, 1e-9);
    EXPECT_NEAR(Live().LiveAlt, -9.1, 1e-9);
    EXPECT_EQ(window_.realtimeValues.altitude.text, "-9 m");
    ASSERT_EQ(haupt.Model().PointCount(), 1);
    const TGpsPoint& point = haupt.Model().PointList().Head()->Item();
    EXPECT_EQ(point.ObjectTag, 1);
    EXPECT_EQ(point.Alt, -9);
    EXPECT_NEAR(point.DateTime, fakeClock_.now, 2.0 / 86400.0) << "the computer's time of the tick";
}

} // namespace
} // namespace korvane
