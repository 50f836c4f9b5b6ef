// Property updates of a player's store (message 64 bodies, and one message 65 body) with two
// subscribers, as the handlers hand them over. Besides the rate it counts the heap
// allocations made per update through a counting global operator new: it must stay 0.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "CountingAllocator.h"
#include "buffer/NetBuffer.h"
#include "world/ObjectProperty.h"

namespace {

using OT = ObjectDef::OBJECT_TYPE;

// An update body of `cells` changed cells spread over the server range of `count` cells.
template <class V> NetBuffer UpdateBody(uint32_t count, uint32_t cells) {
    NetBuffer body(64);
    std::vector<uint8_t> mask((count + 7) / 8, 0);
    std::vector<uint32_t> indices;
    for (uint32_t k = 0; k < cells; ++k) indices.push_back(k * count / cells);
    for (uint32_t i : indices) mask[i / 8] = static_cast<uint8_t>(mask[i / 8] | (1u << (i % 8)));
    for (uint8_t b : mask) body.Write(b);
    for (uint32_t i : indices) body.Write(static_cast<V>(i * 3 + 1));
    return body;
}

struct Subscribed {
    ObjectProperty store{OT::TYPE_PLAYER};
    int64_t seen = 0;
    int ownerA = 0, ownerB = 0;
    Subscribed() {
        store.AddAttrEventHandlerOfObj(&ownerA, [this](uint32_t index) { seen += index; });
        store.AddAttrEventHandlerOfObj(&ownerB, [this](uint32_t index) { seen += store.GetS32Value(index % 48); });
    }
};

template <bool Wide> void RunUpdates(benchmark::State& state) {
    const auto cells = static_cast<uint32_t>(state.range(0));
    Subscribed s;
    const uint32_t count = Wide ? s.store.GetValuesCount64() : s.store.GetValuesCount32();
    NetBuffer body = Wide ? UpdateBody<int64_t>(count, cells) : UpdateBody<int32_t>(count, cells);
    const int64_t before = benchalloc::Count();
    for (auto _ : state) {
        body.SetReadPosition(0);
        if constexpr (Wide) s.store.LoadUpdateValue64FromPacket(body);
        else s.store.LoadUpdateValue32FromPacket(body);
    }
    const int64_t allocations = benchalloc::Count() - before;
    benchmark::DoNotOptimize(s.seen);
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_update"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_Value32Update(benchmark::State& state) { RunUpdates<false>(state); }
void BM_Value64Update(benchmark::State& state) { RunUpdates<true>(state); }

} // namespace

// Changed cells per message: one (a typical HP or level change), a handful, every server cell.
BENCHMARK(BM_Value32Update)->Arg(1)->Arg(8)->Arg(48);
BENCHMARK(BM_Value64Update)->Arg(1)->Arg(35);
