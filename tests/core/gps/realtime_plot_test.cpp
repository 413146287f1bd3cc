/*
 * Tests the live plot that follows a GPS fix across a loaded map, driven through Haupt commands
 * inside a RealtimeFixture. The fixture records the window's drawing, its wake-up requests and its
 * input source, and lets Tick feed NMEA bytes under a fake clock. Switching on with kCmdAutopilot
 * opens a source, shows the realtime window and disables the transfer commands. Each read cycle
 * then updates the labels and status panel, moves the marker, draws path legs, centres the view
 * and records points. A network source first passes through a connecting state, and once it
 * settles it either becomes the input or turns the plot off again.
 */
#include "core/gps/realtime_plot.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/command_numbers.h"
#include "core/gps/record_dialog_model.h"
#include "core/settings/ini_file.h"
#include "support/local_tcp_server.h"
#include "support/nmea_text.h"
#include "support/realtime_fixture.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::NmeaLine;
using Control = RecordDialogModel::Control;

// Fixes inside the map and their pixels on it (see MunichView).
const std::string kRmcA = NmeaLine("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
// 4807.038 N is 48 + 7.038/60 = 48.1173 degrees, and 01131.000 E is 11.516667. In MunichView that
// gives x = 0.516667 / 0.0001 = 5166.67, rounding to 5167, and y = (48.1173 - 48.5) / -0.0001 =
// 3827.
const PixelPoint kPixelA{5167, 3827};
const std::string kRmcB = NmeaLine("GPRMC,123522,A,4807.098,N,01131.060,E,022.4,045.0,230394,003.1,W");
// 4807.098 N is 48.1183 degrees and 01131.060 E is 11.5177, giving x 5177 and y 3817, that is 10
// pixels right of and 10 pixels above pixel A.
const PixelPoint kPixelB{5177, 3817};
// A fix far outside the map, on another continent.
const std::string kRmcOutside = NmeaLine("GPRMC,1,A,3348.452,N,11821.143,W,000.0,353.6,081002,013.8,E");
// Fix quality 2 in the seventh field marks a differential fix. kGga below is the same sentence
// with quality 1.
const std::string kGgaDgps = NmeaLine("GPGGA,123519,4807.038,N,01131.000,E,2,08,0.9,545.4,M,46.9,M,,");
const std::string kGga = NmeaLine("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
// The first field, 15.0 M, is the error estimate shown on the label as ±15 m.
const std::string kRme = NmeaLine("PGRME,15.0,M,45.0,M,25.0,M");

// Around Munich at 0.0001 degrees per pixel: a paint box of 12000 by 8000 pixels behind the
// window's 600 by 400, longitude 11.0 at x 0 and latitude 48.5 at y 0.
ViewState MunichView() {
    // The box runs from longitude 11.0 to 12.2 and latitude 48.5 down to 47.7. At 0.0001 degrees
    // per pixel those spans give the 12000 by 8000 pixel paint box set below.
    ViewState view;
    view.ScaleState = kMapScaled;
    view.MapBox = {11.0, 12.2, 48.5, 47.7};
    view.BaseDegX = view.DegX = 0.0001;
    // DegY is negative because latitude falls as y grows from the top edge.
    view.BaseDegY = view.DegY = -0.0001;
    view.BaseWidth = view.ViewWidth = 12000;
    view.BaseHeight = view.ViewHeight = 8000;
    view.ScaleAtZoom1 = 50000;
    return view;
}

class RealtimePlotTest : public testing::RealtimeFixture {
protected:
    Haupt& StartedOnMap(const std::string& systemKeys = "") {
        return RealtimeFixture::StartedOnMap(MunichView(), systemKeys);
    }
};

// A port that fails to open leaves every part of the switched-on state untouched. The plot stays
// off, the menu item stays unchecked, transfers stay enabled, and there is no input and no window.
TEST_F(RealtimePlotTest, WithoutAPortThatOpensNothingStarts) {
    Haupt& haupt = StartedOnMap();
    ports_.Fails("/dev/ttyUSB0", PortOpenFailure::Busy);
    haupt.ExecuteCommand(kCmdAutopilot);
    EXPECT_FALSE(haupt.State().RealTimeRunning);
    EXPECT_FALSE(haupt.Menu().Checked(kCmdAutopilot));
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdDownloadTrack));
    EXPECT_EQ(window_.input, nullptr);
    EXPECT_FALSE(window_.realtimeWindowShown);
}

