// The LZ4 stream: what one side compresses and flushes, the other side reads back in full,
// however the compressed bytes are cut; corrupt input is an error, never a crash.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "net/Lz4Stream.h"
#include "net/ReceivePipeline.h"

namespace lz4streamtest {

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Decompresses `in`, `step` input bytes at a time, into a small output buffer.
Bytes DecodeAll(Lz4DecompressStream& d, const Bytes& in, size_t step) {
    Bytes out;
    uint8_t buf[100];
    size_t at = 0;
    for (;;) {
        size_t n = std::min(step, in.size() - at);
        // Goes in as the number of bytes offered and comes back as the number used; the rest is
        // offered again in the next round.
        size_t consumed = n;
        size_t produced = d.Decompress(in.data() + at, consumed, buf, sizeof(buf));
        at += consumed;
        out.insert(out.end(), buf, buf + produced);
        // Used-up input is not enough to stop: a full buffer may mean that more output is waiting,
        // so the loop goes on with zero input bytes until a call leaves room. A 307-byte burst,
        // for example, needs at least four rounds of 100.
        if (at == in.size() && produced < sizeof(buf)) break;
    }
    return out;
}

TEST(Lz4Stream, FlushedBurstsDecodeCompletelyInAnyChunking) {
    // One compressor serves all three bursts, so the later ones continue the same stream and a
    // single decoder must read them in order.
    Lz4CompressStream c;
    Bytes wire;
    Bytes plain;
    for (int burst = 0; burst < 3; ++burst) {
        Bytes msg = Text("burst " + std::to_string(burst) + std::string(300, char('a' + burst)));
        c.Compress(msg.data(), msg.size(), wire);
        c.Flush(wire);
        plain.insert(plain.end(), msg.begin(), msg.end());
    }
    for (size_t step : {size_t{1}, size_t{7}, wire.size()}) {
        Lz4DecompressStream d;
        EXPECT_EQ(DecodeAll(d, wire, step), plain) << "step " << step;
    }
}

TEST(Lz4Stream, PluginOperationsRefuseTooSmallBuffersAndCorruptInput) {
    Lz4CompressStream* c = lz4_CompressStream_New();
    ASSERT_NE(c, nullptr);
    Bytes msg = Text("hello hello hello");
    uint8_t tiny[4];
    // The refusal must leave the stream usable: the same compressor is used again below, and its
    // output has to decode in full.
    EXPECT_LT(lz4_CompressStream_Compress(c, msg.data(), int(msg.size()), tiny, sizeof(tiny)), 0);
    // Room for both calls: Bound(msg.size()) for the compression and Bound(0) for the flush that
    // writes behind it.
    Bytes out(c->Bound(msg.size()) + c->Bound(0));
    int n = lz4_CompressStream_Compress(c, msg.data(), int(msg.size()), out.data(), int(out.size()));
    // Zero is a valid result, since the compressor may keep the input back until the flush; the
    // flush itself must then write something.
    ASSERT_GE(n, 0);
    int f = lz4_CompressStream_Flush(c, out.data() + n, int(out.size()) - n);
    ASSERT_GT(f, 0);
    lz4_CompressStream_Release(c);

    Lz4DecompressStream* d = lz4_DecompressStream_New();
    uint8_t plain[64];
    int avail = n + f;
    int produced = lz4_DecompressStream_Decompress(d, out.data(), &avail, plain, sizeof(plain));
    EXPECT_EQ(avail, n + f);
    ASSERT_EQ(produced, int(msg.size()));
    EXPECT_EQ(Bytes(plain, plain + produced), msg);
    lz4_DecompressStream_Release(d);

    Lz4DecompressStream* bad = lz4_DecompressStream_New();
    Bytes garbage = Text("this is not an lz4 frame at all");
    // The previous call used avail for its result, so it is set again to the size of this input.
    avail = int(garbage.size());
    EXPECT_LT(lz4_DecompressStream_Decompress(bad, garbage.data(), &avail, plain, sizeof(plain)), 0);
    lz4_DecompressStream_Release(bad);
}

TEST(ReceivePipeline, TurnsTheCompressedStreamIntoPackets) {
    Bytes frames;
    Bytes big(150000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i % 253);
    netframe::AppendFrames(2, big.data(), 8, frames);
    netframe::AppendFrames(30, big.data(), big.size(), frames);
    netframe::AppendFrames(18, nullptr, 0, frames);
    Lz4CompressStream c;
    Bytes wire;
    c.Compress(frames.data(), frames.size(), wire);
    c.Flush(wire);

    for (size_t step : {size_t{1}, size_t{1000}, wire.size()}) {
        ReceivePipeline rx;
        std::vector<std::pair<uint16_t, size_t>> got;
        for (size_t at = 0; at < wire.size(); at += step)
            rx.Feed(wire.data() + at, std::min(step, wire.size() - at),
                    [&](NetPacketPtr p) { got.emplace_back(p->Opcode, p->ReadableSize()); });
        EXPECT_EQ(got, (std::vector<std::pair<uint16_t, size_t>>{{2, 8}, {30, big.size()}, {18, 0}})) << step;
        // The count covers the whole decompressed stream, frame and fragment headers included, so
        // it is more than the 150008 payload bytes.
        EXPECT_EQ(rx.DecompressedBytes(), frames.size());
    }
}

TEST(ReceivePipeline, CorruptStreamIsAProtocolError) {
    Lz4CompressStream c;
    Bytes wire;
    Bytes frames;
    netframe::AppendFrames(2, nullptr, 0, frames);
    c.Compress(frames.data(), frames.size(), wire);
    c.Flush(wire);
    for (size_t i = 8; i < wire.size(); ++i) wire[i] ^= 0xA5;  // keep the header, spoil the blocks
    Bytes garbage = Text("GARBAGE GARBAGE GARBAGE");
    // Two different failures: wire starts with a good header and breaks in its blocks, while
    // garbage has no valid header at all.
    for (const Bytes& bad : {wire, garbage}) {
        ReceivePipeline rx;
        EXPECT_THROW(rx.Feed(bad.data(), bad.size(), [](NetPacketPtr) {}), NetProtocolError);
    }
}

TEST(ReceivePipeline, PacketsBeforeABadFrameInTheSameReadStillArrive) {
    Bytes frames;
    netframe::AppendFrames(2, nullptr, 0, frames);
    netframe::AppendFrames(3, nullptr, 0, frames);
    frames.insert(frames.end(), {2, 0, 1, 0});  // a size field below the header
    Lz4CompressStream c;
    Bytes wire;
    c.Compress(frames.data(), frames.size(), wire);
    c.Flush(wire);
    ReceivePipeline rx;
    std::vector<uint16_t> got;
    // All frames arrive in a single Feed, so the callback must run for each packet as it is found,
    // not after the whole read has been checked.
    EXPECT_THROW(rx.Feed(wire.data(), wire.size(), [&](NetPacketPtr p) { got.push_back(p->Opcode); }),
                 NetProtocolError);
    EXPECT_EQ(got, (std::vector<uint16_t>{2, 3}));
}

// Packets of many sizes (some of them fragmented) over several stream blocks of output, their
// bytes hard to compress, flushed every few packets.
struct LongStream {
    // The compressed stream, and beside it the opcode and payload of each packet in sending order,
    // which the tests compare by index.
    Bytes wire;
    std::vector<std::pair<uint16_t, Bytes>> packets;
};

LongStream MakeLongStream() {
    LongStream s;
    const size_t sizes[] = {0, 1, 63, 1000, 4000, netframe::kMaxPayload, 70000, 17, 30000, 65000};
    // A fixed seed gives the same bytes in every run. It must not be zero, because the shifts and
    // xors below would then yield only zeros.
    uint32_t x = 2463534242u;
    Bytes frames;
    Lz4CompressStream c;
    size_t plain = 0;
    // Counts payload bytes only, so with the headers the stream is longer than five of the largest
    // blocks.
    for (int i = 0; plain < 5 * ReceivePipeline::kMaxBlockSize; ++i) {
        Bytes payload(sizes[i % std::size(sizes)]);
        for (uint8_t& b : payload) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b = uint8_t(x);
        }
        // Opcodes run from 100 to 399 and then start over, so neighbouring packets differ and a
        // swapped or lost one is noticed.
        const auto opcode = uint16_t(100 + i % 300);
        netframe::AppendFrames(opcode, payload.data(), payload.size(), frames);
        plain += payload.size();
        // Moving empties payload, so this comes after the framing and the size count.
        s.packets.emplace_back(opcode, std::move(payload));
        if (i % 3 == 2) {
            c.Compress(frames.data(), frames.size(), s.wire);
            c.Flush(s.wire);
            frames.clear();
        }
    }
    // The loop may end with up to two packets not yet compressed; without this last flush the
    // receiver would not get them.
    c.Compress(frames.data(), frames.size(), s.wire);
    c.Flush(s.wire);
    return s;
}

