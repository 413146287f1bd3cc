// The real-time plot must never hold the interface's thread while a receiver talks: its bytes
// are collected on a reader thread, and timers close each tick's read windows. Here a receiver
// at the other end of a pty pair fills the line at 4 800 baud (480 bytes a second, sentence
// after sentence, a new fix every second) while the plot runs on the real main window. A
// heartbeat timer on the interface's thread, due every millisecond, measures how long that
// thread was held at a stretch; the figures are the longest stretch of each three-second tick:
//   0: a small map (five track points, two waypoints); each tick moves the marker, records the
//      fix, centres the view on it and so repaints the map;
//   1: the same on the hiking map of 30 000 track points and 2 000 labelled waypoints;
//   2: the small map with the receiver far outside it: each tick only reads its cycle and shows
//      the values (and records the fix), which is what the input path itself costs;
//   3: as 1 on a map of a million track points and 5 000 labelled waypoints.
// idle_ms is the longest gap of the same heartbeat over three seconds before the plot starts
// (after the window's first paints), with the receiver already sending: what the machine itself
// adds to every figure.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "../tests/core/support/nmea_text.h"
#include "../tests/core/support/pty_pair.h"
#include "core/base/command_numbers.h"
#include "core/view/view_transform.h"
#include "ui/gps/realtime_window.h"
#include "ui/shell/btn_form.h"

#include "hiking_map.h"
#include "qt_bench_main.h"