// CURSOR=1 switches the crosshair on in the system keys, so the test can see the plot turn it off.
TEST_F(RealtimePlotTest, SwitchingOnAndOff) {
    Haupt& haupt = StartedOnMap("CURSOR=1\n");
    ASSERT_TRUE(haupt.State().ShowCrosshair);
    haupt.ExecuteCommand(kCmdAutopilot);
    EXPECT_TRUE(haupt.State().RealTimeRunning);
    EXPECT_FALSE(haupt.State().ShowCrosshair) << "the live marker takes the crosshair's place";
    EXPECT_TRUE(haupt.Menu().Checked(kCmdAutopilot));
    // While the plot runs, every download and upload command is disabled, as are the object combo
    // and kCmdCloseAll.
    for (const int transfer : {kCmdDownloadTrack, kCmdDownloadWaypoints, kCmdDownloadRoute, kCmdUploadTrack,
                               kCmdUploadWaypoints, kCmdUploadRoute}) {
        EXPECT_FALSE(haupt.Menu().Enabled(transfer)) << transfer;
    }
    EXPECT_FALSE(haupt.Menu().ObjectCombo().enabled);
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdCloseAll));
    EXPECT_NE(window_.input, nullptr);
    EXPECT_TRUE(window_.realtimeWindowShown);
    // The first cycle runs at once and asks to be woken when its first window closes.
    EXPECT_EQ(window_.wakes, (std::vector<std::uint64_t>{fakeClock_.tick + NmeaReadCycle::kSyncWindowMs}));

    // The same command switches the plot off. It also stops the input exactly once and restores
    // the menu.
    haupt.ExecuteCommand(kCmdAutopilot);
    EXPECT_FALSE(haupt.State().RealTimeRunning);
    EXPECT_FALSE(haupt.Menu().Checked(kCmdAutopilot));
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdUploadRoute));
    EXPECT_TRUE(haupt.Menu().ObjectCombo().enabled);
    EXPECT_EQ(window_.input, nullptr);
    EXPECT_EQ(window_.inputStops, 1);
    EXPECT_FALSE(window_.realtimeWindowShown);
}

// PLOTT=1 turns on drawing of the path, which is why the second fix below adds a line.
TEST_F(RealtimePlotTest, AFixInsideTheMapMovesTheMarkerAndCentresTheView) {
    Haupt& haupt = StartedOnMap("PLOTT=1\n");
    haupt.ExecuteCommand(kCmdAutopilot);
    window_.drawn.Clear();
    Tick(kRmcA + kGga + kRme);
    // The panel text shows the degrees derived for pixel A: 48.117300 and 011.516667.
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "+ 48.117300°  + 011.516667° ");
    EXPECT_EQ(window_.realtimeValues.track, (RealtimeLabel{"84°", true}));
    EXPECT_EQ(window_.realtimeValues.speed, (RealtimeLabel{"41 km/h", true}));
    EXPECT_EQ(window_.realtimeValues.altitude, (RealtimeLabel{"545 m", true}));
    EXPECT_EQ(window_.realtimeValues.epe, (RealtimeLabel{"±15 m", true}));
    // The first fix: no marker to take off, no path yet; the marker with a 2-pixel error circle.
    EXPECT_EQ(window_.drawn.RecordsStartingWith("ellipse"),
              (std::vector<std::string>{"ellipse 5165,3825-5169,3829 000000 w2 notxor fill clear"}));
    // The view is scrolled so that the fix sits in the middle of the 600 by 400 window, at 300 and
    // 200 pixels from its top left corner.
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{kPixelA.x - 300, kPixelA.y - 200}));
    EXPECT_EQ(haupt.Realtime().Marker().Shape().course, 84.4);

    // The next fix: the marker comes off where it was, the path leg is drawn in the track's
    // colour, and the marker goes on at the new fix.
    window_.drawn.Clear();
    // The marker is drawn with notxor, so drawing the same ellipse again at pixel A removes it
    // before it is drawn at pixel B.
    Tick(kRmcB + kGga + kRme);
    const std::vector<std::string> ellipses = window_.drawn.RecordsStartingWith("ellipse");
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0], "ellipse 5165,3825-5169,3829 000000 w2 notxor fill clear");
    EXPECT_EQ(ellipses[1], "ellipse 5175,3815-5179,3819 000000 w2 notxor fill clear");
    // The leg joins pixel A to pixel B in the track's colour, 0000FF, with width 1 and copy mode.
    EXPECT_EQ(window_.drawn.RecordsStartingWith("line 5167,3827-5177,3817"),
              (std::vector<std::string>{"line 5167,3827-5177,3817 0000FF w1 copy"}));
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{kPixelB.x - 300, kPixelB.y - 200}));
    EXPECT_EQ(haupt.Realtime().Path().LegCount(), 1u);

    // Switching off takes the marker off the map.
    window_.drawn.Clear();
    // Switching off draws the last marker once more with notxor, which takes it off the map.
    haupt.ExecuteCommand(kCmdAutopilot);
    EXPECT_EQ(window_.drawn.RecordsStartingWith("ellipse"),
              (std::vector<std::string>{"ellipse 5175,3815-5179,3819 000000 w2 notxor fill clear"}));
    EXPECT_FALSE(haupt.Realtime().Marker().Shown());
}

