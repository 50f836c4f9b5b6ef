// Packets come from pools and always go back, whoever lets them go.
#include <gtest/gtest.h>

#include <thread>

#include "net/NetPacket.h"

namespace {

TEST(NetPacket, NewIsEmptyWithItsOpcodeAndReusesTheThreadsCachedPacket) {
    int64_t live = NetPacketPool::LiveCount();
    const NetPacket* first;
    {
        NetPacketPtr p = NetPacket::New(GAME_OPCODE::CMSG_CHARACTER_LIST);
        // Kept only to compare addresses; it is not dereferenced after the packet has gone back.
        first = p.get();
        EXPECT_EQ(p->Opcode, 18);
        EXPECT_TRUE(p->IsReadableEmpty());
        EXPECT_EQ(p->Capacity(), NetPacket::kSendCapacity);
        // Leaves data and a foreign opcode behind, so the checks on the reused packet prove that
        // New resets both.
        p->Write(uint32_t{7});
        p->Opcode = 99;
        EXPECT_EQ(NetPacketPool::LiveCount(), live + 1);
    }
    EXPECT_EQ(NetPacketPool::LiveCount(), live);
    NetPacketPtr again = NetPacket::New(GAME_OPCODE::CMSG_PING);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->Opcode, 1);
    EXPECT_TRUE(again->IsReadableEmpty());
}

TEST(NetPacket, ReceivedPacketsComeFromSizeClassesAndReturnFromAnyThread) {
    // Empties the pool first, so that the pooled count at the end comes from this test's packets
    // alone.
    NetPacketPool::Trim();
    int64_t live = NetPacketPool::LiveCount();
    {
        NetPacketPtr small = NetPacket::NewReceived(2, 8);
        NetPacketPtr mid = NetPacket::NewReceived(30, 3000);
        NetPacketPtr huge = NetPacket::NewReceived(30, 1 << 20);
        EXPECT_GE(mid->Capacity(), 3000);
        EXPECT_EQ(huge->Capacity(), 1 << 20);
        // The packet is released on the other thread, and the join makes sure that this has
        // happened before the count is read: small and huge are still live.
        std::thread([p = std::move(mid)]() mutable { p.reset(); }).join();
        EXPECT_EQ(NetPacketPool::LiveCount(), live + 2);
    }
    EXPECT_EQ(NetPacketPool::LiveCount(), live);
    EXPECT_GE(NetPacketPool::PooledCount(), 1);  // the huge one is not kept
    EXPECT_LE(NetPacketPool::PooledCount(), 2);
}

} // namespace
