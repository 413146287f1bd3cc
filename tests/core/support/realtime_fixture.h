#pragma once

#include <poll.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/gps/nmea_read_cycle.h"
#include "support/fake_clock.h"
#include "support/haupt_fixture.h"

namespace korvane::testing {

// The main window on a scaled map with one track object "/daten/TOUR.TRK" (current, drawn in
// red), its receiver behind COM1, and a clock that moves only when the test moves it. The test
// plays the application's part: it hands over bytes, ticks the plot and wakes it when asked.
class RealtimeFixture : public HauptFixture {
protected:
    // `device` is the path behind COM1, opened by `ports` (by default the scripted devices,
    // where it opens as a port that sends nothing).
    Haupt& StartedOnMap(const ViewState& view, const std::string& systemKeys = "",
                        const std::string& device = "/dev/ttyUSB0", SerialPortOpener* ports = nullptr) {
        WriteFileBytes(path_, "[SYSTEM]\nINTERFACE=COM1\nSPEEDUNIT=1\n" + systemKeys +
                                  "[PORTS]\nCOM1=" + device + "\n");
        ports_.Available(device);
        haupt_ =
            std::make_unique<Haupt>(SettingsFile(path_), kTestDisplay, LocaleInfo{}, "", dialogs_, window_,
                                    images_, GpsPlatform{ports != nullptr ? *ports : ports_, fakeClock_});
        haupt_->FormCreate();
        TMapObject track;
        track.FileName = "/daten/TOUR.TRK";
        track.LineColor = RgbColor(255, 0, 0);
        haupt_->Model().ObjectList.SetCurrentObject(&haupt_->Model().ObjectList.AppendObject(track));
        haupt_->Model().NextObjectId = 10;
        haupt_->View() = view;
        haupt_->State().mapAreaShown = true;
        haupt_->Combo().Refresh(false, 0);
        haupt_->RefreshEditState();
        haupt_->RefreshViewState();
        return *haupt_;
    }

    RealtimePlot& Plot() { return haupt_->Realtime(); }

    // Waits for the network source being connected to, as the application's event loop does,
    // and tells the plot that the attempt has settled.
    void SettleConnection() {
        ASSERT_GE(window_.connectionFd, 0);
        pollfd entry{window_.connectionFd, POLLIN, 0};
        ASSERT_EQ(::poll(&entry, 1, 10000), 1);
        Plot().ConnectionSettled();
    }

    // Moves the clock on by `ms`, waking the plot on the way whenever it asked to be woken.
    void Wait(std::uint64_t ms) {
        const std::uint64_t until = fakeClock_.tick + ms;
        while (window_.wakes.size() > wakesSeen_ && window_.wakes.back() <= until) {
            wakesSeen_ = window_.wakes.size();
            fakeClock_.Advance(std::max(window_.wakes.back(), fakeClock_.tick) - fakeClock_.tick);
            Plot().WindowClosing();
        }
        fakeClock_.Advance(until - fakeClock_.tick);
    }

    // A timer tick now: its cycle reads what waits and runs until it ends.
    void TickNow() {
        Plot().TimerTick();
        Wait(NmeaReadCycle::kSyncWindowMs + NmeaReadCycle::kReadWindowMs);
    }

    // One timer tick three seconds after the last, over the bytes that came just before it, after
    // the line end of the sentence before them.
    void Tick(const std::string& bytes) {
        Wait(2999);
        Plot().BytesArrived("\r\n" + bytes, fakeClock_.tick);
        Wait(1);
        TickNow();
    }

    std::vector<std::uint16_t> RecordedTags() const {
        std::vector<std::uint16_t> tags;
        for (const TGpsPoint& point : haupt_->Model().PointList()) {
            tags.push_back(point.ObjectTag);
        }
        return tags;
    }

    FakeClock fakeClock_;
    std::size_t wakesSeen_ = 0;
};

} // namespace korvane::testing
