// What geodesy costs per point when files are read and written, and per mouse move.
// Each benchmark also reports the heap allocations per iteration.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/base/real48.h"
#include "core/geodesy/coordinate_texts.h"
#include "core/geodesy/degree_parts.h"
#include "core/geodesy/file_coordinates.h"
#include "core/geodesy/file_date_time.h"
#include "core/geodesy/geo_distance.h"
#include "core/geodesy/great_circle.h"

namespace {
// Counting allocations needs the global operator new; this program has no other state.
std::atomic<long> allocationCount{0};
} // namespace

// GCC takes the free() below for a mismatch with the new it inlines into the callers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    // The counter counts every call to the replaced global operator new in the program, not only
    // the calls made inside a benchmark loop. Relaxed ordering is enough because only the running
    // total is ever read.
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request asks malloc for one byte, so each successful new still returns a
    // distinct non-null pointer. A null from malloc is read as failure.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// Both deletes release with free to match the malloc in operator new. The sized form ignores the
// size.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace korvane {
namespace {

// Records the global count when constructed and, when destroyed, stores the difference as a
// counter that kAvgIterations divides by the iteration count. For example, 3 000 allocations over
// 1 000 iterations reports 3.
class AllocationCounter {
public:
    // Each benchmark builds this after its setup, so allocations made before it (the reserved
    // line, the 1 024 prepared fields) are not counted.
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocationCount.load()) {}
    // Runs when the benchmark function returns, after its timed loop, so the count covers the
    // whole loop.
    ~AllocationCounter() {
        state_.counters["allocs/iter"] = benchmark::Counter(
            static_cast<double>(allocationCount.load() - start_), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    long start_;
};

// A track of points 50 m apart, as the values the records hold.
struct TrackPoint {
    double latitude;
    double longitude;
    double dateTime;
};

// The i-th point of the track: latitude rises 0.00045 and longitude falls 0.00031 per step, so i =
// 2 gives 47.6552 and 9.1695 before rounding.
TrackPoint PointAt(int i) {
    return {RoundReal48(47.6543 + i * 0.00045), RoundReal48(9.1701 - i * 0.00031),
            35494.5 + i * 10.0 / 86400};
}

void FileFieldsOfOnePoint(benchmark::State& state) {
    // The benchmark's arguments 0, 1 and 2 select the forms by their enum values.
    const auto form = static_cast<FileCoordForm>(state.range(0));
    AllocationCounter counter(state);
    int i = 0;
    for (auto _ : state) {
        // i++ & 1023 cycles through the same 1 024 points; index 1 024 maps back to 0.
        const TrackPoint p = PointAt(i++ & 1023);
        benchmark::DoNotOptimize(FileLatText(p.latitude, form));
        benchmark::DoNotOptimize(FileLonText(p.longitude, form));
        benchmark::DoNotOptimize(FileDateTimeText(p.dateTime));
    }
}
BENCHMARK(FileFieldsOfOnePoint)->Arg(0)->Arg(1)->Arg(2)->ArgName("form");

// The writer's way: the fields appended to one reused line.
void FileLineOfOnePoint(benchmark::State& state) {
    const auto form = static_cast<FileCoordForm>(state.range(0));
    // Reserving the capacity before the counter starts keeps any growth of the buffer out of the
    // count. assign() and += then reuse that buffer for a line of up to 64 characters.
    std::string line;
    line.reserve(64);
    AllocationCounter counter(state);
    int i = 0;
    for (auto _ : state) {
        const TrackPoint p = PointAt(i++ & 1023);
        line.assign("T  ");
        AppendFileLatText(line, p.latitude, form);
        line += ' ';
        AppendFileLonText(line, p.longitude, form);
        line += ' ';
        AppendFileDateTimeText(line, p.dateTime);
        // Passing the finished line's data keeps the appends from being optimised away.
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(FileLineOfOnePoint)->Arg(0)->Arg(1)->Arg(2)->ArgName("form");

void ParseFieldsOfOneLine(benchmark::State& state) {
    const auto form = static_cast<FileCoordForm>(state.range(0));
    struct Fields {
        std::string latitude, longitude, date, time;
    };
    std::vector<Fields> lines;
    for (int i = 0; i < 1024; ++i) {
        const TrackPoint p = PointAt(i);
        // The written date-time text is split at index 9. Characters 0 to 8 become the date field,
        // the character at 9 is dropped, and the rest from 10 on becomes the time field.
        const std::string dateTime = FileDateTimeText(p.dateTime);
        lines.push_back({FileLatText(p.latitude, form), FileLonText(p.longitude, form), dateTime.substr(0, 9),
                         dateTime.substr(10)});
    }
    AllocationCounter counter(state);
    int i = 0;
    for (auto _ : state) {
        const Fields& f = lines[static_cast<std::size_t>(i++ & 1023)];
        benchmark::DoNotOptimize(ParseFileLat(f.latitude, form));
        benchmark::DoNotOptimize(ParseFileLon(f.longitude, form));
        benchmark::DoNotOptimize(ParseFileDateTime(f.date, f.time));
    }
}
BENCHMARK(ParseFieldsOfOneLine)->Arg(0)->Arg(1)->Arg(2)->ArgName("form");

void PairTextOnMouseMove(benchmark::State& state) {
    // The benchmark's argument 0, 1 or 2 indexes this table directly.
    const PairTextProc pairTexts[] = {PairTextDeg, PairTextDM, PairTextDMS};
    const PairTextProc pairText = pairTexts[state.range(0)];
    AllocationCounter counter(state);
    int i = 0;
    for (auto _ : state) {
        const TrackPoint p = PointAt(i++ & 1023);
        benchmark::DoNotOptimize(pairText(p.longitude, p.latitude, HemisphereChars{}));
    }
}
BENCHMARK(PairTextOnMouseMove)->Arg(0)->Arg(1)->Arg(2)->ArgName("system");

void SplitDegreesOfOneValue(benchmark::State& state) {
    AllocationCounter counter(state);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SplitDegrees(PointAt(i++ & 1023).latitude));
    }
}
BENCHMARK(SplitDegreesOfOneValue);

void GeoDistanceOfOneLeg(benchmark::State& state) {
    AllocationCounter counter(state);
    int i = 0;
    for (auto _ : state) {
        const TrackPoint a = PointAt(i & 1023);
        // b is seven points ahead of a and wraps around. For example, i = 1020 pairs point 1020
        // with point 3.
        const TrackPoint b = PointAt((i + 7) & 1023);
        ++i;
        benchmark::DoNotOptimize(GeoDistance(a.latitude, a.longitude, b.latitude, b.longitude, 0, 0));
    }
}
BENCHMARK(GeoDistanceOfOneLeg);

void GreatCirclePathOfOneLeg(benchmark::State& state) {
    AllocationCounter counter(state);
    for (auto _ : state) {
        // The same two fixed endpoints are used in every iteration, so each call does identical
        // work.
        benchmark::DoNotOptimize(GreatCirclePath(47.6543, 9.1701, 35.6, 139.7));
    }
}
BENCHMARK(GreatCirclePathOfOneLeg);

} // namespace
} // namespace korvane