// The socket reads of `wire`: sizes from one byte to more than the largest block, by turns (the
// blocks grow with the reads).
template <class OnRead> void ForEachRead(const Bytes& wire, OnRead&& onRead) {
    // Mixing the sizes puts the read borders at changing places within frames and blocks; the last
    // read is clipped to what is left.
    const size_t steps[] = {1, 7, 1000, 16384, 100000, 3, ReceivePipeline::kMaxBlockSize + 5};
    for (size_t at = 0, i = 0; at < wire.size(); ++i) {
        const size_t n = std::min(steps[i % std::size(steps)], wire.size() - at);
        onRead(wire.data() + at, n);
        at += n;
    }
}

TEST(ReceivePipeline, PacketsComeWholeAcrossTheStreamBlocks) {
    const LongStream s = MakeLongStream();
    ReceivePipeline rx;
    size_t got = 0;
    ForEachRead(s.wire, [&](const uint8_t* data, size_t size) {
        rx.Feed(data, size, [&](NetPacketPtr p) {
            // Guards the index below. A failed ASSERT leaves only this lambda, so Feed carries on
            // with the next packet.
            ASSERT_LT(got, s.packets.size());
            const auto& [opcode, payload] = s.packets[got++];
            EXPECT_EQ(p->Opcode, opcode) << got;
            EXPECT_EQ(Bytes(p->Data() + p->GetPosition(), p->Data() + p->GetWritePosition()), payload) << got;
        });
    });
    EXPECT_EQ(got, s.packets.size());
    // The stream ends on a frame border, so no started frame may remain.
    EXPECT_FALSE(rx.InsideFrame());
}

