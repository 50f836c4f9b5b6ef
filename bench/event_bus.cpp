// The event bus under load: 300 event kinds, 2000 subscribers spread over them, and one
// delivery pass of 1000 queued events. Each subscriber cares about one kind only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/MPEventManager.h"

namespace {

constexpr int kKinds = 300;
constexpr int kSubscribers = 2000;
constexpr int kEvents = 1000;

MPETypes KindOf(int index) { return static_cast<MPETypes>(1000 + index % kKinds); }

// Subscribers that take every event and drop the ones of other kinds.
void BM_DeliverFilteringInHandlers(benchmark::State& state) {
    MPEventManager bus;
    std::vector<int> owners(kSubscribers);
    int64_t hits = 0;
    for (int i = 0; i < kSubscribers; ++i) {
        const MPETypes kind = KindOf(i);
        bus.AddEventHandlerOfObj(&owners[i], [&hits, kind](const MPEventArgs& e) {
            if (e.Type == kind) ++hits;
        });
    }
    for (auto _ : state) {
        for (int e = 0; e < kEvents; ++e) bus.AddNewEvent(MPEventArgs(KindOf(e * 7)));
        bus.Update();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kEvents);
}

// Subscribers of one kind each.
void BM_DeliverToSubscribersOfTheKind(benchmark::State& state) {
    MPEventManager bus;
    std::vector<int> owners(kSubscribers);
    int64_t hits = 0;
    for (int i = 0; i < kSubscribers; ++i)
        bus.AddEventHandlerOfObj(&owners[i], KindOf(i), [&hits](const MPEventArgs&) { ++hits; });
    for (auto _ : state) {
        for (int e = 0; e < kEvents; ++e) bus.AddNewEvent(MPEventArgs(KindOf(e * 7)));
        bus.Update();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kEvents);
}

} // namespace

BENCHMARK(BM_DeliverFilteringInHandlers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeliverToSubscribersOfTheKind)->Unit(benchmark::kMicrosecond);
