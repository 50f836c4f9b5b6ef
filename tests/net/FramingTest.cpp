// Frame cutting and fragment joining, fed the way a socket delivers bytes.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "net/Framing.h"

namespace framingtest {

namespace {

using Bytes = std::vector<uint8_t>;

struct Frame {
    uint16_t opcode;
    Bytes payload;
    bool operator==(const Frame&) const = default;
};

// Multiples of 7 alone would repeat every 256 bytes. The i / 251 term shifts them, so byte 0 is 0
// but byte 256 is 1, and a piece joined at the wrong place shows.
Bytes Pattern(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return b;
}

// Feeds `stream` in pieces of `step` bytes and collects the frames.
std::vector<Frame> Cut(const Bytes& stream, size_t step) {
    FrameCutter cutter;
    std::vector<Frame> frames;
    for (size_t at = 0; at < stream.size(); at += step) {
        size_t n = std::min(step, stream.size() - at);
        cutter.Feed(stream.data() + at, n, [&](uint16_t op, const uint8_t* p, size_t size) {
            frames.push_back({op, Bytes(p, p + size)});
        });
    }
    EXPECT_EQ(cutter.Pending(), 0u);
    return frames;
}

TEST(Framing, EmptyRequestIsJustTheHeader) {
    Bytes out;
    netframe::AppendFrames(18, nullptr, 0, out);
    // The size field counts the four header bytes too, low byte first, so an empty frame has size
    // 4; opcode 18 follows as 0x12 0x00.
    EXPECT_EQ(out, (Bytes{0x04, 0x00, 0x12, 0x00}));
}

TEST(Framing, CutterFindsFramesWhateverTheChunking) {
    Bytes stream;
    std::vector<Frame> sent = {{2, Pattern(8)}, {18, {}}, {29, Pattern(300)}, {880, Pattern(netframe::kMaxPayload)}};
    for (const Frame& f : sent) netframe::AppendFrames(f.opcode, f.payload.data(), f.payload.size(), stream);
    // Steps 1 and 3 split the first header, 4 delivers it alone, and 1000 covers the first three
    // frames (12 + 4 + 304 = 320 bytes) plus the start of the fourth.
    for (size_t step : {size_t{1}, size_t{3}, size_t{4}, size_t{1000}, stream.size()})
        EXPECT_EQ(Cut(stream, step), sent) << "step " << step;
}

TEST(Framing, FrameSizeBelowTheHeaderIsAProtocolError) {
    for (Bytes bad : {Bytes{0x02, 0x00, 0x01, 0x00}, Bytes{0x00, 0x00, 0x01, 0x00}}) {
        // Both steps divide the four bytes evenly, so feed can pass step without clipping the last
        // piece.
        for (size_t step : {size_t{1}, size_t{4}}) {
            FrameCutter cutter;
            auto feed = [&] {
                for (size_t at = 0; at < bad.size(); at += step)
                    cutter.Feed(bad.data() + at, step, [](uint16_t, const uint8_t*, size_t) { FAIL(); });
            };
            EXPECT_THROW(feed(), NetProtocolError);
        }
    }
}

// Cuts and joins; returns the packets.
std::vector<Frame> Join(const Bytes& stream) {
    FrameCutter cutter;
    // The joiner lives only as long as this call: when Feed throws, unwinding destroys it along
    // with a half-joined packet, which BadFragmentsAreProtocolErrors relies on.
    FragmentJoiner joiner;
    std::vector<Frame> packets;
    cutter.Feed(stream.data(), stream.size(), [&](uint16_t op, const uint8_t* p, size_t size) {
        // Add gives null while a join is incomplete, so only whole packets are collected.
        if (NetPacketPtr pck = joiner.Add(op, p, size)) packets.push_back({pck->Opcode, pck->ReadableBytes()});
    });
    return packets;
}

TEST(Framing, LargePayloadsTravelAsFragmentsAndJoinBack) {
    for (size_t size : {netframe::kMaxPayload + 1, size_t{200000}, size_t{netframe::kMaxPacketSize}}) {
        Bytes payload = Pattern(size);
        Bytes stream;
        netframe::AppendFrames(30, payload.data(), payload.size(), stream);
        // A plain frame right after the last fragment shows that the joiner has left the join;
        // inside one it would be an error.
        netframe::AppendFrames(2, nullptr, 0, stream);
        // Rounds up, as a partial last chunk needs its own frame. Each fragment adds 10 bytes to
        // its chunk (header 4, real opcode 2, total 4); the extra 4 below are the empty frame.
        size_t fragments = (size + netframe::kMaxFragmentChunk - 1) / netframe::kMaxFragmentChunk;
        EXPECT_EQ(stream.size(), size + fragments * 10 + 4) << size;
        EXPECT_EQ(stream[2], 0xFF);
        EXPECT_EQ(stream[3], 0xFF);
        std::vector<Frame> packets = Join(stream);
        ASSERT_EQ(packets.size(), 2u) << size;
        EXPECT_EQ(packets[0], (Frame{30, payload}));
        EXPECT_EQ(packets[1], (Frame{2, {}}));
    }
}

// Builds a fragment by hand, so that total may contradict the chunks. For (30, 200, 100) the size
// is 110 and the bytes are 6E 00 FF FF 1E 00 C8 00 00 00, then 100 times 0x5A. The size must fit
// in 16 bits.
Bytes FragmentFrame(uint16_t realOpcode, uint32_t total, size_t chunk) {
    Bytes f;
    size_t size = 4 + 6 + chunk;
    f = {uint8_t(size), uint8_t(size >> 8), 0xFF, 0xFF, uint8_t(realOpcode), uint8_t(realOpcode >> 8),
         uint8_t(total), uint8_t(total >> 8), uint8_t(total >> 16), uint8_t(total >> 24)};
    f.resize(size, 0x5A);
    return f;
}

TEST(Framing, BadFragmentsAreProtocolErrors) {
    auto concat = [](std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Bytes plain = {0x04, 0x00, 0x02, 0x00};
    struct Case {
        const char* name;
        Bytes stream;
    };
    const Case cases[] = {
        {"total over 4 MiB", FragmentFrame(30, 5 * 1024 * 1024, 100)},
        {"header cut short", Bytes{0x08, 0x00, 0xFF, 0xFF, 0x1E, 0x00, 0x10, 0x00}},
        {"second disagrees on the opcode", concat({FragmentFrame(30, 200, 100), FragmentFrame(31, 200, 100)})},
        {"second disagrees on the total", concat({FragmentFrame(30, 200, 100), FragmentFrame(30, 201, 100)})},
        {"chunk overruns the total", concat({FragmentFrame(30, 150, 100), FragmentFrame(30, 150, 100)})},
        {"empty chunk", FragmentFrame(30, 150, 0)},
        {"plain frame inside a join", concat({FragmentFrame(30, 200, 100), plain})},
        {"fragment of a fragment", FragmentFrame(0xFFFF, 200, 100)},
    };
    for (const Case& c : cases) {
        // Taken afresh for each case and compared as a difference, so packets alive elsewhere do
        // not matter.
        int64_t live = NetPacketPool::LiveCount();
        EXPECT_THROW(Join(c.stream), NetProtocolError) << c.name;
        EXPECT_EQ(NetPacketPool::LiveCount(), live) << c.name << ": the partial packet goes back";
    }
}

TEST(Framing, OutgoingPacketOver4MiBIsRefused) {
    Bytes big(netframe::kMaxPacketSize + 1);
    Bytes out;
    EXPECT_THROW(netframe::AppendFrames(30, big.data(), big.size(), out), NetProtocolError);
    // The refusal has to come before the first byte is appended, or the caller's buffer would hold
    // part of a packet.
    EXPECT_TRUE(out.empty());
}

} // namespace

} // namespace framingtest
