// Garmin transfers against the simulated receiver on a pty pair, through the termios port and the
// system clock as a real transfer runs: track points downloaded and uploaded as fast as the pty
// carries them ("us_per_record" is the turnaround of one record and its acknowledgement), and
// paced at 9 600 baud, where "wire_ratio" is the time taken over the wire time of the bytes
// exchanged both ways and "cpu_share" the CPU time of the transferring thread over the time
// taken. Only the records are timed: the link check before them and its pause are not.
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/base/progress_window.h"
#include "core/base/system_clock.h"
#include "core/gps/garmin_link.h"
#include "core/gps/garmin_transfer.h"
#include "core/gps/posix_serial_port.h"
#include "core/gps/serial_interface.h"
#include "garmin_receiver_simulator.h"

namespace korvane {
namespace {

using testing::GarminReceiverSimulator;

double ThreadCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The link to a simulated receiver, checked and ready for a transfer.
class SimulatedLink {
public:
    explicit SimulatedLink(testing::ReceiverBehaviour behaviour)
        : receiver_(std::move(behaviour)), serial_(Interface(receiver_.DevicePath())) {
        opened_ = OpenLinkPort(serial_, ports_);
        if (opened_.port) {
            link_ = std::make_unique<GarminLink>(*opened_.port, clock_);
        }
    }
    ~SimulatedLink() { CloseLinkPort(opened_.port); }

    bool Check() { return link_ && link_->CheckLink() == LinkStatus::Ok; }
    GarminLink& Link() { return *link_; }
    std::uint64_t BytesExchanged() const { return receiver_.BytesExchanged(); }

private:
    static SerialInterface Interface(const std::string& device) {
        SerialInterface serial;
        serial.portDevices[0] = device;
        serial.PortIndex = 1;
        return serial;
    }

    GarminReceiverSimulator receiver_;
    SerialInterface serial_;
    PosixSerialPortOpener ports_;
    SystemClock clock_;
    PortOpenResult opened_;
    std::unique_ptr<GarminLink> link_;
};

struct Timed {
    double seconds = 0;
    double cpuSeconds = 0;
    std::uint64_t bytes = 0;
};

template <typename Transfer> Timed TimeRecords(SimulatedLink& link, Transfer transfer) {
    const std::uint64_t bytesBefore = link.BytesExchanged();
    const double cpuBefore = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    transfer();
    Timed timed;
    timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    timed.cpuSeconds = ThreadCpuSeconds() - cpuBefore;
    timed.bytes = link.BytesExchanged() - bytesBefore;
    return timed;
}

void Report(benchmark::State& state, const Timed& total, std::size_t records, int baud) {
    state.counters["us_per_record"] = total.seconds * 1e6 / static_cast<double>(records * state.iterations());
    state.counters["cpu_share"] = total.cpuSeconds / total.seconds;
    if (baud > 0) {
        const double wireSeconds = static_cast<double>(total.bytes) * 10.0 / baud;
        state.counters["wire_ratio"] = total.seconds / wireSeconds;
    }
}

// Times the records of a track of state.range(0) points going one way, the link checked before
// every run.
void TimeTransfers(benchmark::State& state, int baud, TransferDirection direction) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<GarminPacket> track = testing::GeneratedTrack(count);
    testing::ReceiverBehaviour receiver;
    receiver.baud = baud;
    if (direction == TransferDirection::Download) {
        receiver.track = track;
    }
    SimulatedLink link(receiver);
    const std::string path = (std::filesystem::temp_directory_path() / "korvane-bench-download.trk").string();
    NullProgressWindowControl window;
    Timed total;
    for (auto _ : state) {
        if (!link.Check()) {
            state.SkipWithError("no link to the simulated receiver");
            return;
        }
        bool ok = false;
        const Timed timed = TimeRecords(link, [&] {
            ok = direction == TransferDirection::Download
                     ? DownloadRecords(link.Link(), path, TransferKind::Track, window).result ==
                           DownloadResult::Ok
                     : UploadRecords(link.Link(), track, TransferKind::Track, window) == LinkStatus::Ok;
        });
        if (!ok) {
            state.SkipWithError("the transfer failed");
            return;
        }
        state.SetIterationTime(timed.seconds);
        total.seconds += timed.seconds;
        total.cpuSeconds += timed.cpuSeconds;
        total.bytes += timed.bytes;
    }
    std::filesystem::remove(path);
    Report(state, total, count, baud);
}

void BM_DownloadTrackUnpaced(benchmark::State& state) {
    TimeTransfers(state, 0, TransferDirection::Download);
}
void BM_UploadTrackUnpaced(benchmark::State& state) {
    TimeTransfers(state, 0, TransferDirection::Upload);
}
void BM_DownloadTrackAt9600Baud(benchmark::State& state) {
    TimeTransfers(state, 9600, TransferDirection::Download);
}
void BM_UploadTrackAt9600Baud(benchmark::State& state) {
    TimeTransfers(state, 9600, TransferDirection::Upload);
}

BENCHMARK(BM_DownloadTrackUnpaced)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UploadTrackUnpaced)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// A paced transfer of 1 000 points takes half a minute: once is enough.
BENCHMARK(BM_DownloadTrackAt9600Baud)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UploadTrackAt9600Baud)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace korvane