// A repaint must rebuild what the live drawing put on the map: the path, then the marker on top of
// it.
TEST_F(RealtimePlotTest, APaintDrawsThePathAndTheMarkerAgain) {
    Haupt& haupt = StartedOnMap("PLOTT=1\n");
    haupt.ExecuteCommand(kCmdAutopilot);
    Tick(kRmcA);
    Tick(kRmcB);
    testing::RecordingCanvas canvas;
    haupt.PaintMapArea(canvas, window_.viewport.scroll, window_.viewport.client);
    const std::vector<std::string> records = canvas.Records();
    const auto leg = std::find(records.begin(), records.end(), "line 5167,3827-5177,3817 0000FF w1 copy");
    // Only RMC sentences came, with no GGA or PGRME, and the marker at pixel B is drawn with a box
    // of zero extent.
    const auto marker =
        std::find(records.begin(), records.end(), "ellipse 5177,3817-5177,3817 000000 w2 notxor fill clear");
    ASSERT_NE(leg, records.end());
    ASSERT_NE(marker, records.end());
    // Records keeps drawing order, so an earlier iterator means the leg was drawn before the
    // marker.
    EXPECT_LT(leg, marker) << "the path lies beneath the marker";
}

// The outside fix still updates the track label and the panel, but draws nothing and does not
// scroll. The marker keeps the fix of the last point inside the map, kRmcA at 48.1173.
TEST_F(RealtimePlotTest, AFixOutsideTheMapShowsItsValuesButMovesNothing) {
    Haupt& haupt = StartedOnMap();
    haupt.ExecuteCommand(kCmdAutopilot);
    Tick(kRmcA);
    const PixelPoint scroll = window_.viewport.scroll;
    window_.drawn.Clear();
    Tick(kRmcOutside);
    EXPECT_EQ(window_.realtimeValues.track, (RealtimeLabel{"354°", true}));
    EXPECT_NE(haupt.Panels().Text(StatusPanel::Panel4).find("- 118.352383°"), std::string::npos);
    EXPECT_TRUE(window_.drawn.Records().empty());
    EXPECT_EQ(window_.viewport.scroll, scroll);
    EXPECT_NEAR(haupt.Realtime().Marker().Fix().lat, 48.1173, 1e-9);
}

TEST_F(RealtimePlotTest, SilenceTurnsTheValuesWhiteAndKeepsTheirTexts) {
    Haupt& haupt = StartedOnMap();
    haupt.ExecuteCommand(kCmdAutopilot);
    Tick(kRmcA + kGga + kRme);
    const int repaints = window_.repaints;
    // An empty tick is a cycle with no bytes. LiveFlags drops to 0, every label turns not black
    // but keeps its text, and no repaint is asked for.
    Tick("");
    for (const RealtimeLabel* label : {&window_.realtimeValues.track, &window_.realtimeValues.speed,
                                       &window_.realtimeValues.altitude, &window_.realtimeValues.epe}) {
        EXPECT_FALSE(label->black) << label->text;
        EXPECT_FALSE(label->text.empty());
    }
    EXPECT_EQ(haupt.Realtime().Live().LiveFlags, 0);
    EXPECT_EQ(window_.repaints, repaints) << "nothing moves";
}