// The main thread reads a batch while the I/O side goes on: the blocks a batch points into are
// never written again while it holds them.
TEST(ReceivePipeline, HeldBatchesKeepTheirPacketsWhileTheStreamGoesOn) {
    const LongStream s = MakeLongStream();
    ReceivePipeline rx;
    std::vector<PacketBatch> held;
    ForEachRead(s.wire, [&](const uint8_t* data, size_t size) {
        PacketBatch batch;
        rx.Feed(data, size, batch);
        // Every batch is kept, even one without packets, and none is read until the whole stream
        // has been fed. A block reused too early would show up as a wrong payload in an older
        // batch.
        held.push_back(std::move(batch));
    });
    size_t got = 0;
    NetPacketPtr slot;
    for (PacketBatch& batch : held)
        for (size_t i = 0; i < batch.Size(); ++i) {
            // Going through the batches in read order and each by index gives the sending order.
            // The slot is checked before the next Fill takes it over.
            batch.Fill(i, slot);
            ASSERT_LT(got, s.packets.size());
            const auto& [opcode, payload] = s.packets[got++];
            EXPECT_EQ(slot->Opcode, opcode) << got;
            EXPECT_EQ(Bytes(slot->Data() + slot->GetPosition(), slot->Data() + slot->GetWritePosition()), payload)
                << got;
        }
    EXPECT_EQ(got, s.packets.size());
}

} // namespace

} // namespace lz4streamtest
