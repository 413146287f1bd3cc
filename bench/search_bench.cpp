// The search dialog on 100 000 waypoints of one object: filling the sorted list and finding the
// waypoint of an entry each walk the list once, so the dialog opens and answers at once.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/editing/search_dialog_model.h"
#include "core/messages/message_box.h"
#include "core/model/document_model.h"

namespace korvane {
namespace {

constexpr std::uint16_t kObjectId = 10;
constexpr int kWaypoints = 100000;

class NoHost : public SearchHost, public MessageBoxes {
public:
    void RefreshEditState() override {}
    void RefreshViewState() override {}
    void UpdateCursor() override {}
    void RepaintMap() override {}
    bool BitmapNamed() const override { return false; }
    bool BitmapOpen() const override { return false; }
    int ShowMessageBox(const MessageBoxRequest& /*request*/) override { return kButtonOk; }
};

// Waypoints in no order, every identifier given to four of them.
void FillWithWaypoints(DocumentModel& model) {
    for (int index = 0; index < kWaypoints; ++index) {
        TGpsPoint point;
        point.Kind = kWaypointKind;
        char ident[12];
        std::snprintf(ident, sizeof ident, "W%05d", index * 7919 % (kWaypoints / 4));
        point.Ident = ident;
        point.ObjectTag = kObjectId;
        model.AddPoint(point);
    }
}

void BM_SearchFillsTheSortedList(benchmark::State& state) {
    DocumentModel model;
    FillWithWaypoints(model);
    NoHost host;
    for (auto _ : state) {
        SearchDialogModel search(model, kObjectId, host);
        benchmark::DoNotOptimize(search.Fill());
    }
}
BENCHMARK(BM_SearchFillsTheSortedList)->Unit(benchmark::kMillisecond);

void BM_SearchFindsTheLastEntry(benchmark::State& state) {
    DocumentModel model;
    FillWithWaypoints(model);
    NoHost host;
    SearchDialogModel search(model, kObjectId, host);
    const int entries = search.Fill();
    search.ClickItem(entries - 1);
    for (auto _ : state) {
        search.Ok(host);
        benchmark::DoNotOptimize(search.ChosenIndex());
    }
}
BENCHMARK(BM_SearchFindsTheLastEntry)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
