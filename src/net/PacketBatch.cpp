#include "net/PacketBatch.h"

#include <utility>

namespace {
// An index grown beyond this (a read of tens of thousands of packets) is given back when
// recycled.
constexpr size_t kMaxKeptEntries = 64 * 1024;
} // namespace

void PacketBatch::Add(NetPacketPtr packet) {
    mEntries.push_back({nullptr, static_cast<uint32_t>(mWhole.size()), packet->Opcode, true});
    mWhole.push_back(std::move(packet));
}

void PacketBatch::FillSlow(const Entry& e, NetPacketPtr& slot) {
    if (e.whole) {
        std::swap(slot, mWhole[e.size]);
        return;
    }
    slot = NetPacket::NewReceived(e.opcode, static_cast<int>(e.size));
    slot->Append(e.payload, 0, static_cast<int>(e.size));
}

void PacketBatch::Recycle() {
    mEntries.clear();
    mWhole.clear();
    mBlocks.clear();
    if (mEntries.capacity() > kMaxKeptEntries) std::vector<Entry>().swap(mEntries);
}