// SA=1 switches on the 100 m addition. A differential fix outside the map does not set DgpsSeen,
// so the estimate stays at ±115 afterwards.
TEST_F(RealtimePlotTest, SaAddsAHundredMetresUntilADifferentialFixInsideTheMap) {
    Haupt& haupt = StartedOnMap("SA=1\n");
    haupt.ExecuteCommand(kCmdAutopilot);
    Tick(kRmcOutside + kGgaDgps + kRme); // a differential fix, but outside the map
    EXPECT_EQ(window_.realtimeValues.epe.text, "±115 m");
    Tick(kRmcA + kGga + kRme);
    EXPECT_EQ(window_.realtimeValues.epe.text, "±115 m");
    // Marker radius 12 goes with the SA-inflated estimate here, and drops to 2 once the
    // differential fix lands inside the map.
    EXPECT_EQ(haupt.Realtime().Marker().Shape().radius, 12);
    // In the cycle that brings the differential fix inside the map, the labels still show ±115 m,
    // because they are updated before the marker handles the fix. The next cycle shows ±15 m.
    Tick(kRmcA + kGgaDgps + kRme);
    EXPECT_EQ(window_.realtimeValues.epe.text, "±115 m") << "the values show before the marker moves";
    EXPECT_EQ(haupt.Realtime().Marker().Shape().radius, 2);
    Tick(kRmcA + kGga + kRme);
    EXPECT_EQ(window_.realtimeValues.epe.text, "±15 m");
    EXPECT_TRUE(haupt.Realtime().Live().DgpsSeen);
}

// Wait(3000) lets the earlier cycles run out, and clearing the wakes and wakesSeen_ makes the next
// request the only one recorded.
TEST_F(RealtimePlotTest, ACycleThatWaitsForItsBytesShowsWhenItsWindowCloses) {
    Haupt& haupt = StartedOnMap();
    haupt.ExecuteCommand(kCmdAutopilot);
    Wait(3000);
    window_.wakes.clear();
    wakesSeen_ = 0;
    Plot().TimerTick();
    EXPECT_EQ(window_.wakes, (std::vector<std::uint64_t>{fakeClock_.tick + NmeaReadCycle::kSyncWindowMs}));
    fakeClock_.Advance(100);
    // The first bytes arriving 100 ms into the sync window move the wake-up to the end of a read
    // window counted from their arrival.
    Plot().BytesArrived("\r\n" + kRmcA, fakeClock_.tick);
    EXPECT_EQ(window_.wakes.back(), fakeClock_.tick + NmeaReadCycle::kReadWindowMs);
    EXPECT_FALSE(window_.realtimeValues.track.black) << "not before the read window closes";
    // One millisecond before the read window closes, WindowClosing shows nothing and the cycle
    // keeps waiting.
    fakeClock_.Advance(NmeaReadCycle::kReadWindowMs - 1);
    Plot().WindowClosing(); // woken a moment early: it waits on
    EXPECT_FALSE(window_.realtimeValues.track.black);
    fakeClock_.Advance(1);
    // At the exact end of the read window the cycle completes: the labels turn black and the
    // marker appears.
    Plot().WindowClosing();
    EXPECT_TRUE(window_.realtimeValues.track.black);
    EXPECT_TRUE(haupt.Realtime().Marker().Shown());
}

