/*
 * Loads masks from packet bytes and reads them back as ascending lists of bit numbers. The Bytes
 * helper builds the packet, Load takes the mask's bytes from it, and SetBits walks FindFirst and
 * FindNext until they give -1. Bits count from the lowest bit of the first byte, and the cases
 * cover the rounding to bytes, bits past the count and a load that fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/BitMask.h"
#include "buffer/NetBuffer.h"

namespace bitmasktest {

namespace {

NetBuffer Bytes(std::vector<uint8_t> bytes) {
    // Taken before the move: arguments are evaluated in no fixed order, so a size() beside
    // std::move could count an emptied vector.
    int n = static_cast<int>(bytes.size());
    return NetBuffer(std::move(bytes), 0, n);
}

std::vector<int32_t> SetBits(const BitMask& mask) {
    std::vector<int32_t> bits;
    for (int32_t i = mask.FindFirst(); i >= 0; i = mask.FindNext(i)) bits.push_back(i);
    return bits;
}

} // namespace

TEST(BitMask, BlockCountIsBitsRoundedUpToBytes) {
    // 34 bits fill four bytes and need a fifth for the last two: (34 + 7) / 8 = 5.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 0}, {1, 1}, {7, 1}, {8, 1}, {9, 2}, {34, 5}, {48, 6}, {49, 7}};
    for (auto [bits, blocks] : cases) {
        BitMask mask(bits);
        EXPECT_EQ(mask.BitCount(), bits);
        EXPECT_EQ(mask.BlockCount(), blocks) << bits;
        EXPECT_EQ(mask.Bytes().size(), blocks) << bits;
        EXPECT_FALSE(mask.IsDirty());
        EXPECT_EQ(mask.FindFirst(), -1);
    }
}

TEST(BitMask, FindsSetBitsInAscendingOrderBelowTheCount) {
    BitMask mask(34);
    // bit 0; bit 23 (byte 2, bit 7); byte 4 holds bits 32 to 39, of which only 32 and 33 count.
    NetBuffer packet = Bytes({0x01, 0x00, 0x80, 0x00, 0xFE, 0x55});
    // 0xFE leaves bit 32 clear and sets 33 to 39, so 33 is the last bit found. The 0x55 after it
    // belongs to no mask byte and stays unread.
    mask.Load(packet);
    EXPECT_EQ(packet.GetPosition(), 5);  // exactly the mask's bytes
    EXPECT_EQ(SetBits(mask), (std::vector<int32_t>{0, 23, 33}));
    EXPECT_EQ(mask.FindNext(33), -1);
    EXPECT_EQ(mask.FindNext(0), 23);
    EXPECT_TRUE(mask.IsDirty());

    // A later load replaces the bits.
    NetBuffer next = Bytes({0x00, 0x02, 0x00, 0x00, 0x00});
    mask.Load(next);
    EXPECT_EQ(SetBits(mask), (std::vector<int32_t>{9}));

    mask.Reset();
    EXPECT_FALSE(mask.IsDirty());
    EXPECT_EQ(mask.FindFirst(), -1);
}

TEST(BitMask, BitsPastTheCountMakeItDirtyButAreNeverFound) {
    BitMask mask(34);
    NetBuffer packet = Bytes({0, 0, 0, 0, 0xFC});  // bits 34 to 39
    mask.Load(packet);
    // IsDirty also sees the bits past the count, so a dirty mask may still have no bit to find.
    EXPECT_TRUE(mask.IsDirty());
    EXPECT_EQ(mask.FindFirst(), -1);
}

TEST(BitMask, ShortPacketThrowsAndKeepsTheMask) {
    BitMask mask(16);
    NetBuffer first = Bytes({0x03, 0x00});
    mask.Load(first);
    NetBuffer shortPacket = Bytes({0xFF});
    try {
        // Sixteen bits need two bytes and the packet has one; the throw must come before either
        // the read position or the old bits change.
        mask.Load(shortPacket);
        FAIL() << "no error";
    } catch (const NetBufferOutOfRange& e) {
        EXPECT_STREQ(e.what(), "out of range: rpos=0,wpos=1,size=2");
    }
    EXPECT_EQ(shortPacket.GetPosition(), 0);
    EXPECT_EQ(SetBits(mask), (std::vector<int32_t>{0, 1}));

    BitMask empty(0);  // no bytes to read
    NetBuffer none = Bytes({});
    EXPECT_NO_THROW(empty.Load(none));
}

} // namespace bitmasktest
