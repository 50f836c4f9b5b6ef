#include "platform/AliveTokens.h"

#include <memory>
#include <mutex>
#include <vector>

namespace plaf::detail {

namespace {

constexpr size_t kGrain = 16;         // slot sizes are multiples of this
constexpr size_t kLargestSlot = 64;   // larger tokens come from the heap
constexpr size_t kSlotsPerChunk = 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct SlotPool {
    std::mutex mutex;
    std::vector<std::unique_ptr<unsigned char[]>> chunks;
    FreeSlot* free = nullptr;
};

// Never destroyed: tokens may be released by the destructors of other statics.
SlotPool* Pools() {
    static SlotPool* pools = new SlotPool[kLargestSlot / kGrain];
    return pools;
}

size_t SlotSize(size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

} // namespace

void* AllocateAliveToken(size_t size) {
    if (size == 0 || size > kLargestSlot) return ::operator new(size);
    const size_t slotSize = SlotSize(size);
    SlotPool& pool = Pools()[slotSize / kGrain - 1];
    std::lock_guard<std::mutex> lock(pool.mutex);
    if (!pool.free) {
        // operator new[] aligns to the largest fundamental alignment, and slot sizes keep it.
        pool.chunks.emplace_back(new unsigned char[slotSize * kSlotsPerChunk]);
        unsigned char* chunk = pool.chunks.back().get();
        for (size_t i = kSlotsPerChunk; i-- > 0;)
            pool.free = new (chunk + i * slotSize) FreeSlot{pool.free};
    }
    FreeSlot* slot = pool.free;
    pool.free = slot->next;
    return slot;
}

void FreeAliveToken(void* slot, size_t size) {
    if (!slot) return;
    if (size == 0 || size > kLargestSlot) {
        ::operator delete(slot);
        return;
    }
    SlotPool& pool = Pools()[SlotSize(size) / kGrain - 1];
    std::lock_guard<std::mutex> lock(pool.mutex);
    pool.free = new (slot) FreeSlot{pool.free};
}

} // namespace plaf::detail
