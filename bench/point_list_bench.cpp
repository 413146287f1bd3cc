// Passes over a full point list must stay linear: with 32 767 points a quadratic pass would
// take seconds, a linear one well under a millisecond per thousand points.
#include "core/model/delete_points.h"
#include "core/model/document_model.h"

#include <benchmark/benchmark.h>

namespace korvane {
namespace {

// Two interleaved objects, ids 0 and 10, of n points each.
void LoadTwoObjects(DocumentModel& model, int n) {
    for (int i = 0; i < 2 * n; ++i) {
        TGpsPoint point;
        point.Lon = i * 1e-4;
        point.Lat = 45;
        point.ObjectTag = static_cast<std::uint16_t>(i % 2 == 0 ? 0 : 10);
        model.AddPoint(point);
    }
}

void BM_DeletePointsOfOneObject(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        DocumentModel model;
        LoadTwoObjects(model, n);
        state.ResumeTiming();
        benchmark::DoNotOptimize(DeletePoints(model, true, 10));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DeletePointsOfOneObject)->RangeMultiplier(4)->Range(1024, 16383)->Complexity();

void BM_GetPassFromTheCursor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DocumentModel model;
    LoadTwoObjects(model, n / 2);
    for (auto _ : state) {
        model.PointList().ResetCursor();
        double sum = 0;
        for (int i = 0; i < model.PointCount(); ++i) {
            sum += model.PointList().Get(i)->Lon;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GetPassFromTheCursor)->RangeMultiplier(4)->Range(1024, 32766)->Complexity();

void BM_ClearClipFromTheBack(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        DocumentModel model;
        for (int i = 0; i < n; ++i) {
            model.AppendClip(TEditRecord{});
        }
        state.ResumeTiming();
        model.ClearClip();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ClearClipFromTheBack)->RangeMultiplier(4)->Range(1024, 32767)->Complexity();

} // namespace
} // namespace korvane