namespace korvane {
namespace {

constexpr int kTicks = 5;
constexpr int kBytesPerSecond = 480; // 4 800 baud, 10 bits a byte

// The receiver's sentences for second `second` of a walk north-east from 8° E 47.5° N, or
// from 9.5° E 48.5° N, outside the maps.
std::string ReceiverSecond(int second, bool outside) {
    const double lat = (outside ? 48.5 : 47.5) + second * 0.0002;
    const double lon = (outside ? 9.5 : 8.0) + second * 0.0003;
    char position[64];
    std::snprintf(position, sizeof position, "%02d%07.4f,N,%03d%07.4f,E", static_cast<int>(lat),
                  (lat - static_cast<int>(lat)) * 60.0, static_cast<int>(lon),
                  (lon - static_cast<int>(lon)) * 60.0);
    char time[16];
    std::snprintf(time, sizeof time, "10%02d%02d", second / 60 % 60, second % 60);
    const std::string at = std::string(time) + ",";
    return testing::NmeaLine("GPRMC," + at + "A," + position + ",003.1,045.0,150624,,") +
           testing::NmeaLine("GPGGA," + at + position + ",1,07,1.1,545.4,M,48.0,M,,") +
           testing::NmeaLine("PGRME,15.0,M,22.0,M,27.0,M") + testing::NmeaLine("PGRMZ,1789,f,3") +
           testing::NmeaLine("GPGSA,A,3,03,,11,14,,,25,31,,,,,3.3,1.8,2.8") +
           testing::NmeaLine("GPGSV,2,1,08,03,23,224,43,09,06,037,00,11,17,314,38,14,75,015,44");
}

// Writes the receiver's sentences into the pty at the line's pace until stopped.
class FloodingReceiver {
public:
    FloodingReceiver(const testing::PtyPair& pty, bool outside)
        : thread_([this, &pty, outside] { Run(pty, outside); }) {}
    ~FloodingReceiver() {
        stop_ = true;
        thread_.join();
    }
    FloodingReceiver(const FloodingReceiver&) = delete;
    FloodingReceiver& operator=(const FloodingReceiver&) = delete;

private:
    void Run(const testing::PtyPair& pty, bool outside) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t sent = 0;
        for (int second = 0; !stop_; ++second) {
            const std::string bytes = ReceiverSecond(second, outside);
            for (std::size_t at = 0; at < bytes.size() && !stop_; at += 16) {
                const std::string piece = bytes.substr(at, 16);
                pty.Send({piece.begin(), piece.end()});
                sent += piece.size();
                std::this_thread::sleep_until(start +
                                              std::chrono::microseconds(sent * 1'000'000 / kBytesPerSecond));
            }
        }
    }

    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

void AddMap(TBtnForm& window, int size) {
    Haupt& haupt = window.Core();
    DocumentModel& model = haupt.Model();
    if (size == 3) {
        AddMillionPointMap(model);
    } else if (size == 1) {
        AddHikingMap(model, 30000, 8, 2000); // room left for the recorded fixes
    } else {
        AddHikingMap(model, 5, 2, 2);
    }
    model.NextObjectId = 30;
    MainWindowState& state = haupt.State();
    state.TracksShown = state.WaypointsShown = state.LabelsShown = true;
    state.mapAreaShown = true;
    haupt.Combo().Refresh(true, 0);
    haupt.FitViewToData();
    // Zoomed in, so that centring on the fix scrolls.
    ZoomBy(haupt.View(), 4.0, false);
    haupt.RefreshEditState();
    haupt.RefreshViewState();
    window.ShowState();
}

void BM_InterfaceThreadPerTick(benchmark::State& state) {
    const bool outside = state.range(0) == 2;
    for (auto _ : state) {
        testing::PtyPair pty;
        QTemporaryDir directory;
        QFile ini(directory.filePath("Korvane.INI"));
        if (!pty.Ok() || !ini.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no pty or no settings file");
            return;
        }
        ini.write(("[SYSTEM]\nINTERFACE=COM1\nRECORDTIME=0\n[PORTS]\nCOM1=" + pty.Path() + "\n").c_str());
        ini.close();
        TBtnForm window(directory.filePath("Korvane.INI").toStdString(), LocaleInfo{}, "", true);
        window.resize(1280, 900);
        window.show();
        window.RunStartUp();
        AddMap(window, static_cast<int>(state.range(0)));
        window.Core().Realtime().Recording().RecordOn = true;
        const int pointsBefore = window.Core().Model().PointList().Count();

        FloodingReceiver receiver(pty, outside);

        // The heartbeat: the longest gap between its beats within each tick.
        std::vector<double> longest{0.0};
        QElapsedTimer clock;
        clock.start();
        qint64 lastBeat = clock.nsecsElapsed();
        QTimer heartbeat;
        heartbeat.setTimerType(Qt::PreciseTimer);
        heartbeat.setInterval(1);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest.back() = std::max(longest.back(), (now - lastBeat) / 1e6);
            lastBeat = now;
        });
        heartbeat.start();
        QElapsedTimer idle;
        idle.start();
        const auto runFor = [&](qint64 ms) {
            while (idle.elapsed() < ms) {
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        };
        runFor(1000); // the window's first paints
        longest.back() = 0.0;
        runFor(4000);
        const double idleMs = longest.back();
        longest.back() = 0.0;
        QObject::connect(window.RealtimeWindow(), &TBtnREalTime::valuesShown,
                         [&] { longest.push_back(0.0); });
        clock.restart();
        lastBeat = clock.nsecsElapsed();
        window.RunCommand(kCmdAutopilot);
        while (static_cast<int>(longest.size()) <= kTicks) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        heartbeat.stop();
        window.RunCommand(kCmdAutopilot);

        // The stretch before the first tick includes switching on; each later one is a tick's.
        longest.erase(longest.begin());
        longest.pop_back();
        std::sort(longest.begin(), longest.end());
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.counters["idle_ms"] = idleMs;
        state.counters["longest_ms"] = longest.back();
        state.counters["median_tick_ms"] = longest[longest.size() / 2];
        state.counters["points_recorded"] = window.Core().Model().PointList().Count() - pointsBefore;
    }
}
BENCHMARK(BM_InterfaceThreadPerTick)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace korvane

int main(int argc, char** argv) {
    return RunBenchmarksInGuiApplication<QApplication>(argc, argv);
}
