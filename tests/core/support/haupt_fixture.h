#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/system_clock.h"
#include "core/shell/haupt.h"
#include "support/memory_bitmap_images.h"
#include "support/recording_canvas.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_serial_ports.h"
#include "support/temp_dir.h"

namespace korvane::testing {

inline constexpr DisplayFacts kTestDisplay{1280, 1024, 96.0, 96.0};

// The main window as Haupt sees it: a map area of 600 by 400 pixels (in a scroll box of 620 by
// 420) that counts its repaints, remembers where it was scrolled, writes down what the tools
// draw between repaints, where the pop-up menu opened and what the real-time plot asked of it.
class RecordingWindow : public MainWindowPort {
public:
    void RepaintMap() override { ++repaints; }
    MapViewport Viewport() const override { return viewport; }
    void ShowMapAt(PixelPoint scroll) override {
        viewport.scroll = scroll;
        ++repaints;
    }
    void CloseMainWindow() override { ++closeRequests; }
    void OpenHelp(int contextNumber) override { helpTopics.push_back(contextNumber); }
    void DrawOnMap(const std::function<void(Canvas&)>& draw) override { draw(drawn); }
    void OpenMapPopup(PixelPoint at) override { popups.push_back(at); }
    void LayOutMapArea() override { ++layouts; }
    void BeginBusy() override {
        ++busyScopes;
        ++busyDepth;
    }
    void EndBusy() override { --busyDepth; }
    void AwaitConnection(int readyFd) override { connectionFd = readyFd; }
    void StartInput(NmeaSource& source, const Clock& /*clock*/) override { input = &source; }
    void StopInput() override {
        input = nullptr;
        connectionFd = -1;
        ++inputStops;
    }
    void WakeAt(std::uint64_t tickMs) override { wakes.push_back(tickMs); }
    void ShowRealtimeWindow() override { realtimeWindowShown = true; }
    void CloseRealtimeWindow() override { realtimeWindowShown = false; }
    void ShowRealtimeValues(const RealtimeLabels& labels) override { realtimeValues = labels; }
    void ShowProfileWindow() override { ++profileWindowShows; }

    MapViewport viewport{{0, 0}, {600, 400}, {620, 420}};
    RecordingCanvas drawn; // what was drawn over the map between repaints
    std::vector<PixelPoint> popups;
    int repaints = 0;
    int layouts = 0;
    int closeRequests = 0;
    int busyScopes = 0; // how often the busy cursor was shown
    int busyDepth = 0;  // 0 again once every busy scope has ended
    std::vector<int> helpTopics;
    // The real-time plot's side: the connection awaited, the source being read, the wake-ups
    // asked for, the window.
    int connectionFd = -1;
    NmeaSource* input = nullptr;
    int inputStops = 0;
    std::vector<std::uint64_t> wakes;
    bool realtimeWindowShown = false;
    RealtimeLabels realtimeValues;
    int profileWindowShows = 0;
};

// A Haupt started headless on a settings file in a temporary directory, with scripted dialogs,
// a recording window, bitmaps in memory and serial devices that the test lets open.
class HauptFixture : public ::testing::Test {
protected:
    Haupt& Started(const std::string& commandLineFile = "") {
        return Started(commandLineFile.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{commandLineFile});
    }
    Haupt& Started(const std::vector<std::string>& commandLineFiles) {
        haupt_ = std::make_unique<Haupt>(SettingsFile(path_), kTestDisplay, LocaleInfo{}, commandLineFiles,
                                         dialogs_, window_, images_, GpsPlatform{*serialPorts_, *clock_});
        haupt_->FormCreate();
        return *haupt_;
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "Korvane.INI";
    ScriptedDialogs dialogs_;
    RecordingWindow window_;
    MemoryBitmapImages images_;
    ScriptedSerialPorts ports_; // no device opens unless the test says so
    SystemClock systemClock_;
    // What the GPS link of the next start uses: by default the devices above and the system clock.
    SerialPortOpener* serialPorts_ = &ports_;
    Clock* clock_ = &systemClock_;
    std::unique_ptr<Haupt> haupt_; // goes before the ports it uses
};

} // namespace korvane::testing
