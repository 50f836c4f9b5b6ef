// Byte layouts of the NetBuffer reads and writes, their bounds checks and growth.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "buffer/NetBuffer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Starts with room for 4 bytes, so longer layouts also go through growth.
Bytes Written(const std::function<void(NetBuffer&)>& write) {
    NetBuffer b(4);
    write(b);
    return b.ReadableBytes();
}

NetBuffer Over(Bytes bytes) {
    // The size is taken before the move, since a moved-from vector no longer tells it; 0 and n
    // become the rpos and wpos of the error texts.
    int n = static_cast<int>(bytes.size());
    return NetBuffer(std::move(bytes), 0, n);
}

TEST(NetBuffer, WritesExactBytes) {
    struct Case {
        const char* name;
        std::function<void(NetBuffer&)> write;
        Bytes expected;
    };
    // Numbers are written low byte first. Strings and byte arrays carry a 16-bit count of bytes,
    // not characters: the single character in the utf-8 row counts 2. An empty and an absent
    // string give the same bytes.
    const Case cases[] = {
        {"bool true", [](NetBuffer& b) { b.Write(true); }, {0x01}},
        {"bool false", [](NetBuffer& b) { b.Write(false); }, {0x00}},
        {"char keeps low 8 bits", [](NetBuffer& b) { b.Write(u'\u0100'); }, {0x00}},
        {"i16", [](NetBuffer& b) { b.Write(int16_t{-2}); }, {0xFE, 0xFF}},
        {"u32", [](NetBuffer& b) { b.Write(uint32_t{0x01020304}); }, {0x04, 0x03, 0x02, 0x01}},
        {"i64", [](NetBuffer& b) { b.Write(int64_t{-1}); }, Bytes(8, 0xFF)},
        {"f32 bit pattern", [](NetBuffer& b) { b.Write(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"string", [](NetBuffer& b) { b.Write("ab"); }, {0x02, 0x00, 0x61, 0x62}},
        {"empty string", [](NetBuffer& b) { b.Write(""); }, {0x00, 0x00}},
        {"absent string", [](NetBuffer& b) { b.Write(std::optional<std::string>()); }, {0x00, 0x00}},
        {"utf-8 string", [](NetBuffer& b) { b.Write("\xC3\xA9"); }, {0x02, 0x00, 0xC3, 0xA9}},
        {"byte array", [](NetBuffer& b) { b.WriteBytes(Bytes{0xAA, 0xBB, 0xCC}); }, {0x03, 0x00, 0xAA, 0xBB, 0xCC}},
        {"ObjGUID", [](NetBuffer& b) { b.Write(ObjGUID(0x0001000A00000005ull)); },
         {0x05, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.write), c.expected) << c.name;
}

TEST(NetBuffer, ReadsBackWhatTheBytesSay) {
    // A non-zero byte other than 1 also reads as true.
    EXPECT_TRUE(Over({0x7F}).Read<bool>());
    EXPECT_EQ(Over({0xE9}).Read<char16_t>(), u'\u00E9');
    EXPECT_EQ(Over({0xFE, 0xFF}).Read<int16_t>(), -2);
    EXPECT_EQ(Over({0x00, 0x00, 0x80, 0x3F}).Read<float>(), 1.0f);
    // A zero count reads as absent, so an empty string does not survive a round trip as empty.
    EXPECT_FALSE(Over({0x00, 0x00}).ReadString().has_value());
    EXPECT_EQ(Over({0x02, 0x00, 0xC3, 0xA9}).ReadString(), std::optional<std::string>("\xC3\xA9"));
    EXPECT_FALSE(Over({0x00, 0x00}).ReadBytes().has_value());
    EXPECT_EQ(Over({0x01, 0x00, 0x07}).ReadBytes(), std::optional<Bytes>(Bytes{0x07}));
}

TEST(NetBuffer, ReadPastTheEndThrowsAndKeepsThePosition) {
    struct Case {
        const char* name;
        std::function<void(NetBuffer&)> read;
        const char* message;
    };
    // The size in the message is the full request, not what is missing: Vector3 asks for its three
    // floats at once, 12 bytes, so it fails before taking a part of them.
    const Case cases[] = {
        {"u32 from 2 bytes", [](NetBuffer& b) { b.Read<uint32_t>(); }, "out of range: rpos=0,wpos=2,size=4"},
        {"u64 from 2 bytes", [](NetBuffer& b) { b.Read<uint64_t>(); }, "out of range: rpos=0,wpos=2,size=8"},
        {"Skip(3) of 2", [](NetBuffer& b) { b.Skip(3); }, "out of range: rpos=0,wpos=2,size=3"},
        {"Take 3 of 2", [](NetBuffer& b) { uint8_t out[3]; b.Take(out, 0, 3); }, "out of range: rpos=0,wpos=2,size=3"},
        {"Vector3 from 2", [](NetBuffer& b) { b.Read<plaf::Vector3>(); }, "out of range: rpos=0,wpos=2,size=12"},
    };
    for (const Case& c : cases) {
        NetBuffer b = Over({0x01, 0x02});
        try {
            c.read(b);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const NetBufferOutOfRange& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
        EXPECT_EQ(b.GetPosition(), 0) << c.name;
        EXPECT_EQ(b.Read<uint16_t>(), 0x0201) << c.name << ": the bytes are still readable";
    }
    // A string whose count runs past the end does not move either.
    NetBuffer s = Over({0x05, 0x00, 0x61});
    // The two bytes of the count are there and read as 5; the position must still end at 0, not 2,
    // so the whole string can be read again.
    EXPECT_THROW(s.ReadString(), NetBufferOutOfRange);
    EXPECT_EQ(s.GetPosition(), 0);
}

TEST(NetBuffer, GrowsToTheLargerOfNeededAndTwiceTheLength) {
    NetBuffer b(4);
    b.Write(uint8_t{1});
    b.Write(uint16_t{2});
    // 3 bytes are in and 8 more need 11, which beats a doubled 4.
    b.Write(uint64_t{3});
    EXPECT_EQ(b.Capacity(), 11);

    NetBuffer full(16);
    for (int i = 0; i < 16; ++i) full.Write(uint8_t(i));
    EXPECT_EQ(full.Capacity(), 16);
    // The 17th byte needs 17, less than twice 16, so doubling wins; filling up to the last byte
    // grew nothing.
    full.Write(uint8_t{16});
    EXPECT_EQ(full.Capacity(), 32);
    EXPECT_EQ(full.ReadableSize(), 17);
}

TEST(NetBuffer, TakeAndAppendIgnoreNonPositiveCounts) {
    NetBuffer b = Over({0x01, 0x02});
    const uint8_t src[] = {9};
    uint8_t dst[1] = {0};
    // Neither count throws, moves the position or touches dst, so a caller need not test for an
    // empty range.
    for (int count : {0, -1}) {
        b.Append(src, 0, count);
        b.Take(dst, 0, count);
    }
    EXPECT_EQ(b.GetPosition(), 0);
    EXPECT_EQ(b.ReadableSize(), 2);
    EXPECT_EQ(dst[0], 0);
    // Skip returns the position from before the step.
    EXPECT_EQ(b.Skip(1), 0);
    EXPECT_EQ(b.GetPosition(), 1);
}

} // namespace
