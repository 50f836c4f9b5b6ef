#include "net/PacketBatch.h"

#include <algorithm>
#include <utility>

namespace {
constexpr size_t kFirstBlock = 64 * 1024;
// A block that grew beyond this (a burst of megabytes) is given back when recycled.
constexpr size_t kMaxKeptBlock = 4u * 1024u * 1024u;
} // namespace

uint8_t* PacketBatch::StreamSpace(size_t size) {
    if (mUsed + size > mBlock.size()) mBlock.resize(std::max({kFirstBlock, mUsed + size, mBlock.size() * 2}));
    return mBlock.data() + mUsed;
}

void PacketBatch::Add(NetPacketPtr packet) {
    mEntries.push_back({static_cast<uint32_t>(mWhole.size()), 0, packet->Opcode, true});
    mWhole.push_back(std::move(packet));
}

void PacketBatch::FillSlow(const Entry& e, NetPacketPtr& slot) {
    if (e.whole) {
        std::swap(slot, mWhole[e.offset]);
        return;
    }
    slot = NetPacket::NewReceived(e.opcode, static_cast<int>(e.size));
    slot->Append(mBlock.data(), static_cast<int>(e.offset), static_cast<int>(e.size));
}

void PacketBatch::Recycle() {
    mEntries.clear();
    mWhole.clear();
    mUsed = 0;
    if (mBlock.size() > kMaxKeptBlock) std::vector<uint8_t>().swap(mBlock);
}
