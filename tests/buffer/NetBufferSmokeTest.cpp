/*
 * Reads four bytes from a two-byte NetBuffer and expects the exact bounds message, with the
 * position still 0.
 */
#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"

TEST(NetBufferSmoke, ReadPastEndKeepsPosition) {
    NetBuffer b(std::vector<uint8_t>{1, 2}, 0, 2);
    uint32_t v = 0;
    try {
        b.Read(v);
        FAIL();
    } catch (const NetBufferOutOfRange& e) {
        EXPECT_STREQ(e.what(), "out of range: rpos=0,wpos=2,size=4");
    }
    EXPECT_EQ(b.GetPosition(), 0);
}