// RECORDTIME=0 records every fix, and RecordOn is set directly. Each start of the plot opens a new
// segment, whose first point is tagged 1 and every later point 0.
TEST_F(RealtimePlotTest, RecordsIntoTheCurrentObjectWithOneSegmentPerStart) {
    Haupt& haupt = StartedOnMap("RECORDTIME=0\n");
    haupt.Realtime().Recording().RecordOn = true;
    haupt.ExecuteCommand(kCmdAutopilot);
    Tick(kRmcA + kGga); // the first fix inside the map is recorded at once, and only once
    Tick(kRmcB + kGga);
    Tick(kRmcOutside); // outside the map, still recorded
    // Three points were recorded: A tagged 1, then B and the outside fix tagged 0, so a fix
    // outside the map is recorded but opens no segment.
    EXPECT_EQ(RecordedTags(), (std::vector<std::uint16_t>{1, 0, 0}));
    // The first recorded point keeps kRmcA's latitude, the altitude 545 that kGga gave, and the
    // kind 'T'. Recording marks the current object as modified and enables Save.
    const TGpsPoint& first = haupt.Model().PointList().Head()->Item();
    EXPECT_NEAR(first.Lat, 48.1173, 1e-9);
    EXPECT_EQ(first.Alt, 545);
    EXPECT_EQ(first.Kind, 'T');
    EXPECT_TRUE(haupt.Model().ObjectList.CurrentObject()->Modified);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdSave));

    // Switching off and on again starts a new segment, so the next fix, even the one outside the
    // map, is tagged 1 again.
    haupt.ExecuteCommand(kCmdAutopilot);
    haupt.ExecuteCommand(kCmdAutopilot);
    Tick(kRmcOutside);
    Tick(kRmcA);
    EXPECT_EQ(RecordedTags(), (std::vector<std::uint16_t>{1, 0, 0, 1, 0}));
}

// RECORDTIME=3725 is 1 h 2 min 5 s. The dialog sets the minutes to 0, so the interval becomes 1 h
// 0 min 5 s, that is 3605 s. The new interval and plot flag are written back to the SYSTEM section
// of the ini file.
TEST_F(RealtimePlotTest, TheRecordingDialogKeepsItsValuesInTheSettings) {
    Haupt& haupt = StartedOnMap("RECORDTIME=3725\nPLOTT=0\n");
    dialogs_.ExpectRecordDialog({DialogStep::Type(Control::Minutes, "0"),
                                 DialogStep::Type(Control::Save, "1"), DialogStep::Type(Control::Plot, "1"),
                                 DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdRecordingDialog);
    EXPECT_TRUE(haupt.Realtime().Recording().RecordOn);
    EXPECT_EQ(haupt.State().RecordInterval, 3605);
    EXPECT_TRUE(haupt.State().PlotOn);
    const IniFile ini = IniFile::Load(path_);
    EXPECT_EQ(ini.ReadString("SYSTEM", "RECORDTIME", ""), "3605");
    EXPECT_EQ(ini.ReadString("SYSTEM", "PLOTT", ""), "1");

    // A cancelled dialog keeps the interval at 3605 even though its seconds field was typed into.
    dialogs_.ExpectRecordDialog({DialogStep::Type(Control::Seconds, "10"), DialogStep::Cancel()});
    haupt.ExecuteCommand(kCmdRecordingDialog);
    EXPECT_EQ(haupt.State().RecordInterval, 3605);
}

// The plot over a network source at `device`, switched on: it is being connected to.
class NetworkSourceTest : public testing::RealtimeFixture {
protected:
    // device_ is kept so that tests can compare it with the connecting text in the status panel.
    Haupt& SwitchedOn(const std::string& device) {
        device_ = device;
        Haupt& haupt = StartedOnMap(MunichView(), "", device);
        haupt.ExecuteCommand(kCmdAutopilot);
        return haupt;
    }
    // Gathers every part of the off state: no connecting, menu and combo restored, empty panel, no
    // connection descriptor, no input and no window.
    void ExpectOff(Haupt& haupt) {
        EXPECT_FALSE(haupt.State().RealTimeRunning);
        EXPECT_FALSE(Plot().Connecting());
        EXPECT_FALSE(haupt.Menu().Checked(kCmdAutopilot));
        EXPECT_TRUE(haupt.Menu().Enabled(kCmdDownloadTrack));
        EXPECT_TRUE(haupt.Menu().ObjectCombo().enabled);
        EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "");
        EXPECT_EQ(window_.connectionFd, -1);
        EXPECT_EQ(window_.input, nullptr);
        EXPECT_FALSE(window_.realtimeWindowShown);
    }

    std::string device_;
};

