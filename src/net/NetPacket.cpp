#include "net/NetPacket.h"

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

// Capacities of the size classes. Larger packets (joined fragments) are not pooled.
constexpr std::array<int, 5> kClasses = {256, 1024, 4096, 16384, 65536};
constexpr size_t kMaxPerClass = 32;

std::atomic<int64_t> gLive{0};

struct SizeClassPools {
    std::mutex mutex;
    std::array<std::vector<std::unique_ptr<NetPacket>>, kClasses.size()> free;
};

SizeClassPools& Pools() {
    static SizeClassPools pools;
    return pools;
}

// One cached packet per thread; on the main thread it is the request builders' send packet.
struct SendCache {
    std::unique_ptr<NetPacket> packet;
};
thread_local SendCache tSendCache;

// Index of the smallest class holding `size`, or -1.
int ClassFor(int size) {
    for (size_t i = 0; i < kClasses.size(); ++i)
        if (size <= kClasses[i]) return static_cast<int>(i);
    return -1;
}

// Index of the largest class that a packet of `capacity` can serve, or -1 (too small, or so
// large that keeping it would hold memory for nothing).
int ClassOfCapacity(int capacity) {
    if (capacity > kClasses.back() * 2) return -1;
    for (size_t i = kClasses.size(); i-- > 0;)
        if (capacity >= kClasses[i]) return static_cast<int>(i);
    return -1;
}

NetPacketPtr Hand(std::unique_ptr<NetPacket> p, uint16_t opcode) {
    p->Clear();
    p->Opcode = opcode;
    gLive.fetch_add(1, std::memory_order_relaxed);
    return NetPacketPtr(p.release());
}

} // namespace

NetPacketPtr NetPacket::New(GAME_OPCODE opcode) {
    std::unique_ptr<NetPacket> p = std::move(tSendCache.packet);
    if (!p) p = std::make_unique<NetPacket>(kSendCapacity);
    return Hand(std::move(p), static_cast<uint16_t>(opcode));
}

NetPacketPtr NetPacket::NewReceived(uint16_t opcode, int size) {
    int cls = ClassFor(size);
    std::unique_ptr<NetPacket> p;
    if (cls >= 0) {
        SizeClassPools& pools = Pools();
        std::lock_guard lock(pools.mutex);
        auto& list = pools.free[static_cast<size_t>(cls)];
        if (!list.empty()) {
            p = std::move(list.back());
            list.pop_back();
        }
    }
    if (!p) p = std::make_unique<NetPacket>(cls >= 0 ? kClasses[static_cast<size_t>(cls)] : size);
    return Hand(std::move(p), opcode);
}

void NetPacketReturn::operator()(NetPacket* packet) const noexcept {
    std::unique_ptr<NetPacket> p(packet);
    if (!p) return;
    gLive.fetch_sub(1, std::memory_order_relaxed);
    p->Clear();
    p->Opcode = 0;
    if (!tSendCache.packet && p->Capacity() <= NetPacket::kSendCapacity * 4) {
        tSendCache.packet = std::move(p);
        return;
    }
    int cls = ClassOfCapacity(p->Capacity());
    if (cls >= 0) {
        SizeClassPools& pools = Pools();
        std::lock_guard lock(pools.mutex);
        auto& list = pools.free[static_cast<size_t>(cls)];
        if (list.size() < kMaxPerClass) list.push_back(std::move(p));
    }
}

int64_t NetPacketPool::LiveCount() { return gLive.load(std::memory_order_relaxed); }

int NetPacketPool::PooledCount() {
    SizeClassPools& pools = Pools();
    std::lock_guard lock(pools.mutex);
    int n = 0;
    for (auto& list : pools.free) n += static_cast<int>(list.size());
    return n;
}

void NetPacketPool::Trim() {
    SizeClassPools& pools = Pools();
    std::lock_guard lock(pools.mutex);
    for (auto& list : pools.free) list.clear();
}
