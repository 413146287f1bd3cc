// The edit commands on a list of a million points in 20 segments: each must walk the list once,
// so that marking, cutting, pasting, deleting, joining and undoing or redoing any of them stays
// below 300 ms. A walk from the head for every point would take hours.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "core/editing/clipboard.h"
#include "core/editing/marking.h"
#include "core/editing/redo.h"
#include "core/editing/track_join.h"
#include "core/editing/undo.h"
#include "core/model/delete_points.h"
#include "core/model/document_model.h"

namespace korvane {
namespace {

constexpr int kFullList = 1000000;
constexpr int kSegment = kFullList / 20;
constexpr int kJoinedTrack = 100000;

class NoStyles : public StyleSource {
public:
    TrackStyle ReadTrackStyle(int) const override { return {}; }
    WaypointStyle ReadWaypointStyle(int) const override { return {}; }
};

// A scaled map on which pixel (x, y) shows longitude x / 100 and latitude -y / 100, 600 by 400
// pixels at zoom 1.
ViewState PlainView() {
    ViewState view;
    view.ScaleState = kMapScaled;
    view.MapBox = {0.0, 6.0, 0.0, -4.0};
    view.BaseDegX = view.DegX = 0.01;
    view.BaseDegY = view.DegY = -0.01;
    view.BaseWidth = view.ViewWidth = 600;
    view.BaseHeight = view.ViewHeight = 400;
    return view;
}

// `count` track points of object `id` spread over the map, a new segment every `segment`
// points; every `markEvery`-th point marked (0: none).
void AddTrack(DocumentModel& model, int count, std::uint16_t id, int segment, int markEvery = 0) {
    for (int index = 0; index < count; ++index) {
        TGpsPoint point;
        point.Lon = 0.05 + (index * 37 % 590) / 100.0;
        point.Lat = -0.05 - (index * 53 % 390) / 100.0;
        point.ObjectTag = static_cast<std::uint16_t>(id + (index % segment == 0 ? kSegmentStart : 0));
        model.AddPoint(point);
        if (markEvery > 0 && index % markEvery == 0) {
            model.PointList().Tail()->Item().Marked = 1;
        }
    }
}

std::int32_t Marked(int count, int markEvery) {
    return markEvery == 0 ? 0 : (count + markEvery - 1) / markEvery;
}

void BM_MarkAllByRectangle(benchmark::State& state) {
    DocumentModel model;
    AddTrack(model, kFullList, 0, kSegment);
    const ViewState view = PlainView();
    std::int32_t marked = 0;
    for (auto _ : state) {
        // Every run toggles them all: marked, then unmarked again.
        benchmark::DoNotOptimize(ToggleRect(model, view, 0, {-1, 601, -1, 401}, marked, {}));
    }
}
BENCHMARK(BM_MarkAllByRectangle)->Unit(benchmark::kMillisecond);

// Times `act` on a model that `prepare` sets up afresh before every run; setting it up and
// freeing it again are not timed.
template <class Prepare, class Act>
void TimeOnFreshModels(benchmark::State& state, Prepare prepare, Act act) {
    const NoStyles styles;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<DocumentModel>();
        std::int32_t marked = prepare(*model);
        state.ResumeTiming();
        act(*model, marked, styles);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}

// The full list with all its points (state.range 1) or every other one (2) marked.
std::int32_t FullListMarked(DocumentModel& model, int every) {
    AddTrack(model, kFullList, 0, kSegment, every);
    return Marked(kFullList, every);
}

void Cut(DocumentModel& model, std::int32_t& marked, const StyleSource&) {
    benchmark::DoNotOptimize(CutMarked(model, marked));
}
void Delete(DocumentModel& model, std::int32_t&, const StyleSource&) {
    benchmark::DoNotOptimize(DeletePoints(model, true, kEveryObjectId));
}
void UndoLast(DocumentModel& model, std::int32_t& marked, const StyleSource& styles) {
    benchmark::DoNotOptimize(Undo(model, styles, marked));
}
void RedoLast(DocumentModel& model, std::int32_t& marked, const StyleSource&) {
    benchmark::DoNotOptimize(Redo(model, marked));
}

// `prepare`, and the action it ends with undone: what redo takes forward again.
template <class Prepare> auto ThenUndone(Prepare prepare) {
    return [prepare](DocumentModel& model) {
        std::int32_t marked = prepare(model);
        const NoStyles styles;
        Undo(model, styles, marked);
        return marked;
    };
}

void BM_Cut(benchmark::State& state) {
    const int every = static_cast<int>(state.range(0));
    TimeOnFreshModels(
        state, [every](DocumentModel& model) { return FullListMarked(model, every); }, Cut);
}
BENCHMARK(BM_Cut)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_UndoCut(benchmark::State& state) {
    const int every = static_cast<int>(state.range(0));
    TimeOnFreshModels(
        state,
        [every](DocumentModel& model) {
            std::int32_t marked = FullListMarked(model, every);
            CutMarked(model, marked);
            return marked;
        },
        UndoLast);
}
BENCHMARK(BM_UndoCut)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RedoCut(benchmark::State& state) {
    const int every = static_cast<int>(state.range(0));
    TimeOnFreshModels(state, ThenUndone([every](DocumentModel& model) {
                          std::int32_t marked = FullListMarked(model, every);
                          CutMarked(model, marked);
                          return marked;
                      }),
                      RedoLast);
}
BENCHMARK(BM_RedoCut)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Delete(benchmark::State& state) {
    const int every = static_cast<int>(state.range(0));
    TimeOnFreshModels(
        state, [every](DocumentModel& model) { return FullListMarked(model, every); }, Delete);
}
BENCHMARK(BM_Delete)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_UndoDelete(benchmark::State& state) {
    const int every = static_cast<int>(state.range(0));
    TimeOnFreshModels(
        state,
        [every](DocumentModel& model) {
            FullListMarked(model, every);
            DeletePoints(model, true, kEveryObjectId);
            return 0;
        },
        UndoLast);
}
BENCHMARK(BM_UndoDelete)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RedoDelete(benchmark::State& state) {
    const int every = static_cast<int>(state.range(0));
    TimeOnFreshModels(state, ThenUndone([every](DocumentModel& model) {
                          FullListMarked(model, every);
                          DeletePoints(model, true, kEveryObjectId);
                          return 0;
                      }),
                      RedoLast);
}
BENCHMARK(BM_RedoDelete)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The whole clipboard of a million points pasted into an empty list, and the paste undone.
std::int32_t FullClipboard(DocumentModel& model) {
    std::int32_t marked = FullListMarked(model, 1);
    CutMarked(model, marked);
    model.ClearUndo();
    return marked;
}

void BM_Paste(benchmark::State& state) {
    TimeOnFreshModels(state, FullClipboard, [](DocumentModel& model, std::int32_t&, const StyleSource&) {
        benchmark::DoNotOptimize(Paste(model, 10, false));
    });
}
BENCHMARK(BM_Paste)->Unit(benchmark::kMillisecond);

void BM_UndoPaste(benchmark::State& state) {
    TimeOnFreshModels(
        state,
        [](DocumentModel& model) {
            FullClipboard(model);
            Paste(model, 10, false);
            return 0;
        },
        UndoLast);
}
BENCHMARK(BM_UndoPaste)->Unit(benchmark::kMillisecond);

void BM_RedoPaste(benchmark::State& state) {
    TimeOnFreshModels(state, ThenUndone([](DocumentModel& model) {
                          FullClipboard(model);
                          Paste(model, 10, false);
                          return 0;
                      }),
                      RedoLast);
}
BENCHMARK(BM_RedoPaste)->Unit(benchmark::kMillisecond);

void BM_Copy(benchmark::State& state) {
    DocumentModel model;
    AddTrack(model, kFullList, 0, kSegment);
    for (auto _ : state) {
        state.PauseTiming();
        for (TGpsPoint& point : model.PointList()) {
            point.Marked = 1;
        }
        std::int32_t marked = kFullList;
        state.ResumeTiming();
        CopyMarked(model, marked);
    }
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond);

// Two tracks of 100 000 points with another segment between them, joined at both their ends:
// the second is reversed and moved up behind the first, the longest join there is.
std::int32_t AddTracksToJoin(DocumentModel& model) {
    AddTrack(model, kJoinedTrack, 0, kJoinedTrack);
    AddTrack(model, kFullList - 2 * kJoinedTrack, 0, kFullList);
    AddTrack(model, kJoinedTrack, 0, kJoinedTrack);
    model.PointList().NodeAt(kJoinedTrack - 1)->Item().Marked = 1;
    model.PointList().Tail()->Item().Marked = 1;
    return 2;
}

void BM_JoinTwoTracksAtTheirEnds(benchmark::State& state) {
    TimeOnFreshModels(state, AddTracksToJoin,
                      [&state](DocumentModel& model, std::int32_t& marked, const StyleSource&) {
                          if (JoinTracks(model, marked) != TrackEditResult::Done) {
                              state.SkipWithError("join refused");
                          }
                      });
}
BENCHMARK(BM_JoinTwoTracksAtTheirEnds)->Unit(benchmark::kMillisecond);

void BM_UndoJoin(benchmark::State& state) {
    TimeOnFreshModels(
        state,
        [](DocumentModel& model) {
            std::int32_t marked = AddTracksToJoin(model);
            JoinTracks(model, marked);
            return marked;
        },
        UndoLast);
}
BENCHMARK(BM_UndoJoin)->Unit(benchmark::kMillisecond);

void BM_RedoJoin(benchmark::State& state) {
    TimeOnFreshModels(state, ThenUndone([](DocumentModel& model) {
                          std::int32_t marked = AddTracksToJoin(model);
                          JoinTracks(model, marked);
                          return marked;
                      }),
                      RedoLast);
}
BENCHMARK(BM_RedoJoin)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
