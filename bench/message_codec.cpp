// The declared-message codec: decode and encode of a record of about 200 bytes holding a
// nested list of records; items_per_second is records per second.
#include <benchmark/benchmark.h>

#include "net/NetMessage.h"

namespace {

// Each field list is a macro that takes another macro F and applies it to every (name, type) pair.
// Item has to come first because the outer list names it as the element type of items.
struct BenchRecord : NetMessage {
    struct Item : NetMessage {
#define BENCH_ITEM_FIELDS(F)  \
    F(itemId, u32)            \
    F(count, u16)             \
    F(slot, u8)               \
    F(bound, bool)            \
    F(expires, i64)           \
    F(name, string)
        NET_RECORD(Item, BENCH_ITEM_FIELDS)
    };
#define BENCH_RECORD_FIELDS(F)     \
    F(guid, objguid)               \
    F(pos, vec3)                   \
    F(level, u32)                  \
    F(name, string)                \
    F(items, list<Item, u16>)      \
    F(flags, bytes)
    NET_MESSAGE(BenchRecord, SMSG_CREATE_OBJECT, BENCH_RECORD_FIELDS)
};

// Fixed values, so decode and encode handle the same content on every run.
BenchRecord Sample() {
    BenchRecord r;
    r.guid = ObjGUID::MakeGuid(1, 10, 4242);
    r.pos = {12.5f, 3.0f, -7.25f};
    r.level = 58;
    r.name = "Wanderer01";
    // Six items: i = 2 gives itemId 100002, count 3, slot 2, bound true and name "item-2".
    for (uint32_t i = 0; i < 6; ++i) {
        BenchRecord::Item item;
        item.itemId = 100000 + i;
        item.count = static_cast<uint16_t>(i + 1);
        item.slot = static_cast<uint8_t>(i);
        item.bound = i % 2 == 0;
        item.expires = 1'700'000'000 + i;
        item.name = "item-" + std::to_string(i);
        r.items.push_back(item);
    }
    r.flags = netmsg::Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    return r;
}

void BM_Decode(benchmark::State& state) {
    NetBuffer encoded(256);
    Sample().Write(encoded);
    for (auto _ : state) {
        // Read continues from the read position, so without this rewind the second iteration would
        // start where the first one ended.
        encoded.SetReadPosition(0);
        // A new record per iteration puts its construction and destruction, strings and list
        // included, inside the measured time.
        BenchRecord r;
        r.Read(encoded);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * encoded.GetWritePosition());
    state.counters["record_bytes"] = encoded.GetWritePosition();
}

void BM_Encode(benchmark::State& state) {
    // Built once outside the loop, so only the encoding is timed.
    const BenchRecord r = Sample();
    NetBuffer out(256);
    for (auto _ : state) {
        // Without this, records would pile up in the buffer and the write position read after the
        // loop would cover more than one.
        out.Clear();
        r.Write(out);
        benchmark::DoNotOptimize(out.Data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * out.GetWritePosition());
    state.counters["record_bytes"] = out.GetWritePosition();
}

} // namespace

BENCHMARK(BM_Decode);
BENCHMARK(BM_Encode);