// The other side never answers: the command returns at once, the plot is on and says that it
// connects, and switching it off gives the connection up.
TEST_F(NetworkSourceTest, TheWindowGoesOnWhileTheSourceIsConnectedTo) {
    // The listener never answers, so the connection stays pending for the whole test.
    testing::UnansweringTcpListener listener;
    ASSERT_NE(listener.Port(), 0);
    Haupt& haupt = SwitchedOn("tcp://127.0.0.1:" + std::to_string(listener.Port()));
    EXPECT_TRUE(haupt.State().RealTimeRunning);
    EXPECT_TRUE(Plot().Connecting());
    EXPECT_TRUE(haupt.Menu().Checked(kCmdAutopilot));
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdDownloadTrack));
    EXPECT_TRUE(window_.realtimeWindowShown);
    // While connecting, the panel shows the device string, and a timer tick or a mouse move does
    // not overwrite it.
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "Verbinde mit " + device_ + " …");
    // The pending connection's ReadyFd is handed to the window to watch, while no input is set
    // yet.
    EXPECT_GE(window_.connectionFd, 0);
    EXPECT_EQ(window_.input, nullptr);
    // A tick or a mouse move meanwhile changes nothing.
    Plot().TimerTick();
    haupt.MapMouseMove({100, 100});
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "Verbinde mit " + device_ + " …");

    // Switching off during a pending connection abandons it and leads to the same off state as any
    // other stop.
    haupt.ExecuteCommand(kCmdAutopilot);
    ExpectOff(haupt);
}

// The port is freed before connecting, so the attempt is refused, and settling shows dialog 259
// and turns the plot off.
TEST_F(NetworkSourceTest, ASourceThatCannotBeReachedSwitchesThePlotOffWithMessage259) {
    testing::LocalTcpServer server;
    const std::uint16_t port = server.Port();
    server.StopListening();
    Haupt& haupt = SwitchedOn("gpsd://127.0.0.1:" + std::to_string(port));
    EXPECT_TRUE(Plot().Connecting());
    dialogs_.Expect(259, kButtonOk, "Schnittstelle konnte nicht geöffnet werden!");
    // SettleConnection, from the fixture, drives the pending connection to its outcome as the
    // event loop would.
    SettleConnection();
    dialogs_.Verify();
    ExpectOff(haupt);
}

// Once connected the source is read as a receiver is, its lines ended by LF alone too.
TEST_F(NetworkSourceTest, AConnectedSourceIsReadAsAReceiver) {
    testing::LocalTcpServer server;
    Haupt& haupt = SwitchedOn("tcp://127.0.0.1:" + std::to_string(server.Port()));
    SettleConnection();
    EXPECT_TRUE(haupt.State().RealTimeRunning);
    EXPECT_FALSE(Plot().Connecting());
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "");
    ASSERT_NE(window_.input, nullptr);
    ASSERT_TRUE(server.Accept());
    std::string sentence = kRmcA;
    // Removing the CR leaves the sentence ended by LF alone, and the sentence is sent after a bare
    // LF.
    sentence.erase(sentence.find('\r'), 1);
    server.Send("\n" + sentence);
    std::string received;
    std::array<std::uint8_t, 256> buffer{};
    // The read loop waits for the sentence plus two more bytes, the CR that comes back before each
    // of the two LFs.
    while (received.size() < sentence.size() + 2 && window_.input->WaitReadable(2000)) {
        const std::ptrdiff_t count = window_.input->Read(buffer);
        ASSERT_GT(count, 0);
        received.append(buffer.begin(), buffer.begin() + count);
    }
    // Each LF came back as CR LF, so the bytes that reach the plot are identical to kRmcA after a
    // line end.
    EXPECT_EQ(received, "\r\n" + kRmcA);
    // Wait(2999) brings the clock just short of 3000 ms, so the bytes arrive before TickNow ends
    // the cycle.
    Wait(2999);
    Plot().BytesArrived(received, fakeClock_.tick);
    TickNow();
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "+ 48.117300°  + 011.516667° ");
    EXPECT_TRUE(Plot().Marker().Shown());
}

// Letting the main form close also switches the plot off, releasing its input and hiding the
// realtime window.
TEST_F(RealtimePlotTest, ClosingTheWindowStopsThePlot) {
    Haupt& haupt = StartedOnMap();
    haupt.ExecuteCommand(kCmdAutopilot);
    ASSERT_TRUE(haupt.FormCloseQuery());
    EXPECT_FALSE(haupt.State().RealTimeRunning);
    EXPECT_EQ(window_.input, nullptr);
    EXPECT_FALSE(window_.realtimeWindowShown);
}

} // namespace
} // namespace korvane
